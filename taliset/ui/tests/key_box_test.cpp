#include <QTest>

#include <gtest/gtest.h>

#include "suitetest/window_test.h"
#include "talisetui/key_box.h"

namespace taliset {
namespace {

TEST(KeyText, UpperCaseCharacterByCharacterKeepingTheGbkWidth) {
  struct Case {
    QString text, upper;
  };
  const Case cases[] = {
      {QStringLiteral("skf23052"), QStringLiteral("SKF23052")},
      {QStringLiteral("nsk 6210-2z"), QStringLiteral("NSK 6210-2Z")},
      {QStringLiteral("ｎｓｋ轴承"), QStringLiteral("ＮＳＫ轴承")},  // full-width letters stay two bytes
      {QStringLiteral("straße"), QStringLiteral("STRAßE")},       // no "SS": one character for one
      {QStringLiteral("lü"), QStringLiteral("Lü")},               // GBK has no capital Ü
      {QStringLiteral("αβ"), QStringLiteral("ΑΒ")},
  };
  for (const Case& c : cases) EXPECT_EQ(UpperKeepingWidth(c.text), c.upper) << c.text.toStdString();
}

TEST(KeyText, GbkHoldsChineseAndAsciiButNotEveryScript) {
  EXPECT_TRUE(GbkCanHold(QStringLiteral("SKF23052 调心")));
  EXPECT_FALSE(GbkCanHold(QStringLiteral("ก")));         // Thai
  EXPECT_FALSE(GbkCanHold(QString::fromUcs4(U"\U0001F600")));
}

TEST(KeyBox, CountsGbkBytesAndRefusesWhatGbkCannotHold) {
  KeyBox box(12);
  ASSERT_TRUE(suitetest::ShowActive(box));
  box.setFocus();
  suitetest::Type(QStringLiteral("ABCDEFGHIJKLMN"));
  EXPECT_EQ(box.text(), QStringLiteral("ABCDEFGHIJKL"));  // 12 bytes

  box.clear();
  suitetest::Type(QStringLiteral("调心滚子轴承X"));  // six characters, twelve bytes
  EXPECT_EQ(box.text(), QStringLiteral("调心滚子轴承"));

  box.clear();
  suitetest::Type(QStringLiteral("A调心滚子轴承"));  // the sixth Chinese character would be byte 13
  EXPECT_EQ(box.text(), QStringLiteral("A调心滚子轴"));

  box.clear();
  suitetest::Type(QStringLiteral("6ก2"));
  EXPECT_EQ(box.text(), QStringLiteral("62"));
}

}  // namespace
}  // namespace taliset
