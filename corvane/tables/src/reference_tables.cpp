/*
 * Holds the fixed data and formulas behind five chain drive reference tables: their titles and
 * list entries, where each picture sits when shown and when put away, the tooth and strand factor
 * rows, the chain size rows with their column heads, a rated power curve and the lubrication
 * region boundaries. Every accessor that takes a table number clamps it, so a number out of range
 * falls on the first or last table. Rated power is the smaller of a plate fatigue rating and a
 * roller impact rating in horsepower, converted to kilowatts, and the peak speed is where the two
 * ratings meet. Lubrication boundaries are power laws in pitch, and each region's label sits
 * between its two bounding speeds.
 */
#include "corvane/reference_tables.h"

#include <algorithm>
#include <cmath>

namespace corvane::tables {

namespace {

constexpr std::array<std::string_view, kTableCount> kTitles = {
    "小链轮齿数系数 Kz", "多排链排数系数 Km", "滚子链额定功率曲线",
    "滚子链的系列尺寸和极限拉伸载荷", "荐用的润滑方式"};

constexpr std::array<std::string_view, kTableCount> kEntries = {"显示表一", "显示表二", "显示表三",
                                                                "显示表四", "显示表五"};

// Top, left, height, width in twips.
constexpr std::array<Place, kTableCount> kShown = {{
    {3600, 240, 1635, 8055},
    {4560, 240, 1455, 7335},
    {1320, 5940, 6915, 5895},
    {1000, 0, 5895, 6795},
    {1140, 120, 4155, 5895},
}};

// 15 twips is one pixel at 1440 twips per inch and 96 pixels per inch. Put away, a picture keeps a
// one-pixel square.
constexpr int kOnePixel = 15;
// Same corners as kShown except table four, which is parked at another top and left.
constexpr std::array<Place, kTableCount> kRest = {{
    {3600, 240, kOnePixel, kOnePixel},
    {4560, 240, kOnePixel, kOnePixel},
    {1320, 5940, kOnePixel, kOnePixel},
    {300, 180, kOnePixel, kOnePixel},
    {1140, 120, kOnePixel, kOnePixel},
}};

// Teeth with Kz and Kz' as display texts; the 19-tooth row is 1 and 1 because the curves are rated
// at kRatingTeeth.
constexpr ToothFactor kToothFactors[] = {
    {9, "0.446", "0.326"}, {11, "0.554", "0.441"}, {13, "0.664", "0.566"}, {15, "0.775", "0.701"},
    {17, "0.887", "0.846"}, {19, "1", "1"},        {21, "1.11", "1.16"},   {23, "1.23", "1.33"},
    {25, "1.34", "1.51"},   {27, "1.46", "1.69"},  {29, "1.58", "1.89"},   {31, "1.70", "2.08"},
    {33, "1.82", "2.29"},   {35, "1.93", "2.50"},
};

constexpr StrandFactor kStrandFactors[] = {{1, "1"}, {2, "1.7"}, {3, "2.5"}, {4, "3.3"}, {5, "4.1"}};

// Name, pitch in millimetres as a number, then the display texts for every column of
// kChainSizeColumns after the first, which holds the name.
constexpr ChainSize kChainSizes[] = {
    {"08A", 12.70, {"12.70", "14.38", "7.92", "7.85", "3.98", "11.17", "12.07", "13800", "0.60"}},
    {"10A", 15.875, {"15.875", "18.11", "10.16", "9.40", "5.09", "13.84", "15.09", "21800", "1.00"}},
    {"12A", 19.05, {"19.05", "22.78", "11.91", "12.57", "5.96", "17.75", "18.08", "31100", "1.50"}},
    {"16A", 25.40, {"25.40", "29.29", "15.88", "15.75", "7.94", "22.61", "24.13", "55600", "2.60"}},
    {"20A", 31.75, {"31.75", "35.76", "19.05", "18.90", "9.54", "27.46", "30.18", "86700", "3.80"}},
    {"24A", 38.10, {"38.10", "45.44", "22.23", "25.22", "11.11", "35.46", "36.20", "124600", "5.60"}},
    {"28A", 44.45, {"44.45", "48.87", "25.40", "25.22", "12.71", "37.19", "42.24", "169000", "7.50"}},
    {"32A", 50.80, {"50.80", "58.55", "28.58", "31.55", "14.29", "45.21", "48.26", "222400", "10.10"}},
    {"40A", 63.50, {"63.50", "71.55", "39.68", "37.85", "19.85", "54.89", "60.33", "347000", "16.10"}},
    {"48A", 76.20, {"76.20", "87.83", "47.63", "47.35", "23.81", "67.82", "72.39", "500400", "22.60"}},
};

constexpr ColumnHead kChainSizeColumns[] = {
    {"链号", ""},       {"p", "mm"},     {"pt", "mm"},    {"d1max", "mm"}, {"b1min", "mm"},
    {"d2max", "mm"},    {"b2max", "mm"}, {"h2max", "mm"}, {"Qmin", "N"},   {"q", "kg/m"},
};

// Rating curves: pitch in inches, result in horsepower.
constexpr double kMmPerInch = 25.4;
constexpr double kKwPerHp = 0.7457;
// The curves are rated for a 19-tooth small sprocket, which is why ToothFactorKz(19) gives exactly
// 1.
constexpr double kRatingTeeth = 19.0;

// Grows with speed as n1^0.9. The pitch exponent falls slightly as pitch grows: 3 − 0.07·p.
double PlateFatigueHp(double pitchIn, double n1) {
  return 0.004 * std::pow(kRatingTeeth, 1.08) * std::pow(n1, 0.9) *
         std::pow(pitchIn, 3.0 - 0.07 * pitchIn);
}

// Falls with speed as n1^-1.5, so at high speed this limit wins the minimum in RatedPowerKw.
double RollerImpactHp(double pitchIn, double n1) {
  return 1000.0 * 17.0 * std::pow(kRatingTeeth, 1.5) * std::pow(pitchIn, 0.8) / std::pow(n1, 1.5);
}

// Lubrication region boundaries: v = speed at 12.7 mm × (12.7/p)^exponent.
struct Boundary {
  double speedAt127;
  double exponent;
};
// Three boundaries separate four lubrication regions; at 12.7 mm pitch each boundary is its
// speedAt127.
constexpr Boundary kBoundaries[kLubricationBoundaryCount] = {{0.50, 0.788}, {1.52, 0.788}, {11.7, 0.602}};

// The pitch at which each region's numeral is written, where the region is
// wide on the chart.
constexpr double kRegionLabelPitch[4] = {8.0, 19.05, 25.4, 25.4};

int Clamp(int table) { return std::clamp(table, 0, kTableCount - 1); }

}  // namespace

std::string_view Title(int table) { return kTitles[static_cast<std::size_t>(Clamp(table))]; }
std::string_view ListEntry(int table) { return kEntries[static_cast<std::size_t>(Clamp(table))]; }
Place ShownPlace(int table) { return kShown[static_cast<std::size_t>(Clamp(table))]; }
Place RestPlace(int table) { return kRest[static_cast<std::size_t>(Clamp(table))]; }

std::span<const ToothFactor> ToothFactors() { return kToothFactors; }
// Power law through the tabulated rows: z1 = 21 gives (21/19)^1.08 ≈ 1.11 and Kz' = (21/19)^1.5 ≈
// 1.16, both matching kToothFactors.
double ToothFactorKz(int z1) { return std::pow(z1 / kRatingTeeth, 1.08); }
double ToothFactorKzPrime(int z1) { return std::pow(z1 / kRatingTeeth, 1.5); }

std::span<const StrandFactor> StrandFactors() { return kStrandFactors; }

std::span<const ChainSize> ChainSizes() { return kChainSizes; }
std::span<const ColumnHead> ChainSizeColumns() { return kChainSizeColumns; }

// The curve is the lower envelope of the two ratings, so it rises, peaks at PeakSpeed and then
// falls.
double RatedPowerKw(double pitchMm, double n1) {
  const double pitchIn = pitchMm / kMmPerInch;
  return kKwPerHp * std::min(PlateFatigueHp(pitchIn, n1), RollerImpactHp(pitchIn, n1));
}

double PeakSpeed(double pitchMm) {
  // H1 = H2: n^0.9 · n^1.5 = (impact factor) / (fatigue factor).
  const double pitchIn = pitchMm / kMmPerInch;
  // Evaluated at n = 1, each rating is its speed-free factor. Since fatigue ∝ n^0.9 and impact ∝
  // n^-1.5, they are equal when n^2.4 equals the ratio of those factors.
  return std::pow(RollerImpactHp(pitchIn, 1.0) / PlateFatigueHp(pitchIn, 1.0), 1.0 / 2.4);
}

double LubricationBoundary(int line, double pitchMm) {
  // An out-of-range line index falls on the first or last boundary.
  const Boundary& b = kBoundaries[std::clamp(line, 0, kLubricationBoundaryCount - 1)];
  return b.speedAt127 * std::pow(12.7 / pitchMm, b.exponent);
}

// Region 0 is open to the left and region 3 to the right, so the chart's speed range closes them.
// Both ends are kept within that range, and their geometric mean places the label midway on a
// logarithmic speed scale.
ChartPoint LubricationRegionLabel(int region) {
  region = std::clamp(region, 0, 3);
  const double pitch = kRegionLabelPitch[region];
  const double left =
      region == 0 ? kLubricationSpeedRange.low : LubricationBoundary(region - 1, pitch);
  const double right = region == 3 ? kLubricationSpeedRange.high : LubricationBoundary(region, pitch);
  return {std::sqrt(std::max(left, kLubricationSpeedRange.low) *
                    std::min(right, kLubricationSpeedRange.high)),
          pitch};
}

}  // namespace corvane::tables
