#include "suiteui/model_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "suitetest/scripted_dialogs.h"

namespace {

using suitemodel::Answer;
using suitemodel::Buttons;
using suitemodel::Icon;

TEST(SeamPort, AModelsQuestionReachesTheSeamWithItsTextsAndTheAnswerComesBack) {
  suitetest::ScriptedDialogs dialogs;
  QWidget owner;
  suiteui::SeamPort port(dialogs, &owner);
  dialogs.messageAnswers = {suiteui::MessageAnswer::Discard, suiteui::MessageAnswer::No};
  EXPECT_EQ(port.Ask({"Mirrow", "保存修改吗？", Icon::Question, Buttons::SaveDiscardCancel}), Answer::Discard);
  EXPECT_EQ(port.Ask({"Taliset", "数值溢出  ", Icon::Warning, Buttons::YesNo}), Answer::No);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Mirrow"));
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("保存修改吗？"));
  EXPECT_EQ(dialogs.messages[0].icon, suiteui::MessageIcon::Question);
  EXPECT_EQ(dialogs.messages[0].buttons, suiteui::MessageButtons::SaveDiscardCancel);
  // Trailing blanks are part of a message.
  EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("数值溢出  "));
  EXPECT_EQ(dialogs.messages[1].icon, suiteui::MessageIcon::Warning);
}

TEST(MirrorText, WritesWithoutRaisingTheBoxsSignalsAndLeavesTheCaretOfAnUnchangedText) {
  QLineEdit box;
  QSignalSpy changed(&box, &QLineEdit::textChanged);
  suiteui::MirrorText(box, "12.5");
  EXPECT_EQ(box.text(), QStringLiteral("12.5"));
  EXPECT_EQ(changed.count(), 0);

  box.setCursorPosition(2);
  changed.clear();
  suiteui::MirrorText(box, "12.5");  // the same text: the caret stays
  EXPECT_EQ(box.cursorPosition(), 2);
  suiteui::MirrorText(box, "齿数");
  EXPECT_EQ(box.text(), QStringLiteral("齿数"));
  EXPECT_EQ(changed.count(), 0);

  QLabel label;
  suiteui::MirrorText(label, "A轴承:4859 万小时");
  EXPECT_EQ(label.text(), QStringLiteral("A轴承:4859 万小时"));
}

}  // namespace
