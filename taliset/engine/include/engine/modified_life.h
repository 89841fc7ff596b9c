// The modified rating life of a rolling bearing, Lnm = a1 · aISO · L10, by
// ISO 281:2007 clause 9 (adopted unchanged in China as GB/T 6391-2010):
// the life modification factor for reliability a1, and the factor aISO for
// the systems approach from the lubricant film (viscosity ratio κ), the
// cleanliness of the lubricant (contamination factor eC) and the fatigue
// load limit Cu; the viscosity of an oil at its operating temperature from
// its grades at 40 °C and 100 °C; and a duty cycle combined by the
// Palmgren–Miner rule.  Numbers only, without Qt; every formula is written
// here once, with where it comes from.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace taliset::life {

// ---------------------------------------------------------------- a1 --

// One row of the reliability table: the reliability in per cent as it is
// written, the life it names (L10m, L5m ...) and a1.
struct ReliabilityRow {
  std::string_view percent;  // "90", "99.95"
  std::string_view life;     // "L10m", "L0.05m"
  double a1;
};

// ISO 281:2007, 9.2, Table 12 (GB/T 6391-2010, 表 12): a1 from 90 % to
// 99.95 % reliability.  Only these rows are defined; no value between two
// rows is formed.
inline constexpr std::array<ReliabilityRow, 14> kReliabilityRows = {{
    {"90", "L10m", 1.0},
    {"95", "L5m", 0.64},
    {"96", "L4m", 0.55},
    {"97", "L3m", 0.47},
    {"98", "L2m", 0.37},
    {"99", "L1m", 0.25},
    {"99.2", "L0.8m", 0.22},
    {"99.4", "L0.6m", 0.19},
    {"99.6", "L0.4m", 0.16},
    {"99.8", "L0.2m", 0.12},
    {"99.9", "L0.1m", 0.093},
    {"99.92", "L0.08m", 0.087},
    {"99.94", "L0.06m", 0.08},
    {"99.95", "L0.05m", 0.077},
}};

// ------------------------------------------------------ bearing kind --

// The two families the aISO formulas and the fatigue load limit tell apart.
enum class RollingKind { Ball, Roller };

// The kind of one of the shaft's bearing types (codes 0 … 4): the angular
// contact ball bearing (4) is a ball bearing, the spherical, tapered and
// cylindrical roller bearings (0 … 3) are roller bearings.
RollingKind KindOfType(int typeCode);

// ------------------------------------------------------- viscosity --

// The oil's grades, the lowest viscosity the Walther relation below is
// used for, in mm²/s.
inline constexpr double kLowestWaltherViscosity = 2.0;

// The kinematic viscosity of a mineral oil at `celsius` from its viscosity
// at 40 °C and at 100 °C, all in mm²/s, by the Ubbelohde–Walther relation
// of ASTM D341:  log10 log10(ν + 0.7) = A − B · log10 T,  T in kelvin
// (T = t + 273.15), A and B fitted through the two grades (the Walther
// formula, also in the literature on the temperature dependence of
// viscosity).  The form with
// 0.7 is the one ASTM D341 gives for viscosities of 2 mm²/s and more.
// Empty when ν40 is not above ν100 or ν100 is below 2 mm²/s.
std::optional<double> ViscosityAt(double nu40, double nu100, double celsius);

// The rated viscosity ν1 in mm²/s that the lubricant needs at speed n
// (r/min) in a bearing of pitch diameter dm (mm), ISO 281:2007, 9.3.3 (the
// practical method's equations of the rated viscosity):
//   ν1 = 45000 · n^−0.83 · dm^−0.5   for n < 1000 r/min,
//   ν1 = 4500 · n^−0.5 · dm^−0.5     for n ≥ 1000 r/min.
double RatedViscosity(double n, double dm);

// κ = ν / ν1 below this is outside ISO 281:2007's practical method (9.3.3).
inline constexpr double kLowestViscosityRatio = 0.1;
// Above this κ counts as 4 (9.3.3).
inline constexpr double kHighestViscosityRatio = 4.0;

// -------------------------------------------------- contamination eC --

// One level of lubricant cleanliness with the range of eC for a bearing of
// pitch diameter below 100 mm and of 100 mm or more.
struct CleanlinessLevel {
  std::string_view name;
  std::string_view meaning;
  double smallLow, smallHigh;  // dm < 100 mm
  double largeLow, largeHigh;  // dm ≥ 100 mm
};

