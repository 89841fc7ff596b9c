// Conversion between the program's UTF-8 texts and the GBK code page (936),
// used for every text file and every fixed-width record field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numtext {

// UTF-8 to GBK.  A character GBK cannot hold, or a broken UTF-8 sequence,
// becomes '?'.  Never fails.
std::string Utf8ToGbk(std::string_view utf8);

// GBK to UTF-8.  A byte that does not start a valid GBK character becomes
// U+FFFD and decoding resumes at the next byte.  Never fails.
std::string GbkToUtf8(std::string_view gbk);

// Number of bytes the text takes in GBK.
std::size_t GbkWidth(std::string_view utf8);

// GBK bytes cut to at most `width` bytes without leaving half of a
// double-byte character, then padded with spaces to exactly `width` bytes.
std::string GbkField(std::string_view utf8, std::size_t width);

// GBK bytes cut to at most `width` bytes, never splitting a double-byte
// character (no padding).
std::string GbkCut(std::string_view gbk, std::size_t width);

// GBK bytes padded with spaces (or cut) to exactly `width` bytes.
std::string GbkPad(std::string_view gbk, std::size_t width);

}  // namespace numtext
