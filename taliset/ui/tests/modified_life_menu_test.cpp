// 修正寿命… in the main window: offered only with current results, one
// window that keeps its inputs, struck through when the main window
// changes, and the calculation report's section while it is current.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "reference_case.h"
#include "suitetest/pdf_printer.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/look.h"
#include "talisetui/main_window.h"
#include "tools/modified_life_window.h"

namespace taliset {
namespace {

using suitetest::Control;

class ModifiedLifeMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(suitetest::ShowActive(window));
    for (const testing::Entry& e : testing::kCase1)
      Control<QLineEdit>(&window, QString::fromLatin1(e.box))->setText(QString::fromLatin1(e.text));
  }
  QAction* Action(const char* name) { return Control<QAction>(&window, QString::fromLatin1(name)); }
  tools::ModifiedLifeWindow* Tool() { return window.findChild<tools::ModifiedLifeWindow*>(QStringLiteral("frmModifiedLife")); }

  suitetest::UserLocale locale{suitetest::UserLocale::FullStop()};
  QTemporaryDir folder;
  suitetest::ScriptedDialogs dialogs;
  MainWindow window{dialogs, folder.path()};
};

TEST_F(ModifiedLifeMenuTest, OfferedWithCurrentResultsAndStruckThroughByAChangeOfTheMainWindow) {
  QAction* command = Action("mnuModifiedLife");
  EXPECT_EQ(command->text(), QStringLiteral("修正寿命…"));
  EXPECT_FALSE(command->isEnabled());
  Action("mnuCompute")->trigger();
  ASSERT_TRUE(command->isEnabled());
  command->trigger();
  tools::ModifiedLifeWindow* tool = Tool();
  ASSERT_NE(tool, nullptr);
  EXPECT_TRUE(tool->isVisible());
  // One condition at the main window's power and speed.
  EXPECT_EQ(tool->Model().Inputs().duty[0].power, "10");
  EXPECT_EQ(tool->Model().Inputs().duty[0].speed, "1000");
  tool->Model().SetWithAiso(false);
  ASSERT_TRUE(tool->Model().Compute());
  auto* lnm = Control<QLabel>(tool, "lblLnmA");
  EXPECT_EQ(lnm->text(), Control<QLabel>(&window, "lblResultA")->text());
  EXPECT_TRUE(suiteui::ShownAsCurrent(*lnm));

  // A gear edit in the main window: struck through, and the command waits
  // for the next computation.
  Control<QLineEdit>(&window, "txtGear_0")->setText(QStringLiteral("85"));
  EXPECT_FALSE(suiteui::ShownAsCurrent(*lnm));
  EXPECT_FALSE(command->isEnabled());
  // The window and its inputs stay; closed and opened again, the same one.
  tool->close();
  Action("mnuCompute")->trigger();
  command->trigger();
  EXPECT_EQ(Tool(), tool);
  EXPECT_FALSE(tool->Model().Inputs().withAiso);
  // Computed on the changed shaft system: the main window's new life.
  ASSERT_TRUE(tool->Model().Compute());
  EXPECT_EQ(lnm->text(), Control<QLabel>(&window, "lblResultA")->text());
  window.close();
  EXPECT_FALSE(tool->isVisible());
}

TEST_F(ModifiedLifeMenuTest, TheReportHasTheSectionWhileItIsCurrent) {
  Action("mnuCompute")->trigger();
  Action("mnuModifiedLife")->trigger();
  tools::ModifiedLifeWindow* tool = Tool();
  ASSERT_NE(tool, nullptr);
  tool->Model().SetWithAiso(false);
  ASSERT_TRUE(tool->Model().Compute());
  const QString path = folder.filePath(QStringLiteral("report.pdf"));
  dialogs.saveAnswers.push_back(path);
  Action("mnuExportPdf")->trigger();
  ASSERT_TRUE(QFileInfo::exists(path));
  const QString text = suitetest::PdfTextLines(path).join(QLatin1Char('\n'));
  EXPECT_TRUE(text.contains(QStringLiteral("修正额定寿命"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("4859 万小时")));

  // No longer current: the report is the shaft system's alone.
  tool->ShaftSystemChanged();
  const QString again = folder.filePath(QStringLiteral("again.pdf"));
  dialogs.saveAnswers.push_back(again);
  Action("mnuExportPdf")->trigger();
  ASSERT_TRUE(QFileInfo::exists(again));
  EXPECT_FALSE(suitetest::PdfTextLines(again).join(QLatin1Char('\n')).contains(QStringLiteral("修正额定寿命")));
}

}  // namespace
}  // namespace taliset
