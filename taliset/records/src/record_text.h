// The texts the record routines make of stored fields: a text field without
// its padding, and numbers as the boxes and lists show them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace taliset::records {

inline bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A stored text without the blanks and NULs that pad it on the right.
inline std::string TrimRight(std::string_view s) {
  const auto end = s.find_last_not_of(std::string_view(" \0", 2));
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

inline const numtext::NumberLocale kFullStop = numtext::NumberLocale::FullStop();

// A single in full, with the full stop unless a list follows the user's locale.
inline std::string NumberText(float x, const numtext::NumberLocale& locale = kFullStop) {
  return numtext::GeneralNumberText(x, locale);
}
inline std::string NumberText(std::int16_t x) { return std::to_string(x); }

}  // namespace taliset::records
