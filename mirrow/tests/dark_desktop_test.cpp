// mirrow names no colour of its own: on a dark desktop every box and label
// takes the desktop's ground and text, so the results read light on dark.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "mirrow/form1.h"
#include "suitetest/dark_desktop.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"

namespace mirrow {
namespace {

using suitetest::Control;

TEST(DarkDesktop, ResultsReadOnTheDesktopsGrounds) {
  suitetest::UserLocale fullStop(suitetest::UserLocale::FullStop());
  suitetest::DarkDesktop dark;  // before the window, as the desktop gives it
  suitetest::ScriptedDialogs dialogs;
  Form1 window(dialogs);
  ASSERT_TRUE(suitetest::ShowActive(window));
  QTest::mouseClick(Control<QPushButton>(&window, QStringLiteral("Command1")), Qt::LeftButton);
  for (const char* name : {"Text4", "Text19", "Text42"}) {
    QLineEdit* box = Control<QLineEdit>(&window, QString::fromLatin1(name));
    ASSERT_FALSE(box->text().isEmpty()) << name;
    suitetest::ExpectInkOn(*box, suitetest::DarkDesktop::Palette().color(QPalette::Base));
  }
  suitetest::ExpectEveryTextReadable(window);
}

}  // namespace
}  // namespace mirrow
