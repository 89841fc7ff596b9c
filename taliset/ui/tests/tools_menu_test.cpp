// The tools menu opens the data manager and the combiner beside the main
// window, one window of each at a time; closing the main window closes them.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "numtext/numtext.h"
#include "records/record_files.h"
#include "records/viewer.h"
#include "talisetui/main_window.h"

namespace taliset {
namespace {

using suitetest::Control;

class ToolsMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(suitetest::ShowActive(window));
  }
  void Trigger(const char* action) { Control<QAction>(&window, QString::fromLatin1(action))->trigger(); }
  int Count(const char* name) {
    int n = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QLatin1String(name) && top->isVisible()) ++n;
    return n;
  }

  QTemporaryDir folder;
  suitetest::ScriptedDialogs dialogs;
  MainWindow window{dialogs, folder.path()};
};

TEST_F(ToolsMenuTest, OneWindowOfEachToolBesideTheMainWindow) {
  struct Case {
    const char* action;
    const char* window;
  };
  for (const Case& c : {Case{"mnuToolsEditer", "frmEditer"}, Case{"mnuToolsCombiner", "frmCombiner"}}) {
    Trigger(c.action);
    ASSERT_EQ(Count(c.window), 1) << c.window;
    QWidget* tool = Control<QWidget>(&window, QString::fromLatin1(c.window));
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_GE(tool->x(), std::min(window.frameGeometry().right(), screen.right() - tool->width()))
        << c.window << " does not stand beside the main window";
    EXPECT_LE(tool->x() + tool->width(), screen.right() + 1) << c.window << " is off the screen";
    Trigger(c.action);  // shown again, not a second one
    EXPECT_EQ(Count(c.window), 1) << c.window;

    tool->close();  // closing discards it; the menu makes a new one
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Trigger(c.action);
    EXPECT_EQ(Count(c.window), 1) << c.window;
  }
  window.close();
  EXPECT_EQ(Count("frmEditer"), 0);
  EXPECT_EQ(Count("frmCombiner"), 0);
}

}  // namespace
}  // namespace taliset

namespace taliset {
namespace {

// What the record viewer pushes lands in the window as typing and choosing would.
TEST_F(ToolsMenuTest, ViewerOpensOnceAndItsPushesFillTheWindow) {
  ShaftRecord shaft;
  shaft.Number = numtext::FixedCharacters("轴系一号", kNumberChars);
  shaft.P1 = 5.5f;
  shaft.P2 = 3.0f;
  shaft.n = 1450.5f;
  shaft.L = 420;
  ASSERT_TRUE(records::AppendShaft(records::GearPath(folder.path().toStdString()), shaft).ok());

  QPushButton* find = Control<QPushButton>(&window, QStringLiteral("cmdView"));
  QTest::mouseClick(find, Qt::LeftButton);
  QTest::mouseClick(find, Qt::LeftButton);
  EXPECT_EQ(Count("frmView"), 1);

  BearingRecord bearing;
  bearing.Model = numtext::FixedCharacters("nu2210e", kModelChars);
  bearing.Type = 3;
  bearing.e = 0.42f;
  bearing.Y1 = 1.4f;
  bearing.Cr = 12345678.0f;
  window.PushBearing(tools::PushedBearing::A, records::BearingPushTexts(bearing));
  EXPECT_EQ(Control<QLineEdit>(&window, QStringLiteral("txtBearingA_0"))->text(), QStringLiteral("nu2210e"));
  // The type comes last and its switching runs: type 3 takes no e and Y
  // factors, so their boxes are emptied and shut as when the user picks it.
  for (const char* factor : {"txtBearingA_1", "txtBearingA_2", "txtBearingA_3"}) {
    EXPECT_TRUE(Control<QLineEdit>(&window, QString::fromLatin1(factor))->text().isEmpty()) << factor;
    EXPECT_FALSE(Control<QLineEdit>(&window, QString::fromLatin1(factor))->isEnabled()) << factor;
  }
  EXPECT_EQ(Control<QLineEdit>(&window, QStringLiteral("txtBearingA_4"))->text(), QStringLiteral("1.234568E+07"));
  EXPECT_EQ(Control<QComboBox>(&window, QStringLiteral("cboTypeA"))->currentIndex(), 3);

  window.PushShaftNumber(QStringLiteral("轴系一号"));
  EXPECT_EQ(Control<QLineEdit>(&window, QStringLiteral("txtParameter_1"))->text(), QStringLiteral("5.5/3"));
  EXPECT_EQ(Control<QLineEdit>(&window, QStringLiteral("txtParameter_2"))->text(), QStringLiteral("1450.5"));
  EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(&window, QStringLiteral("txtParameter_0")));
}

}  // namespace
}  // namespace taliset
