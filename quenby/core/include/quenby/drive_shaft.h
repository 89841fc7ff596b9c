// The drive-shaft check: highest working speed, critical speed and critical
// safe speed of the intermediate propeller shaft (ShaftCheck), torsional and
// crushing stresses of the spline shaft (SplineCheck), each ending in a
// verdict sentence.
//
// The checks work on texts through the Texts interface, one text per
// quantity, as a window shows them: every result is rounded to 3 decimals
// and written as its text, and the later steps and the verdicts use the
// number read back from that text, so what the verdict compares is exactly
// what the user sees.  Results are written with the full stop so that
// reading them back is independent of the user's locale.
//
// An input must be one number and nothing else: a plain decimal number with
// the full stop (as the default texts and the results are written) or,
// under a locale whose decimal sign is the comma, with the comma.  No
// thousands separators: "1,000" is refused rather than read as 1 or as
// 1000.  An empty text or any other text is refused as a problem of its
// quantity.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace quenby {

// Every quantity the checks read or write.
enum class Quantity {
  // intermediate shaft inputs
  ne,    // highest engine speed, r/min
  T,     // maximum engine torque, N.m
  i1,    // first-gear ratio
  itop,  // top-gear ratio
  L,     // distance between the universal-joint centres, mm
  D,     // outer tube diameter, mm
  t,     // wall thickness, mm
  k,     // highest engine speed over speed at maximum power
  // spline shaft inputs
  d,    // root diameter, mm
  z,    // number of teeth
  Ls,   // shortest working length, mm
  m,    // module
  phi,  // load distribution factor
  // results
  nmax,          // highest working speed, r/min
  nk,            // critical speed, r/min
  nsafe,         // critical safe speed, r/min
  shaftVerdict,  // the sentence of the shaft check
  tau,           // torsional stress, N/mm^2
  sigma,         // crushing stress on the flanks, N/mm^2
  splineVerdict, // the sentence of the spline check
};
inline constexpr std::size_t kQuantityCount = static_cast<std::size_t>(Quantity::splineVerdict) + 1;

// The caption the quantity is shown with ("花键模数："), which messages name
// it by; empty for the verdicts.
std::string_view QuantityLabel(Quantity quantity);
// The text the quantity starts with; empty for results.
std::string_view DefaultText(Quantity quantity);

// Reading and writing the text of each quantity.
class Texts {
 public:
  virtual ~Texts() = default;
  virtual std::string Text(Quantity quantity) const = 0;
  virtual void SetText(Quantity quantity, const std::string& text) = 0;
};

// Texts held in memory, starting with the default texts.  The window runs
// the checks on such a copy first so that a failing input changes nothing.
class HeldTexts : public Texts {
 public:
  HeldTexts();
  explicit HeldTexts(const Texts& copyOf);
  std::string Text(Quantity quantity) const override;
  void SetText(Quantity quantity, const std::string& text) override;

 private:
  std::array<std::string, kQuantityCount> texts_;
};

// Why a check stopped.
enum class Reason {
  EmptyInput,         // an input text of nothing but blanks
  NotANumber,         // an input text that is not one number
  ZeroDivisor,        // an input that divides read as 0
  InputBeyondRange,   // an input beyond the double range
  ResultBeyondRange,  // a result that cannot be represented (overflow, 0/0, a divisor underflowing to 0)
};

struct Problem {
  Quantity quantity;  // the input concerned, or the result that could not be computed
  Reason reason;
  bool operator==(const Problem&) const = default;
};

// The sentence shown to the user for a problem; `user` gives the decimal
// signs accepted, named when a text is not a number.
std::string ProblemMessage(const Problem& problem, const numtext::NumberLocale& user);

// The number an input text stands for under the user's number conventions
// (see the reading rule above), or why it is refused: EmptyInput,
// NotANumber or InputBeyondRange.
struct InputNumber {
  double value = 0.0;
  std::optional<Reason> problem;
};
InputNumber ReadInput(std::string_view text, const numtext::NumberLocale& user);

// ----------------------------------------------------------- the steps --
// Each returns the result rounded to 3 decimals (ties to even), or the
// arithmetic fault that stopped it.  Divisors are assumed non-zero here; the
// checks below refuse a zero divisor before they get this far.

// nmax = ne * 1.15 / itop
numtext::Result<double> HighestWorkingSpeed(double ne, double itop);
// nk = 1e8 * k * sqrt((D - 2t)^2 + D^2) / L^2
numtext::Result<double> CriticalSpeed(double k, double D, double t, double L);
// nsafe = nk / 1.43, from nk as read back from its text
numtext::Result<double> CriticalSafeSpeed(double nk);
// tau = T * 16000 * i1 / (d^3 * 3.1415926)
numtext::Result<double> TorsionalStress(double T, double i1, double d);
// sigma = T * 2000 * i1 / (m^2 * z^2 * phi * Ls)
numtext::Result<double> CrushingStress(double T, double i1, double m, double z, double phi,
                                       double Ls);

// A result as written: the shortest text, full stop as
// decimal separator.
std::string ResultText(double value);
// A number inside a verdict: the first 8 characters of its BasicNumberText
// (cut, not rounded: 5302.752 gives " 5302.75").
std::string VerdictNumber(double value);

// The shaft verdict from nmax and nsafe as read back: safe only when nsafe
// is strictly greater than nmax.
std::string ShaftVerdict(double nmax, double nsafe);

// The spline verdict from tau (s) and sigma (c) as read back.  Accepted
// only when s < 350 and 25 < c < 50; a value exactly on a limit is not
// accepted and gets the rejection sentence of that limit.
std::string SplineVerdict(double s, double c);

// A verdict as laid out on screen: the same characters, but a word joiner
// (U+2060) inside every run of ASCII characters that has a line-break
// opportunity ("N/mm^2", "r/min", "25-50") and a no-break space (U+00A0)
// for a blank between a number and its unit ("350 N/mm^2"), so that line
// wrapping never separates a number from its unit or splits a unit.  Only
// the line layout works on it; the label itself holds the verdict.
std::string VerdictDisplayText(std::string_view verdict);
// The verdict itself back from its display text.
std::string VerdictFromDisplayText(std::string_view display);

// Steps 2 to 5: nmax, nk, nsafe and the shaft verdict, each written as its
// text.  On a problem the check stops at the failing step; the texts of the
// steps before it have already been written.
// Inputs are read under `user`.
std::optional<Problem> ShaftCheck(Texts& texts, const numtext::NumberLocale& user);
// Steps 6 to 8: tau, sigma and the spline verdict.
std::optional<Problem> SplineCheck(Texts& texts, const numtext::NumberLocale& user);

// Both checks on a copy of the texts; the first problem, if any.  Nothing
// of `texts` changes.
std::optional<Problem> TryChecks(const Texts& texts, const numtext::NumberLocale& user);

}  // namespace quenby
