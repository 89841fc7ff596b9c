// The keyboard rule of the sheet's numeric boxes: before a typed character
// reaches such a box, the box is switched between read-only and editable, and
// the character is then taken or refused by that state.  The state stays
// until the next typed character.  In effect the boxes take unsigned decimal
// numbers only: digits, one full stop after at least one character,
// backspace (8) and delete (127).
#pragma once

#include <string_view>

namespace corvane {

enum class KeyEntry { Editable, ReadOnly };

// The state a numeric box takes for `character` (a Unicode code point; the
// control characters by their codes, Enter 13, Ctrl+V 22), given the text
// the box holds before it.
KeyEntry FilterNumericKey(std::string_view boxText, char32_t character);

}  // namespace corvane
