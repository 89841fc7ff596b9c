// Spindle speed and feed rate from cutting speed, workpiece diameter, feed
// per tooth and number of cutting edges, as typed into the window's boxes.
#pragma once

#include <optional>
#include <string>

#include "numtext/numtext.h"

namespace pellan {

// The four input boxes, in the order the user fills them.
enum class CuttingBox {
  CuttingSpeed,  // txt1, v in m/min
  Diameter,      // txt2, d in mm
  FeedPerTooth,  // txt3, fz in mm/z
  Edges,         // txt4, z
};

enum class CuttingProblem {
  Empty,            // nothing but blanks in the box
  NotANumber,       // not one number with the user's decimal sign (no thousands separators)
  OutOfRange,       // the number typed lies beyond the double range
  Negative,         // a negative speed, diameter or feed
  EdgesNotWhole,    // a number of edges that is not a whole number of at least 1
  ZeroDiameter,     // d = 0: the spindle speed divides by the diameter
  SpeedOutOfRange,  // S (or S to three decimals) beyond the double range
  FeedOutOfRange,   // F beyond the single range
};

struct CuttingFailure {
  CuttingBox box;  // the box the user has to correct
  CuttingProblem problem;
  bool operator==(const CuttingFailure&) const = default;
};

struct CuttingTexts {
  std::string cuttingSpeed;  // v
  std::string diameter;      // d
  std::string feedPerTooth;  // fz
  std::string edges;         // z
};

struct CuttingResult {
  std::optional<CuttingFailure> failure;  // set when the calculation stopped
  double S = 0.0;       // spindle speed, r/min
  float F = 0.0f;       // feed rate, mm/min
  std::string caption;  // two lines: "  S=..." and "   F=..."

  bool ok() const { return !failure.has_value(); }
};

// Reads the texts with ParseLocaleNumber under the decimal sign of `loc`,
// without thousands separators ("1,000" is refused rather than read as
// 1000), refuses negative inputs and a number of edges that is not a whole
// number of at least 1, and computes
//   S = (v * 1000) / (d * 3.14)      (3.14, not full-precision pi)
//   F = single(S * (z * fz))
// in that order; the first failing step decides the failure.  The caption
// shows S and F rounded half-even to three decimals with the separators of
// `loc` (15 significant digits for S, 7 for F).
CuttingResult CuttingCalc(const CuttingTexts& texts,
                          const numtext::NumberLocale& loc);

// The user-facing (Chinese, UTF-8) explanation of a failure, naming the box;
// a text that is not a number is told the decimal sign of `loc`.
std::string CuttingFailureText(const CuttingFailure& failure, const numtext::NumberLocale& loc);

// The label in front of a box: "切削速度", "工件直径", "进给量", "刀具刃数".
std::string CuttingBoxLabel(CuttingBox box);

}  // namespace pellan