// ISO 281:2007, 9.3.3, Table 13 (GB/T 6391-2010, 表 13): the guide values
// of the contamination factor by level of cleanliness.
inline constexpr std::array<CleanlinessLevel, 7> kCleanlinessLevels = {{
    {"极度清洁", "颗粒尺寸与润滑油膜厚度相当；实验室条件", 1.0, 1.0, 1.0, 1.0},
    {"高度清洁", "油经极精细的过滤器过滤；密封的终身润滑脂轴承的典型情况", 0.6, 0.8, 0.8, 0.9},
    {"一般清洁", "油经精细的过滤器过滤；带防尘盖的终身润滑脂轴承的典型情况", 0.5, 0.6, 0.6, 0.8},
    {"轻度污染", "润滑剂有轻度污染", 0.3, 0.5, 0.4, 0.6},
    {"常见污染", "无整体密封的轴承；一般过滤；有磨损颗粒或外界侵入的颗粒", 0.1, 0.3, 0.2, 0.4},
    {"严重污染", "轴承所处环境污染严重，且轴承配置的密封不充分", 0.0, 0.1, 0.0, 0.1},
    {"极严重污染", "", 0.0, 0.0, 0.0, 0.0},
}};

// The pitch diameter from which the second column of the table applies, mm.
inline constexpr double kLargeBearingDiameter = 100.0;

struct Range {
  double low = 0;
  double high = 0;
  double Middle() const { return (low + high) / 2.0; }
  bool Holds(double x) const { return x >= low && x <= high; }
};

// The range of eC of table row `level` (0 … 6) for a bearing of pitch
// diameter `dm`.
Range CleanlinessRange(int level, double dm);

// --------------------------------------------------- fatigue load limit --

// An estimate of the fatigue load limit Cu from the basic static load rating
// C0 (any unit; Cu comes out in the same) and the pitch diameter dm (mm),
// ISO 281:2007, Annex B, B.3 (the simplified method):
//   ball bearings    Cu = C0 / 22                      for dm ≤ 100 mm,
//                    Cu = C0 / 22 · (100 / dm)^0.5     for dm > 100 mm;
//   roller bearings  Cu = C0 / 8.2                     for dm ≤ 100 mm,
//                    Cu = C0 / 8.2 · (100 / dm)^0.3    for dm > 100 mm.
double EstimatedFatigueLoadLimit(RollingKind kind, double C0, double dm);

// ---------------------------------------------------------------- aISO --

// aISO is limited to this, ISO 281:2007, 9.3.3.
inline constexpr double kHighestAiso = 50.0;

// The life modification factor aISO of a radial bearing, ISO 281:2007,
// 9.3.3 (its equations for radial ball and for radial roller bearings), for
// κ ≥ 0.1 (κ above 4 counts as 4) and x = eC · Cu / P ≥ 0:
//   ball:    aISO = 0.1 · [1 − (2.5671 − a/κ^b)^0.83 · x^(1/3)]^−9.3
//   roller:  aISO = 0.1 · [1 − (1.5859 − a/κ^b) · x^0.4]^−9.185
// with, for 0.1 ≤ κ < 0.4, 0.4 ≤ κ < 1 and 1 ≤ κ ≤ 4:
//   ball    a = 2.2649, 1.9987, 1.9987;  roller a = 1.3993, 1.2348, 1.2348;
//   b = 0.054381, 0.19087, 0.071739 for both.
// The value is limited to 50; where the bracket is 0 or less (the load
// below the fatigue load limit with a good film and a clean lubricant) aISO
// is that limit.  The film term (2.5671 − a/κ^b, 1.5859 − a/κ^b) is 0 at
// κ = 0.1 to the constants' four decimals and is taken as no less than 0.
double LifeModificationFactor(RollingKind kind, double kappa, double eCCuOverP);

// --------------------------------------------------------- duty cycle --

// The Palmgren–Miner rule for a duty cycle whose conditions take the time
// shares q_i (summing to 1) with lives L_i:  L = 1 / Σ (q_i / L_i).
// A condition with no share does not count.  Empty when a counted life is
// not positive or the shares add up to nothing.
std::optional<double> MinerLife(std::span<const double> shares, std::span<const double> lives);

}  // namespace taliset::life
