// The record viewer's two lists: which records they hold, their line layouts
// and headers, and the filter of the bearing list by bore.
//
// A listing keeps the records themselves; a line is only how a record is
// shown.  Whatever the viewer pushes into the main window is taken from the
// record (LoadedBearingTexts of lookups.h, with the full stop), never cut out
// of a line, whose columns are narrower than some values and count GBK bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record_images.h"
#include "numtext/numtext.h"
#include "records/lookups.h"
#include "records/record_files.h"

namespace taliset::records {

inline constexpr std::string_view kViewerCaptionInitial = "参数记录";
inline constexpr std::string_view kViewerCaptionShafts = "记 录--轴系参数";
inline constexpr std::string_view kViewerCaptionBearings = "记 录--轴承参数";

inline constexpr std::string_view kViewerShaftHeader0 = " 编 号";
inline constexpr std::string_view kViewerShaftHeader1 = "    功率(kW)    转速    跨距    轴承A        轴承B";
// The shaft-system header set when the window first loads: one blank more
// before "跨距".
inline constexpr std::string_view kViewerShaftHeader1AtLoad = "    功率(kW)    转速     跨距    轴承A        轴承B";
inline constexpr std::string_view kViewerBearingHeader0 = " 型 号";
inline constexpr std::string_view kViewerBearingHeader1 =
    " d      D      B      e      Y1     Y2     Cr(kN)   类型";

// The shaft-system line (70 GBK bytes): number (15) and a blank, power (12),
// speed (8), span (8), model A (12) and a blank, model B (12) and a blank.
// The power is P1 alone when P1 and P2 differ by at most 0.01 in single
// precision, else P1/P2.  Numbers use the given locale's decimal separator.
std::string ViewerShaftLineGbk(const ShaftRecord& r, const numtext::NumberLocale& loc);
std::string ViewerShaftLine(const ShaftRecord& r, const numtext::NumberLocale& loc);

// The bearing line (67 GBK bytes for a type 0..9): model (12) and a blank,
// d, D, B, e, Y1, Y2, Cr (7 each), four blanks, the type code.
std::string ViewerBearingLineGbk(const BearingRecord& r, const numtext::NumberLocale& loc);
std::string ViewerBearingLine(const BearingRecord& r, const numtext::NumberLocale& loc);

// The filter typed into txtDia: v = RoundToInt16(ParseLeadingNumber(text)).
// v > 0 lists the bearings of bore v; 0, a negative value, an empty box or
// letters list all.  Outside the 16-bit range: above 32767 no bearing can
// match, so none is listed; below -32768 all are.
struct BearingFilter {
  enum class Kind { All, Bore, None };
  Kind kind = Kind::All;
  std::int16_t bore = 0;

  bool operator==(const BearingFilter&) const = default;
};
BearingFilter ParseBearingFilter(std::string_view text);
bool Matches(const BearingFilter& f, const BearingRecord& r);

// The shaft systems of gear.sav whose number is not blank, in file order.
RecordResult<std::vector<ShaftRecord>> ListShafts(const std::filesystem::path& gearFile);
// The bearings of bearing.sav that pass the filter, in file order.
RecordResult<std::vector<BearingRecord>> ListBearings(const std::filesystem::path& bearingFile,
                                                      const BearingFilter& filter = {});

// What a push puts into the main window, taken from the listed record: the
// number for the number box (then the window's load by number runs), or the
// model and the four factor boxes and type of bearing A or B.  Numbers are
// written in full with the full stop, whatever the list shows.
std::string ShaftPushNumber(const ShaftRecord& r);
struct BearingPush {
  std::string model;  // trailing blanks removed
  BearingTexts texts;  // e, Y1, Y2, Cr and the type list position
};
BearingPush BearingPushTexts(const BearingRecord& r);

}  // namespace taliset::records
