#include <algorithm>
#include <cstring>

#include "numtext/gbk.h"
#include "numtext/numtext.h"
#include "records/record_files.h"
#include "record_text.h"
#include "slot_fields.h"

namespace taliset::records {

namespace {

// GBK field of a text; ASCII needs no conversion (the common case of a
// catalogue full of Latin models, worth it in a 32767-record listing).
std::string Field(std::string_view utf8, std::size_t width) {
  if (!IsAscii(utf8)) return numtext::GbkField(utf8, width);
  std::string out(utf8.substr(0, width));
  out.resize(width, ' ');
  return out;
}

void PutText(unsigned char* p, std::string_view utf8, std::size_t width) {
  const std::string gbk = Field(utf8, width);
  std::memcpy(p, gbk.data(), width);
}

std::string GetText(const unsigned char* p, std::size_t width, std::size_t chars) {
  const std::string_view gbk(reinterpret_cast<const char*>(p), width);
  if (width == chars && IsAscii(gbk)) return std::string(gbk);
  // At most `width` characters come out of `width` bytes, so this only pads.
  return numtext::FixedCharacters(numtext::GbkToUtf8(gbk), chars);
}

// The fields of a slot, zero-extended when the buffer is short.
template <std::size_t N>
std::array<unsigned char, N> Fields(std::span<const unsigned char> bytes) {
  std::array<unsigned char, N> f{};
  if (!bytes.empty()) std::memcpy(f.data(), bytes.data(), std::min(N, bytes.size()));
  return f;
}

}  // namespace

ShaftSlot EncodeShaft(const ShaftRecord& r) {
  namespace at = shaft_field;
  ShaftSlot s{};
  unsigned char* p = s.data();
  PutText(p + at::Number, r.Number, kNumberBytes);
  PutSingle(p + at::P1, r.P1);
  PutSingle(p + at::P2, r.P2);
  PutSingle(p + at::n, r.n);
  PutInt16(p + at::L, r.L);
  PutInt16(p + at::ALFA, r.ALFA);
  for (std::size_t k = 0; k < r.Gear.size(); ++k) PutInt16(p + at::Gear + 2 * k, r.Gear[k]);
  p[at::Flags] = r.Flags;
  PutInt16(p + at::Weight, r.Weight);
  PutText(p + at::ModelA, r.ModelA, kModelBytes);
  PutText(p + at::ModelB, r.ModelB, kModelBytes);
  return s;
}

BearingSlot EncodeBearing(const BearingRecord& r) {
  namespace at = bearing_field;
  BearingSlot s{};
  unsigned char* p = s.data();
  PutText(p + at::Model, r.Model, kModelBytes);
  p[at::Type] = r.Type;
  PutInt16(p + at::d, r.d);
  PutInt16(p + at::D, r.D);
  PutInt16(p + at::B, r.B);
  PutSingle(p + at::e, r.e);
  PutSingle(p + at::Y1, r.Y1);
  PutSingle(p + at::Y2, r.Y2);
  PutSingle(p + at::Cr, r.Cr);
  return s;
}

ShaftRecord DecodeShaft(std::span<const unsigned char> bytes) {
  namespace at = shaft_field;
  const auto f = Fields<kShaftFieldBytes>(bytes);
  const unsigned char* p = f.data();
  ShaftRecord r;
  r.Number = GetText(p + at::Number, kNumberBytes, kNumberChars);
  r.P1 = GetSingle(p + at::P1);
  r.P2 = GetSingle(p + at::P2);
  r.n = GetSingle(p + at::n);
  r.L = GetInt16(p + at::L);
  r.ALFA = GetInt16(p + at::ALFA);
  for (std::size_t k = 0; k < r.Gear.size(); ++k) r.Gear[k] = GetInt16(p + at::Gear + 2 * k);
  r.Flags = p[at::Flags];
  r.Weight = GetInt16(p + at::Weight);
  r.ModelA = GetText(p + at::ModelA, kModelBytes, kModelChars);
  r.ModelB = GetText(p + at::ModelB, kModelBytes, kModelChars);
  return r;
}

BearingRecord DecodeBearing(std::span<const unsigned char> bytes) {
  namespace at = bearing_field;
  const auto f = Fields<kBearingFieldBytes>(bytes);
  const unsigned char* p = f.data();
  BearingRecord r;
  r.Model = GetText(p + at::Model, kModelBytes, kModelChars);
  r.Type = p[at::Type];
  r.d = GetInt16(p + at::d);
  r.D = GetInt16(p + at::D);
  r.B = GetInt16(p + at::B);
  r.e = GetSingle(p + at::e);
  r.Y1 = GetSingle(p + at::Y1);
  r.Y2 = GetSingle(p + at::Y2);
  r.Cr = GetSingle(p + at::Cr);
  return r;
}

std::string ModelKey(std::string_view model) { return Field(model, kModelBytes); }
std::string NumberKey(std::string_view number) { return Field(number, kNumberBytes); }

namespace {

// The double-byte GBK letters that have a capital in GBK: the second bytes
// of the small letters and how far their capitals lie from them.
struct CaseRow {
  unsigned char lead;
  unsigned char first, last;  // second bytes of the small letters
  int toCapital;
};
constexpr CaseRow kCaseRows[] = {
    {0xA2, 0xA1, 0xAA, +0x50},  // ⅰ..ⅹ (A2A1..) to Ⅰ..Ⅹ (A2F1..)
    {0xA3, 0xE1, 0xFA, -0x20},  // ａ..ｚ to Ａ..Ｚ
    {0xA6, 0xC1, 0xD8, -0x20},  // α..ω to Α..Ω
    {0xA7, 0xD1, 0xF1, -0x30},  // а..я with ё (A7D7) to А..Я with Ё
};

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Number of bytes of the UTF-8 character starting with `c` (1 for a broken one).
std::size_t Utf8Length(unsigned char c) {
  if (c >= 0xF0 && c <= 0xF4) return 4;
  if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
  if (c >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::string FoldKeyGbk(std::string_view gbk) {
  std::string out(gbk);
  std::size_t i = 0;
  while (i < out.size()) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (!IsLeadByte(c) || i + 1 == out.size()) {
      if (c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 0x20);
      ++i;
      continue;
    }
    const auto t = static_cast<unsigned char>(out[i + 1]);
    for (const CaseRow& row : kCaseRows)
      if (c == row.lead && t >= row.first && t <= row.last) out[i + 1] = static_cast<char>(t + row.toCapital);
    i += 2;
  }
  return out;
}

std::string FoldKey(std::string_view utf8) {
  if (IsAscii(utf8)) return FoldKeyGbk(utf8);  // ASCII is its own GBK
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    const std::string_view c = utf8.substr(i, n);
    i += n;
    const std::string gbk = numtext::Utf8ToGbk(c);
    if (n == 1 || numtext::GbkToUtf8(gbk) != c) {  // ASCII, or nothing GBK holds
      out += n == 1 ? FoldKeyGbk(c) : std::string(c);
      continue;
    }
    out += numtext::GbkToUtf8(FoldKeyGbk(gbk));
  }
  return out;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

std::uint8_t PackFlags(const FlagDigits& digits) {
  unsigned v = 0;
  for (std::uint8_t d : digits) v = (v << 1) | (d != 0 ? 1u : 0u);
  return static_cast<std::uint8_t>(v);
}

FlagDigits UnpackFlags(std::uint8_t flags) {
  FlagDigits d{};
  for (int k = 0; k < 8; ++k) d[k] = static_cast<std::uint8_t>((flags >> (7 - k)) & 1u);
  return d;
}

}  // namespace taliset::records
