/*
 * Decides, for each typed character, whether a numeric box becomes editable: digits, backspace and
 * delete always pass, and a full stop passes only into a non-empty box without one.
 */
#include "corvane/key_filter.h"

namespace corvane {

KeyEntry FilterNumericKey(std::string_view boxText, char32_t character) {
  constexpr char32_t kFullStop = 46;
  constexpr char32_t kBackspace = 8;
  constexpr char32_t kDelete = 127;
  if (character == kFullStop) {
    // One decimal point, and never as the first character.
    if (boxText.find('.') != std::string_view::npos || boxText.empty()) return KeyEntry::ReadOnly;
    return KeyEntry::Editable;
  }
  if (character >= U'0' && character <= U'9') return KeyEntry::Editable;
  if (character == kBackspace || character == kDelete) return KeyEntry::Editable;
  // Every other character is refused, including Enter (13) and Ctrl+V (22).
  return KeyEntry::ReadOnly;
}

}  // namespace corvane
