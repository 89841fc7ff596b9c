#include "mirrow/gear_texts.h"

#include <array>

namespace mirrow {

namespace {

using Value = std::optional<double> GearState::*;

struct ReportLine {
  std::string_view label;
  Value first;
  Value second;  // nullptr on a line with one value
  bool angle;    // held in radians, written in degrees
};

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

struct ShownBox {
  std::string_view box;
  Value value;
  bool angle;
};

constexpr std::array<ShownBox, 8> kTransverseBoxes{{
    {"Text4", &GearState::Mt, false},
    {"Text6", &GearState::Alphat, true},
    {"Text7", &GearState::Hat, false},
    {"Text12", &GearState::Ct, false},
    {"Text13", &GearState::Ztmin, false},
    {"Text14", &GearState::Xtmin, false},
    {"Text15", &GearState::Xn1, false},
    {"Text16", &GearState::Xn2, false},
}};

constexpr std::array<ShownBox, 24> kGeometryBoxes{{
    {"Text17", &GearState::Xt1, false},      {"Text18", &GearState::Xt2, false},
    {"Text19", &GearState::D1, false},       {"Text20", &GearState::D2, false},
    {"Text21", &GearState::A0, false},
    {"Text23", &GearState::Da1, false},      {"Text24", &GearState::Da2, false},
    {"Text25", &GearState::Df1, false},      {"Text26", &GearState::Df2, false},
    {"Text27", &GearState::St1, false},      {"Text28", &GearState::St2, false},
    {"Text29", &GearState::Do1, false},      {"Text30", &GearState::Do2, false},
    {"Text31", &GearState::Alphate1, true},  {"Text32", &GearState::Alphate2, true},
    {"Text33", &GearState::Ste1, false},     {"Text34", &GearState::Ste2, false},
    {"Text35", &GearState::Epshilon, false},
    {"Text37", &GearState::Z1p, false},      {"Text38", &GearState::Z2p, false},
    {"Text39", &GearState::K1, false},       {"Text40", &GearState::K2, false},
    {"Text41", &GearState::Wkn1, false},     {"Text42", &GearState::Wkn2, false},
}};

template <std::size_t N>
std::vector<BoxText> BoxTexts(const GearState& s, const std::array<ShownBox, N>& boxes) {
  std::vector<BoxText> out;
  out.reserve(N);
  for (const auto& b : boxes)
    out.push_back({b.box, b.angle ? ShownAngleText(s.*b.value) : ShownText(s.*b.value)});
  return out;
}

std::string PrintedValue(const std::optional<double>& v, bool angle,
                         const numtext::NumberLocale& loc) {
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

std::vector<BoxText> TransverseBoxTexts(const GearState& state) {
  return BoxTexts(state, kTransverseBoxes);
}

std::vector<BoxText> GeometryBoxTexts(const GearState& state) {
  return BoxTexts(state, kGeometryBoxes);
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
      if (first || second)
        line += PrintedValue(first, l.angle, loc) + " , " + PrintedValue(second, l.angle, loc);
    }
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
