#include "numtext/gbk.h"

#include <gtest/gtest.h>

using namespace numtext;

namespace {

TEST(Gbk, RoundTripsChineseAndAscii) {
  const std::string text = "调心滚子轴承 SKF23052";
  const std::string gbk = Utf8ToGbk(text);
  EXPECT_EQ(gbk.size(), 12u + 9u);
  EXPECT_EQ(gbk.substr(0, 2), "\xB5\xF7");  // 调
  EXPECT_EQ(GbkToUtf8(gbk), text);
  EXPECT_EQ(GbkWidth("编号"), 4u);
  EXPECT_EQ(Utf8ToGbk("\xE2\x82\xAC"), "\x80");  // euro sign of code page 936
}

TEST(Gbk, UnrepresentableAndBrokenInput) {
  EXPECT_EQ(Utf8ToGbk("a\xF0\x9F\x98\x80" "b"), "a?b");  // emoji has no GBK form
  EXPECT_EQ(Utf8ToGbk("a\xE4\xB8" "b"), "a?b");          // truncated sequence
  EXPECT_EQ(Utf8ToGbk("\x80\x80"), "??");                // stray continuation bytes
  EXPECT_EQ(GbkToUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(GbkToUtf8("x\xB5"), "x\xEF\xBF\xBD");  // lone lead byte at the end
  EXPECT_EQ(GbkToUtf8(std::string("\0\0", 2)), std::string("\0\0", 2));
}

TEST(Gbk, FieldsNeverHoldHalfACharacter) {
  struct Case {
    const char* text;
    std::size_t width;
    const char* expected;  // in GBK
  };
  const Case cases[] = {
      {"SKF23052", 12, "SKF23052    "},
      {"ABCDEFGHIJKLMN", 12, "ABCDEFGHIJKL"},
      {"轴承", 12, "\xD6\xE1\xB3\xD0        "},
      {"a轴承", 4, "a\xD6\xE1 "},  // the second character would be cut in half
      {"轴承", 3, "\xD6\xE1 "},
      {"", 3, "   "},
  };
  for (const auto& c : cases) EXPECT_EQ(GbkField(c.text, c.width), c.expected) << c.text;
  EXPECT_EQ(GbkCut("\xD6\xE1\xB3", 3), "\xD6\xE1");
  EXPECT_EQ(GbkPad("ab", 4), "ab  ");
}

}  // namespace
