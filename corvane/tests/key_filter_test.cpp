#include "corvane/key_filter.h"

#include <gtest/gtest.h>

#include <string_view>

namespace corvane {
namespace {

struct KeyCase {
  std::string_view text;  // the box's text before the key
  char32_t character;
  KeyEntry expected;
};

TEST(FilterNumericKey, DigitsDecimalPointAndEditingKeys) {
  const KeyCase cases[] = {
      {"", U'0', KeyEntry::Editable},
      {"12", U'9', KeyEntry::Editable},
      {"", U'.', KeyEntry::ReadOnly},      // no leading decimal point
      {"1", U'.', KeyEntry::Editable},     // first point after a digit
      {"1.5", U'.', KeyEntry::ReadOnly},   // a second point
      {".", U'.', KeyEntry::ReadOnly},
      {"1.5", 8, KeyEntry::Editable},      // backspace
      {"1.5", 127, KeyEntry::Editable},    // delete character (Ctrl+Backspace)
      {"1", U'a', KeyEntry::ReadOnly},
      {"1", U'-', KeyEntry::ReadOnly},     // no sign
      {"1", U'+', KeyEntry::ReadOnly},
      {"1", U'e', KeyEntry::ReadOnly},     // no exponent
      {"1", U',', KeyEntry::ReadOnly},     // never the comma, whatever the locale
      {"1", 13, KeyEntry::ReadOnly},       // Enter
      {"1", 22, KeyEntry::ReadOnly},       // Ctrl+V
      {"1", 3, KeyEntry::ReadOnly},        // Ctrl+C
      {"1", U'５', KeyEntry::ReadOnly},    // full-width digit
      {"1", U' ', KeyEntry::ReadOnly},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(FilterNumericKey(c.text, c.character), c.expected)
        << "text '" << c.text << "' character " << static_cast<unsigned>(c.character);
  }
}

// A point is judged on the text alone, so a text the program wrote (any
// characters) still takes a point once it is not empty.
TEST(FilterNumericKey, PointAfterAnyFirstCharacter) {
  EXPECT_EQ(FilterNumericKey("x", U'.'), KeyEntry::Editable);
  EXPECT_EQ(FilterNumericKey("2.9393", U'.'), KeyEntry::ReadOnly);
}

}  // namespace
}  // namespace corvane
