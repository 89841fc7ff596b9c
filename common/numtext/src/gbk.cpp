#include "numtext/gbk.h"

#include <iconv.h>

#include <cerrno>

namespace numtext {

namespace {

// One conversion descriptor per direction and thread, opened on first use.
// Should the C library lack code page 936, every character outside ASCII
// counts as not convertible ('?' and U+FFFD), so the routines still never
// fail.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (usable()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `len` bytes at `in`; returns false when they do not form one
  // convertible character.  Appends the result to `out`.
  bool One(const char* in, std::size_t len, std::string& out) {
    if (!usable()) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buf[16];
    char* src = const_cast<char*>(in);
    char* dst = buf;
    std::size_t left = len, room = sizeof buf;
    if (iconv(cd_, &src, &left, &dst, &room) == static_cast<std::size_t>(-1) || left != 0) return false;
    out.append(buf, dst - buf);
    return true;
  }

 private:
  bool usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  iconv_t cd_;
};

Converter& ToGbk() {
  thread_local Converter c("CP936", "UTF-8");
  return c;
}

Converter& FromGbk() {
  thread_local Converter c("UTF-8", "CP936");
  return c;
}

std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC2) return 2;
  return 0;  // continuation byte or invalid lead
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    std::size_t len = Utf8Length(c);
    if (len == 0 || i + len > utf8.size() || !ToGbk().One(utf8.data() + i, len, out)) {
      out += '?';
      len = len == 0 ? 1 : len;
      // Skip the whole broken sequence, but never past a new lead byte.
      std::size_t skip = 1;
      while (skip < len && i + skip < utf8.size() &&
             (static_cast<unsigned char>(utf8[i + skip]) & 0xC0) == 0x80)
        ++skip;
      i += skip;
      continue;
    }
    i += len;
  }
  return out;
}

std::string GbkToUtf8(std::string_view gbk) {
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  std::size_t i = 0;
  while (i < gbk.size()) {
    const auto c = static_cast<unsigned char>(gbk[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else if (FromGbk().One(gbk.data() + i, 1, out)) {
      ++i;  // single-byte 0x80 (euro sign)
    } else if (i + 1 < gbk.size() && FromGbk().One(gbk.data() + i, 2, out)) {
      i += 2;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

std::size_t GbkWidth(std::string_view utf8) { return Utf8ToGbk(utf8).size(); }

std::string GbkCut(std::string_view gbk, std::size_t width) {
  // Walk whole characters: a lead byte 0x81..0xFE followed by a byte takes two.
  std::size_t i = 0;
  while (i < gbk.size()) {
    const auto c = static_cast<unsigned char>(gbk[i]);
    const bool lead = c >= 0x81 && c <= 0xFE;
    if (lead && i + 1 >= gbk.size()) break;  // half a character at the end
    const std::size_t len = lead ? 2 : 1;
    if (i + len > width) break;
    i += len;
  }
  return std::string(gbk.substr(0, i));
}

std::string GbkPad(std::string_view gbk, std::size_t width) {
  std::string out = GbkCut(gbk, width);
  out.append(width - out.size(), ' ');
  return out;
}

std::string GbkField(std::string_view utf8, std::size_t width) { return GbkPad(Utf8ToGbk(utf8), width); }

}  // namespace numtext
