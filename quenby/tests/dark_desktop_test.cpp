// On a dark desktop the verdicts keep their blue on pink, and no text of the
// window is light on a light ground.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "quenby/form1.h"
#include "suitetest/dark_desktop.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"

namespace quenby {
namespace {

using suitetest::Control;

TEST(DarkDesktop, VerdictsAreBlueOnPink) {
  suitetest::UserLocale fullStop(suitetest::UserLocale::FullStop());
  suitetest::DarkDesktop dark;  // before the window, as the desktop gives it
  suitetest::ScriptedDialogs dialogs;
  Form1 window(dialogs);
  ASSERT_TRUE(suitetest::ShowActive(window));
  suitetest::ExpectEveryTextReadable(window);

  QTest::mouseClick(Control<QPushButton>(&window, QStringLiteral("Command1")), Qt::LeftButton);
  for (const char* name : {"Label10_0", "Label10_1"}) {
    QLabel* verdict = Control<QLabel>(&window, QString::fromLatin1(name));
    ASSERT_FALSE(verdict->text().isEmpty()) << name;
    const suitetest::GroundAndInk read = suitetest::ReadWidget(*verdict);
    EXPECT_EQ(read.ground, QColor(255, 192, 255)) << name;
    EXPECT_EQ(read.ink, QColor(0, 0, 255)) << name;
  }
  suitetest::ExpectEveryTextReadable(window);
}

}  // namespace
}  // namespace quenby
