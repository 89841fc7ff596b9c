#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include "numtext/numtext.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"

namespace {

TEST(ScriptedDialogs, RecordsRequestsAndAnswersFromTheScript) {
  suiteui::ScopedScriptedDialogs dialogs;
  dialogs->messageAnswers = {suiteui::MessageAnswer::No};
  dialogs->fileAnswers = {QStringLiteral("/tmp/cs.txt")};

  EXPECT_EQ(suiteui::Dialogs().Message(nullptr, {"T", "first", suiteui::MessageIcon::Question,
                                                 suiteui::MessageButtons::YesNo}),
            suiteui::MessageAnswer::No);
  suiteui::ShowMessage(nullptr, QStringLiteral("Taliset"), QStringLiteral("数值溢出  "));
  ASSERT_EQ(dialogs->messages.size(), 2u);
  EXPECT_EQ(dialogs->messages[1].title, QStringLiteral("Taliset"));
  EXPECT_EQ(dialogs->messages[1].text, QStringLiteral("数值溢出  "));

  EXPECT_EQ(suiteui::Dialogs().SaveFileName(nullptr, {}), QStringLiteral("/tmp/cs.txt"));
  EXPECT_TRUE(suiteui::Dialogs().SaveFileName(nullptr, {}).isEmpty());  // script ran out: cancel
}

TEST(ScriptedDialogs, RealDialogsComeBackAfterTheGuard) {
  suiteui::DialogSeam* inside = nullptr;
  {
    suiteui::ScopedScriptedDialogs dialogs;
    inside = &suiteui::Dialogs();
    EXPECT_EQ(inside, &dialogs.dialogs);
  }
  EXPECT_NE(&suiteui::Dialogs(), inside);
  EXPECT_NE(dynamic_cast<suiteui::QtDialogs*>(&suiteui::Dialogs()), nullptr);
}

TEST(SingleCopy, SecondClaimSeesTheFirst) {
  suiteui::QtDialogs first, second;
  const QString key = QStringLiteral("suiteui-test-%1").arg(QCoreApplication::applicationPid());
  EXPECT_FALSE(first.OtherCopyRunning(key));
  EXPECT_TRUE(second.OtherCopyRunning(key));
}

TEST(Look, ToolkitLocaleReachesTheNumberRules) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  suiteui::UseToolkitNumberLocale();
  EXPECT_EQ(numtext::CurrentNumberLocale().decimal, ",");
  EXPECT_EQ(numtext::GeneralNumberText(2.5, numtext::CurrentNumberLocale()), "2,5");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  suiteui::UseToolkitNumberLocale();
  EXPECT_EQ(numtext::CurrentNumberLocale().decimal, ".");
  QLocale::setDefault(saved);
  suiteui::UseToolkitNumberLocale();
}

}  // namespace
