/*
 * Builds the list-box lines for shaft and bearing records, turns a typed bore into a bearing
 * filter, reads the filtered records from their files, and gives the trimmed texts passed on from
 * a chosen record. Each line is first assembled in GBK so column widths count bytes, and is
 * converted to UTF-8 only when it holds a non-ASCII byte. A filter from ParseBearingFilter drives
 * both Matches and ListBearings.
 */
#include "records/viewer.h"

#include <algorithm>
#include <cmath>

#include "numtext/gbk.h"
#include "record_text.h"

namespace taliset::records {

namespace {

// ASCII text is the same in GBK and UTF-8, so it is returned without conversion.
std::string ToUtf8(const std::string& gbk) { return IsAscii(gbk) ? gbk : numtext::GbkToUtf8(gbk); }

// A number or ASCII text in a column of `width` bytes, cut on the right.  The
// locale's separators are the only non-ASCII characters a number text can
// hold; they are converted like any text.
void Column(std::string& line, std::string_view utf8, std::size_t width) {
  line += numtext::GbkPad(IsAscii(utf8) ? std::string(utf8) : numtext::Utf8ToGbk(utf8), width);
}

}  // namespace

std::string ViewerShaftLineGbk(const ShaftRecord& r, const numtext::NumberLocale& loc) {
  std::string line;
  line.reserve(72);
  line += NumberKey(r.Number);
  line += ' ';
  // Powers within 0.01 of each other show as one value, e.g. P1 10 and P2 10.005 give "10";
  // otherwise the column holds "P1/P2".
  const bool onePower = std::fabs(r.P1 - r.P2) <= 0.01f;
  Column(line, onePower ? NumberText(r.P1, loc) : NumberText(r.P1, loc) + "/" + NumberText(r.P2, loc), 12);
  Column(line, NumberText(r.n, loc), 8);
  // L is written without the locale, unlike the other numbers.
  Column(line, NumberText(r.L), 8);
  line += ModelKey(r.ModelA);
  line += ' ';
  line += ModelKey(r.ModelB);
  line += ' ';
  return line;
}

std::string ViewerShaftLine(const ShaftRecord& r, const numtext::NumberLocale& loc) {
  return ToUtf8(ViewerShaftLineGbk(r, loc));
}

std::string ViewerBearingLineGbk(const BearingRecord& r, const numtext::NumberLocale& loc) {
  std::string line;
  line.reserve(72);
  line += ModelKey(r.Model);
  line += ' ';
  // The integer dimensions take no locale, so they never carry separators.
  for (std::int16_t v : {r.d, r.D, r.B}) Column(line, NumberText(v), 7);
  for (float v : {r.e, r.Y1, r.Y2, r.Cr}) Column(line, NumberText(v, loc), 7);
  // Four blanks put the type digit after the 7-byte Cr column.
  line += "    ";
  line += std::to_string(r.Type);
  return line;
}

std::string ViewerBearingLine(const BearingRecord& r, const numtext::NumberLocale& loc) {
  return ToUtf8(ViewerBearingLineGbk(r, loc));
}

BearingFilter ParseBearingFilter(std::string_view text) {
  const auto x = numtext::ParseLeadingNumber(text);
  bool negative;
  if (x) {
    const auto v = numtext::RoundToInt16(x.value);
    // Only a positive bore that rounds into the int16 range filters by bore; zero and negative
    // values give the default filter.
    if (v) return v.value > 0 ? BearingFilter{BearingFilter::Kind::Bore, v.value} : BearingFilter{};
    negative = x.value < 0;
  } else {
    // Beyond the double range: the sign is the first character that is not
    // a blank, tab or line feed.
    const auto first = text.find_first_not_of(" \t\n");
    negative = first != std::string_view::npos && text[first] == '-';
  }
  // A positive value too large for int16, or text with no number and no leading minus, gives a
  // None filter, which matches no record.
  return negative ? BearingFilter{} : BearingFilter{BearingFilter::Kind::None, 0};
}

bool Matches(const BearingFilter& f, const BearingRecord& r) {
  switch (f.kind) {
    case BearingFilter::Kind::All: return true;
    case BearingFilter::Kind::Bore: return r.d == f.bore;
    case BearingFilter::Kind::None: return false;
  }
  // Reached only for a kind outside the three handled cases.
  return false;
}

RecordResult<std::vector<ShaftRecord>> ListShafts(const std::filesystem::path& gearFile) {
  auto all = ReadAllShafts(gearFile);
  if (!all) return all;
  // Slots with a blank Number are left out of the list.
  std::erase_if(all.value, [](const ShaftRecord& r) { return IsBlank(r.Number); });
  return all;
}

RecordResult<std::vector<BearingRecord>> ListBearings(const std::filesystem::path& bearingFile,
                                                      const BearingFilter& filter) {
  using Out = RecordResult<std::vector<BearingRecord>>;
  // An All filter reads every record without scanning each slot.
  if (filter.kind == BearingFilter::Kind::All) return ReadAllBearings(bearingFile);
  std::vector<BearingRecord> list;
  try {
    auto scan = RecordScan(bearingFile, kBearingSlot, [&](std::size_t, std::span<const unsigned char> s) {
      if (filter.kind == BearingFilter::Kind::None) return false;
      // d sits at bytes 13 and 14, little-endian: decode only the matches.
      const auto d = static_cast<std::int16_t>(static_cast<std::uint16_t>(s[13] | (s[14] << 8)));
      if (d == filter.bore) list.push_back(DecodeBearing(s));
      return true;
    });
    if (!scan) return Out::Fail(scan.error);
  } catch (const std::bad_alloc&) {
    // Running out of memory while the list grows is reported as a read error on this file.
    return Out::Fail(RecordError{RecordError::Kind::Read, bearingFile.string(), "内存不足", 0});
  }
  return {std::move(list), {}};
}

std::string ShaftPushNumber(const ShaftRecord& r) { return TrimRight(r.Number); }

BearingPush BearingPushTexts(const BearingRecord& r) { return {TrimRight(r.Model), LoadedBearingTexts(r)}; }

}  // namespace taliset::records
