// On a dark desktop the window keeps its fixed grounds, the classic inactive
// caption blue-grey and the light yellow result, and writes dark on both.
#include <QLabel>

#include <gtest/gtest.h>

#include "pellan/form1.h"
#include "suitetest/dark_desktop.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"

namespace pellan {
namespace {

using suitetest::Control;

TEST(DarkDesktop, LabelsAndTheResultAreDarkOnTheirFixedGrounds) {
  suitetest::UserLocale fullStop(suitetest::UserLocale::FullStop());
  suitetest::DarkDesktop dark;  // before the window, as the desktop gives it
  suitetest::ScriptedDialogs dialogs;
  Form1 window(dialogs);
  ASSERT_TRUE(suitetest::ShowActive(window));
  const QColor caption(191, 205, 219), yellow(255, 255, 192);
  for (const char* label : {"lblCuttingSpeed", "lblEdges", "lblFeedPerToothUnit"})
    suitetest::ExpectInkOn(*Control<QLabel>(&window, QString::fromLatin1(label)), caption);
  suitetest::ExpectEveryTextReadable(window);

  for (const char* text : {"100", "50", "0.1", "4"}) {
    suitetest::Type(QString::fromLatin1(text));
    suitetest::PressEnter();
  }
  suitetest::PressEnter();  // 计 算
  QLabel* result = Control<QLabel>(&window, QStringLiteral("lab1"));
  ASSERT_FALSE(result->text().isEmpty());
  suitetest::ExpectInkOn(*result, yellow);
  suitetest::ExpectEveryTextReadable(window);
}

}  // namespace
}  // namespace pellan
