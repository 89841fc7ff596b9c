#include "designcalc/form_typing.h"

#include <gtest/gtest.h>

namespace designcalc {
namespace {

TEST(Characters, CodePointsWithTheirBytes) {
  const auto chars = Characters("a中\xff");
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[0].code, U'a');
  EXPECT_EQ(chars[1].code, U'中');
  EXPECT_EQ(chars[1].bytes, "中");
  EXPECT_EQ(chars[2].code, 0xFFFDu);  // a broken byte counts as one character
}

TEST(TypeOver, ReplacesTheWholeTextThenAppendsEachCharacter) {
  std::string box = "180";
  std::vector<std::string> seen;
  TypingRules rules;
  rules.changed = [&](const std::string& text) { seen.push_back(text); };
  EXPECT_TRUE(TypeOver(box, "0.5", rules));
  EXPECT_EQ(box, "0.5");
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "0.", "0.5"}));

  seen.clear();
  EXPECT_TRUE(TypeOver(box, "0.5", rules));  // the same text: nothing typed
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(TypeOver(box, "", rules));  // select all, Delete
  EXPECT_EQ(box, "");
  EXPECT_EQ(seen, (std::vector<std::string>{""}));
}

TEST(TypeOver, RefusedCharactersLeaveTheSelectionInPlace) {
  std::string box = "12";
  TypingRules digits;
  digits.accepts = [](std::string_view, bool, const Character& c) { return c.code >= '0' && c.code <= '9'; };
  EXPECT_FALSE(TypeOver(box, "x7y8", digits));
  EXPECT_EQ(box, "78");  // "x" refused: the old text stayed selected until "7" replaced it
}

}  // namespace
}  // namespace designcalc
