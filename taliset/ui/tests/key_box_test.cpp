#include <QTest>

#include <gtest/gtest.h>

#include "numtext/gbk.h"
#include "records/record_files.h"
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

// The records' key rule against Qt's own case tables, character by character
// over the whole of GBK: a capital is taken wherever Unicode has one that GBK
// holds in as many bytes, and nowhere else.
TEST(KeyText, TheKeyRuleAgreesWithUnicodeOverEveryGbkCharacter) {
  int folded = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const std::string gbk{static_cast<char>(lead), static_cast<char>(trail)};
      const QString c = QString::fromUtf8(numtext::GbkToUtf8(gbk));
      if (c.size() != 1 || c == QChar(QChar::ReplacementCharacter)) continue;
      const QString upper = c.toUpper();
      const bool capital = upper != c && GbkCanHold(upper) &&
                           numtext::GbkWidth(upper.toStdString()) == numtext::GbkWidth(c.toStdString());
      const QString expected = capital ? upper : c;
      EXPECT_EQ(QString::fromStdString(records::FoldKey(c.toStdString())), expected) << c.toStdString();
      if (capital) ++folded;
    }
  }
  for (char c = 0x20; c < 0x7F; ++c)
    EXPECT_EQ(records::FoldKey(std::string(1, c)), std::string(1, c >= 'a' && c <= 'z' ? c - 0x20 : c));
  EXPECT_EQ(folded, 26 + 24 + 33 + 10);  // full-width Latin, Greek, Cyrillic, Roman numerals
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
