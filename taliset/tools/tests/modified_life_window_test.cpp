// The modified-life window as a user meets it: typed texts and clicks reach
// its model, results appear and are struck through once an input changes,
// a refusal is told with the program's title and the box it names gets the
// focus, a spreadsheet's rows are pasted, the pointer reads the curve.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/life_engine.h"
#include "suitetest/accessible_names.h"
#include "suitetest/dark_desktop.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/look.h"
#include "tools/modified_life_window.h"
#include "tools_fixture.h"

namespace taliset::tools {
namespace {

using suitetest::Control;

ShaftInputs SpurGearShaft() {
  ShaftInputs in;
  in.txtParameter = {"R-1", "10", "1000", "300", "180"};
  in.txtGear = {"80", "200", "0", "20", "70", "100", "0", "20"};
  in.txtBearingA = {"22210", "0.3", "2.2", "3.3", "100"};
  in.txtBearingB = {"22212", "0.3", "2.2", "3.3", "100"};
  return in;
}

struct Window {
  Window() : window(dialogs, [this] { return shaft; }) { EXPECT_TRUE(suitetest::ShowActive(window)); }
  QLineEdit* Box(const char* name) { return Control<QLineEdit>(&window, QString::fromLatin1(name)); }
  void TypeInto(const char* name, const QString& text) {
    QLineEdit* box = Box(name);
    box->setFocus();
    box->selectAll();
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    else QTest::keyClicks(box, text);
  }
  void FillBearings() {
    TypeInto("txtBoreA", "50");
    TypeInto("txtOutsideA", "90");
    TypeInto("txtC0A", "120");
    TypeInto("txtNuA", "12");
    TypeInto("txtBoreB", "60");
    TypeInto("txtOutsideB", "110");
    TypeInto("txtC0B", "150");
    TypeInto("txtNuB", "12");
  }
  void Compute() { QTest::mouseClick(Control<QPushButton>(&window, "cmdCompute"), Qt::LeftButton); }
  QString Label(const char* name) { return Control<QLabel>(&window, QString::fromLatin1(name))->text(); }

  ShaftInputs shaft = SpurGearShaft();
  suitetest::ScriptedDialogs dialogs;
  ModifiedLifeWindow window;
};

TEST(ModifiedLifeWindow, ComputesWhatTheUserTypedAndStrikesItThroughOnceAnInputChanges) {
  suitetest::UserLocale locale(suitetest::UserLocale::FullStop());
  Window w;
  EXPECT_EQ(w.window.windowTitle(), QStringLiteral("修正寿命"));
  EXPECT_EQ(w.Label("lblBearingA"), QStringLiteral("调心滚子轴承（滚子轴承）  Cr = 100 kN"));
  auto* table = Control<QTableWidget>(&w.window, "grdDuty");
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("10"));
  EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("1000"));
  EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("100"));
  // Without aISO the bearings' boxes take nothing, and the life is the
  // main window's caption.
  QTest::mouseClick(Control<QCheckBox>(&w.window, "chkAiso"), Qt::LeftButton);
  EXPECT_FALSE(w.Box("txtC0A")->isEnabled());
  w.Compute();
  EXPECT_TRUE(w.dialogs.messages.empty());
  EXPECT_EQ(w.Label("lblLnmA"), QStringLiteral("A轴承:4859 万小时"));
  EXPECT_EQ(w.Label("lblLnmB"), QStringLiteral("B轴承:1144 万小时"));
  auto* lnm = Control<QLabel>(&w.window, "lblLnmA");
  EXPECT_TRUE(suiteui::ShownAsCurrent(*lnm));

  QTest::mouseClick(Control<QCheckBox>(&w.window, "chkAiso"), Qt::LeftButton);
  EXPECT_FALSE(suiteui::ShownAsCurrent(*lnm));
  EXPECT_EQ(w.Label("lblLnmA"), QStringLiteral("A轴承:4859 万小时"));  // readable, struck through
  w.FillBearings();
  w.Compute();
  ASSERT_TRUE(w.dialogs.messages.empty());
  EXPECT_TRUE(suiteui::ShownAsCurrent(*lnm));
  EXPECT_EQ(w.Label("lblLnmA").toStdString(), w.window.Model().Results().combinedLnm[0]);
  auto* results = Control<QTableWidget>(&w.window, "grdResults");
  ASSERT_EQ(results->rowCount(), 1);
  EXPECT_EQ(results->item(0, 8)->text().toStdString(), w.window.Model().Results().rows[0][8]);
  // A change in the main window strikes it through too.
  w.shaft.txtParameter[1] = "12";
  w.window.ShaftSystemChanged();
  EXPECT_FALSE(suiteui::ShownAsCurrent(*lnm));
  EXPECT_FALSE(suiteui::ShownAsCurrent(*results));
}

