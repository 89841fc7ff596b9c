/*
 * Formats a GearState's optional results as text: per-quantity screen texts and the twenty
 * locale-formatted lines of the printed report. Tables of GearState member pointers choose which
 * field each box or report row reads, and whether that field is an angle to be turned from radians
 * into degrees. An unset value becomes empty text, so nothing shows for a quantity that has not
 * been computed.
 */
#include "mirrow/gear_texts.h"

#include <array>

namespace mirrow {

namespace {

using Value = std::optional<double> GearState::*;

// A printed row: the label verbatim, then the first value and, when second is set, the second
// value after ' , '.
struct ReportLine {
  std::string_view label;
  Value first;
  Value second;  // nullptr on a line with one value
  bool angle;    // held in radians, written in degrees
};

// Each label already carries its item number and ends in ': ', so a row only needs its values
// appended.
constexpr std::array<ReportLine, 20> kReportLines{{
    {"1.端面模数Mt: ", &GearState::Mt, nullptr, false},
    {"2.端面分度圆压力角 Alphat: ", &GearState::Alphat, nullptr, true},
    {"3.端面齿顶高系数 Hat: ", &GearState::Hat, nullptr, false},
    {"4.端面顶隙系数 Ct: ", &GearState::Ct, nullptr, false},
    {"5.端面最少齿数 Ztmin: ", &GearState::Ztmin, nullptr, false},
    {"6.端面最小变位系数 Xtmin: ", &GearState::Xtmin, nullptr, false},
    {"7.取变位系数 Xn1,Xn2: ", &GearState::Xn1, &GearState::Xn2, false},
    {"8.法向变位系数 Xt1,Xt2: ", &GearState::Xt1, &GearState::Xt2, false},
    {"9.分度圆直径 D1,D2: ", &GearState::D1, &GearState::D2, false},
    {"10.标准中心距 A0: ", &GearState::A0, nullptr, false},
    {"11.齿顶圆直径 Da1,Da2: ", &GearState::Da1, &GearState::Da2, false},
    {"12.齿根圆直径 Df1,Df2: ", &GearState::Df1, &GearState::Df2, false},
    {"13.齿厚 St1,St2: ", &GearState::St1, &GearState::St2, false},
    {"14.基圆直径 Do1,Do2: ", &GearState::Do1, &GearState::Do2, false},
    {"15.齿顶圆压力角 Alphate1,Alphate2: ", &GearState::Alphate1, &GearState::Alphate2, true},
    {"16.齿顶厚 Ste1,Ste2: ", &GearState::Ste1, &GearState::Ste2, false},
    {"17.啮全系数 Epshilon: ", &GearState::Epshilon, nullptr, false},
    {"18.假想齿数 Z1p,Z2p: ", &GearState::Z1p, &GearState::Z2p, false},
    {"19.跨齿数 K1,K2: ", &GearState::K1, &GearState::K2, false},
    {"20.公法线长度Wkn1,Wkn2: ", &GearState::Wkn1, &GearState::Wkn2, false},
}};

// The name a quantity is reported under, the member it reads, and whether that member holds
// radians.
struct ShownQuantity {
  std::string_view quantity;
  Value value;
  bool angle;
};

// Items 1 to 6, then Xn1 and Xn2; this order is the order of the returned vector, which callers
// index by position.
constexpr std::array<ShownQuantity, 8> kTransverse{{
    {"Mt", &GearState::Mt, false},
    {"Alphat", &GearState::Alphat, true},
    {"Hat", &GearState::Hat, false},
    {"Ct", &GearState::Ct, false},
    {"Ztmin", &GearState::Ztmin, false},
    {"Xtmin", &GearState::Xtmin, false},
    {"Xn1", &GearState::Xn1, false},
    {"Xn2", &GearState::Xn2, false},
}};

// Pairs stand side by side; A0 and Epshilon are the only single entries.
constexpr std::array<ShownQuantity, 24> kGeometry{{
    {"Xt1", &GearState::Xt1, false},      {"Xt2", &GearState::Xt2, false},
    {"D1", &GearState::D1, false},       {"D2", &GearState::D2, false},
    {"A0", &GearState::A0, false},
    {"Da1", &GearState::Da1, false},      {"Da2", &GearState::Da2, false},
    {"Df1", &GearState::Df1, false},      {"Df2", &GearState::Df2, false},
    {"St1", &GearState::St1, false},      {"St2", &GearState::St2, false},
    {"Do1", &GearState::Do1, false},      {"Do2", &GearState::Do2, false},
    {"Alphate1", &GearState::Alphate1, true},  {"Alphate2", &GearState::Alphate2, true},
    {"Ste1", &GearState::Ste1, false},     {"Ste2", &GearState::Ste2, false},
    {"Epshilon", &GearState::Epshilon, false},
    {"Z1p", &GearState::Z1p, false},      {"Z2p", &GearState::Z2p, false},
    {"K1", &GearState::K1, false},       {"K2", &GearState::K2, false},
    {"Wkn1", &GearState::Wkn1, false},     {"Wkn2", &GearState::Wkn2, false},
}};

// Keeps the table's order and names; an unset member yields an empty text rather than being
// skipped, so the result always has N entries.
template <std::size_t N>
std::vector<QuantityText> Texts(const GearState& s, const std::array<ShownQuantity, N>& shown) {
  std::vector<QuantityText> out;
  out.reserve(N);
  for (const auto& b : shown)
    out.push_back({b.quantity, b.angle ? ShownAngleText(s.*b.value) : ShownText(s.*b.value)});
  return out;
}

std::string PrintedValue(const std::optional<double>& v, bool angle,
                         const numtext::NumberLocale& loc) {
  // An unset value prints as nothing; otherwise it prints with three decimals in the given locale.
  if (!v) return {};
  return numtext::Fixed3Text(angle ? ToDegrees(*v) : *v, loc);
}

}  // namespace

std::string ShownText(const std::optional<double>& value) {
  return value ? numtext::BasicNumberText(*value) : std::string();
}

std::string ShownAngleText(const std::optional<double>& radians) {
  return radians ? numtext::BasicNumberText(ToDegrees(*radians)) : std::string();
}

std::vector<QuantityText> TransverseTexts(const GearState& state) {
  return Texts(state, kTransverse);
}

std::vector<QuantityText> GeometryTexts(const GearState& state) {
  return Texts(state, kGeometry);
}

std::vector<std::string> PrintReportLines(const GearState& s, const numtext::NumberLocale& loc) {
  std::vector<std::string> lines;
  lines.reserve(kReportLines.size());
  for (const auto& l : kReportLines) {
    std::string line(l.label);
    const auto& first = s.*l.first;
    if (l.second == nullptr) {
      line += PrintedValue(first, l.angle, loc);
    } else {
      const auto& second = s.*l.second;
      // With both values unset the row stays a bare label; with one unset, that side is empty,
      // e.g. Xn1 unset and Xn2 = -0.244 give the label then ' , -0.244'.
      if (first || second)
        line += PrintedValue(first, l.angle, loc) + " , " + PrintedValue(second, l.angle, loc);
    }
    // PrintReport adds no separator of its own, so this '\r' is the only break between lines in
    // its text.
    line += '\r';
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string PrintReport(const GearState& state, const numtext::NumberLocale& loc) {
  std::string text;
  for (const auto& line : PrintReportLines(state, loc)) text += line;
  return text;
}

}  // namespace mirrow
