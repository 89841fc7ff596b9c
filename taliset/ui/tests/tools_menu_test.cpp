// The tools menu opens the data manager and the combiner beside the main
// window, one window of each at a time; closing the main window closes them.
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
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
  suiteui::ScriptedDialogs dialogs;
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