TEST(ModifiedLifeWindow, ARefusalNamesTheBoxAndPutsTheFocusThere) {
  suitetest::UserLocale locale(suitetest::UserLocale::FullStop());
  Window w;
  w.FillBearings();
  w.TypeInto("txtC0B", "");
  w.Compute();
  ASSERT_EQ(w.dialogs.messages.size(), 1u);
  EXPECT_EQ(w.dialogs.messages[0].title, QStringLiteral("Taliset"));
  EXPECT_EQ(w.dialogs.messages[0].text, QStringLiteral("B轴承 C0：请输入一个数。"));
  EXPECT_EQ(QApplication::focusWidget(), w.Box("txtC0B"));
  // A cell of the table: the cell becomes the current one.
  w.TypeInto("txtC0B", "150");
  auto* table = Control<QTableWidget>(&w.window, "grdDuty");
  table->item(0, 1)->setText(QStringLiteral("abc"));
  w.Compute();
  ASSERT_EQ(w.dialogs.messages.size(), 2u);
  EXPECT_EQ(w.dialogs.messages[1].text, QStringLiteral("工况 1 转速 n：“abc”不是一个数。"));
  EXPECT_EQ(table->currentRow(), 0);
  EXPECT_EQ(table->currentColumn(), 1);
}

TEST(ModifiedLifeWindow, RowsPastedFromASpreadsheet) {
  suitetest::UserLocale locale(suitetest::UserLocale::FullStop());
  Window w;
  QApplication::clipboard()->setText(QStringLiteral("10\t1000\t50\n20\t1450\t50\n"));
  auto* table = Control<QTableWidget>(&w.window, "grdDuty");
  table->setCurrentCell(0, 0);
  QTest::mouseClick(Control<QPushButton>(&w.window, "cmdPaste"), Qt::LeftButton);
  ASSERT_EQ(table->rowCount(), 2);
  EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("1450"));
  EXPECT_EQ(w.window.Model().Inputs().duty[1].share, "50");
  QTest::mouseClick(Control<QPushButton>(&w.window, "cmdRemoveRow"), Qt::LeftButton);
  EXPECT_EQ(table->rowCount(), 1);
  EXPECT_FALSE(Control<QPushButton>(&w.window, "cmdRemoveRow")->isEnabled());
}

TEST(ModifiedLifeWindow, ThePointerReadsTheCurve) {
  suitetest::UserLocale locale(suitetest::UserLocale::FullStop());
  Window w;
  w.FillBearings();
  w.Compute();
  ASSERT_TRUE(w.dialogs.messages.empty());
  auto* curve = Control<LifeCurveView>(&w.window, "picCurve");
  ASSERT_EQ(curve->Picture().points.size(), 200u);
  ASSERT_EQ(curve->Picture().marks.size(), 1u);
  const QPoint middle = curve->rect().center();
  QTest::mouseMove(curve, middle);
  const LifeCurveView::Hit hit = curve->HitAt(QPointF(middle));
  ASSERT_TRUE(hit.point.has_value());
  const QString shown = w.Label("lblHover");
  EXPECT_TRUE(shown.toStdString() == w.window.Model().CurvePointText(*hit.point) ||
              (hit.mark && shown.toStdString() == w.window.Model().ConditionPointText(*hit.mark)))
      << shown.toStdString();
}

TEST(ModifiedLifeWindow, ReadsOnADarkDesktopWithResultsCurrentAndStruckThrough) {
  suitetest::UserLocale locale(suitetest::UserLocale::FullStop());
  suitetest::DarkDesktop dark;
  Window w;
  w.FillBearings();
  w.Compute();
  ASSERT_TRUE(w.dialogs.messages.empty());
  suitetest::ExpectEveryTextReadable(w.window);
  w.TypeInto("txtNuA", "13");
  suitetest::ExpectEveryTextReadable(w.window);
}

TEST(ModifiedLifeWindow, EveryInputBoxIsHeardByItsOwnLabel) {
  Window w;
  EXPECT_EQ(suitetest::InputsNotNamedByTheirLabels(w.window), QStringList());
  EXPECT_GE(suitetest::InputBoxCount(w.window), 21);
}

}  // namespace
}  // namespace taliset::tools
