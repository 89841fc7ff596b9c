// The five reference tables of the chain drive sheet, as data: titles,
// printed values, the rating curves and the lubrication regions.  The window
// draws each table from this data at its picture box's size; the calculation
// never reads them (the user reads a factor and types it).
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace corvane::tables {

// Table 1 to 5 are numbered 0 to 4 throughout, in the order of the picture list.
inline constexpr int kTableCount = 5;

// "小链轮齿数系数 Kz" and so on.
std::string_view Title(int table);
// The picture list's entry for the table: "显示表一" to "显示表五".
std::string_view ListEntry(int table);
// The list's text while no table is chosen.
inline constexpr std::string_view kListPrompt = "选择图片";

// A picture box's place in the window's client area, in twips.
struct Place {
  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;
};
// Where a shown table lies and how large it is; it is drawn at this size.
Place ShownPlace(int table);
// Where a put-away table rests: one pixel (15 × 15 twips).
Place RestPlace(int table);

// ---------------------------------------------------------------- Table 1 --

// Kz = (z1/19)^1.08 and K'z = (z1/19)^1.5 as printed: three decimals below
// 19, "1" at 19, two decimals above.
struct ToothFactor {
  int z1;
  std::string_view kz;
  std::string_view kzPrime;
};
std::span<const ToothFactor> ToothFactors();
double ToothFactorKz(int z1);
double ToothFactorKzPrime(int z1);
// What the two rows are for.
inline constexpr std::string_view kToothFactorNote =
    "Kz用于额定功率曲线峰值左侧（链板疲劳），K′z用于峰值右侧（滚子套筒冲击）";

// ---------------------------------------------------------------- Table 2 --

struct StrandFactor {
  int strands;
  std::string_view km;
};
std::span<const StrandFactor> StrandFactors();

// ---------------------------------------------------------------- Table 4 --
// (Table 3 uses its chain numbers and pitches.)

struct ChainSize {
  std::string_view number;  // "08A"
  double pitchMm;
  // The printed cells in column order: p, pt, d1max, b1min, d2max, b2max,
  // h2max (mm), Qmin (N), q (kg/m).
  std::array<std::string_view, 9> cells;
};
std::span<const ChainSize> ChainSizes();
// Column heads: "链号" then the nine value columns, each with its unit line.
struct ColumnHead {
  std::string_view symbol;
  std::string_view unit;
};
std::span<const ColumnHead> ChainSizeColumns();
inline constexpr std::string_view kChainSizeFootnote =
    "注：使用过渡链节时，极限拉伸载荷按表值的80%计算。";

// ---------------------------------------------------------------- Table 3 --

// Rated power P0 in kW of a single-strand chain of pitch p (mm) on a
// 19-tooth small sprocket at n1 r/min: the smaller of the link-plate fatigue
// and roller-bushing impact limits.
double RatedPowerKw(double pitchMm, double n1);
// The speed at which the two limits meet (the curve's peak), r/min.
double PeakSpeed(double pitchMm);

struct LogRange {
  double low;
  double high;
};
inline constexpr LogRange kRatingSpeedRange{10.0, 6000.0};   // n1, r/min
inline constexpr LogRange kRatingPowerRange{0.1, 300.0};     // P0, kW
inline constexpr std::string_view kRatingSubtitle = "z1=19，单排链";

// ---------------------------------------------------------------- Table 5 --

inline constexpr LogRange kLubricationSpeedRange{0.2, 20.0};   // v, m/s across
inline constexpr LogRange kLubricationPitchRange{6.0, 114.3};  // p, mm, down
// The speed (m/s) of region boundary 0 (Ⅰ/Ⅱ), 1 (Ⅱ/Ⅲ) or 2 (Ⅲ/Ⅳ) at pitch p.
double LubricationBoundary(int line, double pitchMm);
inline constexpr int kLubricationBoundaryCount = 3;
// A point (v, p) inside region 0 to 3 where its numeral is written.
struct ChartPoint {
  double speed;
  double pitch;
};
ChartPoint LubricationRegionLabel(int region);

}  // namespace corvane::tables
