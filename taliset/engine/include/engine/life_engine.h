// Bearing-life calculation of a shaft with up to two gears on two rolling
// bearings A and B.
//
// Axes: X along the shaft from bearing A to bearing B, Y along gear 1's
// tangential force, Z along gear 1's radial force.  Gear 1 sits at L1 from A,
// gear 2 at L2 from B.  Every formula is evaluated in double from the stored
// singles and the constants as written, and rounded to single once when it is
// stored.
#pragma once

#include <string_view>

#include "engine/life_reporter.h"
#include "engine/shaft_state.h"
#include "numtext/numtext.h"

namespace taliset {

// Messages of the checks and of a failed run.
inline constexpr std::string_view kMsgNumberEmpty = "编号不能为空字符串  ";
inline constexpr std::string_view kMsgZeroInputs = "P, n, L, L1, d1, Cr等不能为零  ";
inline constexpr std::string_view kMsgChooseDirection = "选择轴向力方向   ";
inline constexpr std::string_view kMsgModelEmpty = "轴承型号不能为空字符串  ";
inline constexpr std::string_view kMsgOverflow = "数值溢出  ";
inline constexpr std::string_view kMsgDivideByZero = "除数为零  ";
// Shown after "A轴承:" / "B轴承:" when the rating and the equivalent load have
// opposite signs, so that no real life follows from them.
inline constexpr std::string_view kLifeNotComputable = "无法计算";

// Result of reading or checking inputs: ok, or the fault that stopped it.
struct InputOutcome {
  numtext::Fault fault = numtext::Fault::None;

  bool ok() const { return fault == numtext::Fault::None; }
  explicit operator bool() const { return ok(); }
};

// Reads every input of the window into the state and the three record images.
// Texts are read with ParseLeadingNumber, so text that is no number reads as
// 0.  A value beyond the single or 16-bit range (or a type list without a
// selection) stops the reading with Fault::Overflow at that field: what was
// assigned before it keeps its new value, the rest keeps its old one.
InputOutcome ReadInputs(const ShaftInputs& inputs, ShaftSystemState& state);

// Decides whether a computation may run and sets state.InputsValid.  Shows at
// most one message through the reporter.  Fails with Fault::Overflow (and
// shows nothing) when the zero-test product is beyond the single range.
InputOutcome CheckInputs(const ShaftInputs& inputs, ShaftSystemState& state, LifeReporter& reporter);

enum class LifeRunOutcome {
  Completed,      // captions written, the result commands enabled
  Rejected,       // CheckInputs refused the inputs and said why
  Overflow,       // "数值溢出  " was shown; the run ended there
  DivideByZero,   // "除数为零  " was shown; the run ended there
};

// One press of the compute button: read, check, forces and reactions, axial
// and equivalent loads, lives, the two result captions and the result
// commands.  A step whose power has a negative base is skipped and leaves its
// quantity as it was; an overflow or a division by zero ends the run with its
// message, keeping everything stored before it and leaving the captions and
// commands untouched.
LifeRunOutcome ComputeLife(const ShaftInputs& inputs, ShaftSystemState& state, LifeReporter& reporter,
                           const numtext::NumberLocale& loc);

// The second half of a run, from the radial loads RA and RB on: induced and
// axial loads, equivalent loads, lives, captions and result commands.  Uses
// the stored gear axial forces, own weight, speed and bearing data; the two
// mounting options are those of the window at the moment the run gets here.
LifeRunOutcome ComputeAxialLoadsAndLives(ShaftSystemState& state, bool assembleA, bool assembleB,
                                         LifeReporter& reporter, const numtext::NumberLocale& loc);

// The caption text of one bearing's life ("A轴承:4859 万小时" for 48,586,364 h):
// the life in units of 10,000 hours, with no decimals above 10^7 h, one above
// 10^5 h and two otherwise.  Uses the given locale's decimal separator.
std::string LifeCaption(std::string_view prefix, float hours,
                        const numtext::NumberLocale& loc);

}  // namespace taliset
