// On a dark desktop the sheet keeps its classic white and grey boxes and the
// white "清除图表", and writes dark on them, in step nine while it is disabled
// too.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "corvane/form_lian.h"
#include "suitetest/dark_desktop.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"

namespace corvane {
namespace {

using suitetest::Control;
using suitetest::ExpectInkOn;

TEST(DarkDesktop, TypedAndComputedTextIsDarkOnTheSheetsBoxes) {
  const QColor grey(212, 208, 200), white(255, 255, 255);
  suitetest::UserLocale fullStop(suitetest::UserLocale::FullStop());
  suitetest::DarkDesktop dark;  // before the window, as the desktop gives it
  suitetest::ScriptedDialogs dialogs;
  FormLian window(dialogs);
  ASSERT_TRUE(suitetest::ShowActive(window));
  auto box = [&](const char* name) { return Control<QLineEdit>(&window, QString::fromLatin1(name)); };
  auto typeInto = [&](const char* name, const char* text) {
    QTest::mouseClick(box(name), Qt::LeftButton);
    suitetest::Type(QString::fromLatin1(text));
  };
  suitetest::ExpectEveryTextReadable(window);

  typeInto("Textp", "7.5");
  ExpectInkOn(*box("Textp"), white);
  typeInto("Textv", "5");  // opens z1 on the caption-text white
  typeInto("Textz1", "21");
  ExpectInkOn(*box("Textz1"), white);
  ASSERT_FALSE(box("Textz2")->text().isEmpty());
  ExpectInkOn(*box("Textz2"), grey);  // written by the program on the locked grey
  ExpectInkOn(*Control<QLabel>(&window, QStringLiteral("Label41")), white);

  // Step nine disabled: its boxes keep their ground, their text dark grey.
  ASSERT_FALSE(Control<QGroupBox>(&window, QStringLiteral("fraStep9"))->isEnabled());
  box("TextQ")->setText(QStringLiteral("55600"));
  ExpectInkOn(*box("TextQ"), white);
  suitetest::ExpectEveryTextReadable(window);
}

}  // namespace
}  // namespace corvane
