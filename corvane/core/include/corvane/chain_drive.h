// Roller chain drive design: the arithmetic of the nine steps of the design
// sheet, free of any window.
//
// Every operation takes the texts of the sheet's boxes, reads numbers from
// them with numtext::ParseLeadingNumber (an empty or non-numeric text is 0)
// and returns the text a box receives.  Evaluation is in double, in the order
// the formulas are written; a quantity marked "single" is rounded to float
// once, where it is formed.
//
// An operation that can fail returns an Outcome: either the value, or the
// numtext::Fault of the first operation that failed (a non-zero value divided
// by zero, 0/0, an overflow, the root of a negative, a value beyond the
// single, 16-bit or 32-bit range, a number text beyond the double range).  On
// a fault the window leaves the target box, label or state exactly as it was
// and shows nothing.
//
// Texts that the window writes into boxes and reads back later (z2, Lp, a,
// F1, i, n1, n2, Pc, Fq, Kf) always use the full stop as decimal separator.
// Message texts that are only read by the user follow the given locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numtext/numtext.h"

namespace corvane {

using numtext::Fault;

// A value, or the fault that stopped its computation.
template <class T>
using Outcome = numtext::Result<T>;

// ------------------------------------------------------------ speed band --

// Speed range of the chain: below 3 m/s, 3 to 8 m/s inclusive, above 8 m/s.
enum class SpeedBand { Low, Middle, High };

// Advice shown beside the estimated chain speed, e.g. "(v=3～8m/s)".
std::string_view SpeedAdviceText(SpeedBand band);
// Advice on the small sprocket's tooth number shown beside z1, e.g. "(z1≥19～21)".
std::string_view ToothAdviceText(SpeedBand band);

// The band assumed before the first estimate, and the speed advice shown
// until then.
inline constexpr SpeedBand kInitialAssumedBand = SpeedBand::Middle;
inline constexpr std::string_view kInitialSpeedAdvice = "(建议v=3～8m/s)";

struct BandAdvice {
  SpeedBand band = SpeedBand::Low;
  std::string_view speedAdvice;
  std::string_view toothAdvice;
};

// Band of the estimated chain speed ve (m/s) and its two advice texts.
// Fails only when the text holds a number beyond the double range.
Outcome<BandAdvice> SpeedBandOf(std::string_view veText);

// The band the sheet assumes from its estimate, for any text: as
// SpeedBandOf, and an estimate beyond the double range lies beyond every
// limit of the bands, above 8 m/s (below 3 m/s when it is negative).
BandAdvice AssumedSpeedBand(std::string_view veText);

// ------------------------------------------------------ ratio and teeth --

enum class RatioField { N1, N2, I };

struct RatioFill {
  RatioField field = RatioField::I;
  std::string text;
  double value = 0.0;  // the number behind the text, at full precision
};

// Fills the one empty field of n1, n2 and i = n1/n2 from the other two.
// Nothing to fill (all three given, or two or more empty) is an empty
// optional; a zero divisor or an overflow is a fault.
Outcome<std::optional<RatioFill>> CompleteRatio(std::string_view n1Text, std::string_view n2Text,
                                                std::string_view iText);

// z2 = i × z1 rounded to the nearest whole number (halves to even); a
// product outside the 16-bit range is an overflow.
Outcome<std::string> DrivenTeeth(std::string_view iText, std::string_view z1Text);

// ------------------------------------------------------------ link count --

// Whether the initial centre distance A (in pitches) is a number other than
// 0.  The link count follows a change of A only then; while A is 0 the sheet
// keeps its link count.
bool HasCentreDistance(std::string_view aText);

// Number of links Lp from z1, z2 and the centre distance A in pitches: the
// smallest even number strictly above the classical link count.
Outcome<std::string> LinkCount(std::string_view z1Text, std::string_view z2Text,
                               std::string_view aText);

// ---------------------------------------------------------- design power --

// Pc = (ka × P) / (Km × Kz), in kW.
Outcome<std::string> DesignPower(std::string_view kaText, std::string_view pText,
                                 std::string_view kmText, std::string_view kzText);
// The same number at full precision, before it is written as the box's text.
Outcome<double> DesignPowerValue(std::string_view kaText, std::string_view pText,
                                 std::string_view kmText, std::string_view kzText);

// Advised service factor ka for the kind of load.
enum class LoadKind { Smooth, ModerateShock, HeavyShock };
std::string_view LoadKindCaption(LoadKind kind);
std::string_view ServiceFactorRange(LoadKind kind);

// ------------------------------------------------ actual centre distance --

// Actual centre distance a in whole millimetres from the pitch p (mm), the
// link count and the tooth numbers, rounded up to the next millimetre.  A
// link count too small for the tooth numbers (negative root) is a fault.
Outcome<std::string> ActualCentreDistance(std::string_view pitchText, std::string_view lpText,
                                          std::string_view z1Text, std::string_view z2Text);

// ----------------------------------------------------- chain speed check --

struct SpeedCheck {
  std::string message;  // "结果为" + v + the match or mismatch remark
  bool matches = false;
  SpeedBand band = SpeedBand::Low;  // band of the computed speed
  float speed = 0.0f;               // v in m/s, single
};

// Chain speed v = (n1 × z1 × p) / 60000 as a single and whether its band is
// the one assumed from the estimate.
Outcome<SpeedCheck> CheckChainSpeed(SpeedBand assumed, std::string_view n1Text,
                                    std::string_view z1Text, std::string_view pitchText,
                                    const numtext::NumberLocale& loc);

// Whether the static strength check is open: only for an estimated chain
// speed below 3 m/s.  Fails only for a number beyond the double range.
Outcome<bool> StaticCheckAvailable(std::string_view veText);

// The same for any text: an estimate beyond the double range opens the
// check only when it is negative.
bool StaticCheckOpens(std::string_view veText);

// ------------------------------------------- working tension, shaft load --

// F1 = (P × 1000) / ((z1 × n1 × p) / 60000), in N.
Outcome<std::string> WorkingTension(std::string_view pText, std::string_view n1Text,
                                    std::string_view z1Text, std::string_view pitchText);
Outcome<double> WorkingTensionValue(std::string_view pText, std::string_view n1Text,
                                    std::string_view z1Text, std::string_view pitchText);

// Fq = (ka × 1.2) × F1, in N.
Outcome<std::string> ShaftLoad(std::string_view kaText, std::string_view f1Text);
Outcome<double> ShaftLoadValue(std::string_view kaText, std::string_view f1Text);

// ----------------------------------------------------------- lubrication --

enum class LubricationMethod { I, II, III, IV };
std::string_view LubricationCaption(LubricationMethod method);  // "Ⅰ" to "Ⅳ"
std::string_view LubricationText(LubricationMethod method);

// ------------------------------------------------------- static strength --

// Sag factor Kf for the inclination of the line of centres, for the exact
// texts "0", "20", "40", "60", "80" and "90" only; any other text gives
// nothing and the box keeps its factor.
std::optional<std::string> SagFactorText(std::string_view thetaText);

inline constexpr std::string_view kStaticSafetySatisfied = "静强度安全系数满足要求";
inline constexpr std::string_view kStaticSafetyNotSatisfied = "静强度安全系数不满足要求";

struct StaticVerdict {
  std::string verdict;
  bool satisfied = false;
  float safety = 0.0f;  // S, single; not shown to the user
};

// Static safety S = (zp × Q) / ((ka × 1000 × P) / v + ((q × Kf) × a) × 9.8)
// against the required factor s; s equal to S is satisfied.  The centre
// distance a enters in millimetres, as its box shows it.
Outcome<StaticVerdict> StaticSafety(std::string_view n1Text, std::string_view z1Text,
                                    std::string_view pitchText, std::string_view qLoadText,
                                    std::string_view kaText, std::string_view pText,
                                    std::string_view kfText, std::string_view qMassText,
                                    std::string_view aText, std::string_view zpText,
                                    std::string_view sText);

}  // namespace corvane
