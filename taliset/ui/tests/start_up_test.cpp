/*
 * Checks the start-up guard against a second running copy: suiteui::RefuseSecondCopy is given
 * scripted dialogs and taliset::SingleCopy(), and each test reads back whether it refused and
 * which message boxes it showed.
 */
#include <gtest/gtest.h>

#include "suitetest/scripted_dialogs.h"
#include "suiteui/dialogs.h"
#include "talisetui/start_up.h"

namespace {

TEST(StartUp, ASecondCopySaysSoWithTheProgramsTitleAndEnds) {
  suitetest::ScriptedDialogs dialogs;
  // The scripted seam reports another copy already running, so the refusal path with its single
  // message box is taken.
  dialogs.otherCopyRunning = true;
  EXPECT_TRUE(suiteui::RefuseSecondCopy(dialogs, taliset::SingleCopy()));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Taliset"));
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("已有一个程序实例运行"));
  EXPECT_EQ(dialogs.messages[0].icon, suiteui::MessageIcon::None);
  EXPECT_EQ(dialogs.messages[0].buttons, suiteui::MessageButtons::Ok);
}

TEST(StartUp, TheFirstCopyStartsSilently) {
  suitetest::ScriptedDialogs dialogs;
  // With otherCopyRunning left unset, no refusal and no message box are expected.
  EXPECT_FALSE(suiteui::RefuseSecondCopy(dialogs, taliset::SingleCopy()));
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
