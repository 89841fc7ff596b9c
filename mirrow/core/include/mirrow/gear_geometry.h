// Geometry of a pair of involute cylindrical gears (spur or helical) with
// equal-and-opposite profile shift: gear 2 carries the negative of gear 1's
// shift coefficient, so the centre distance stays the standard one and the
// transverse pressure angle serves as the working angle.
//
// The work runs in two steps.  CalcTransverse reads the eight input texts and
// derives the transverse parameters and a proposed pair of shift
// coefficients; CalcGeometry takes whatever GearState holds (the window may
// have replaced the shift coefficients) and derives the diameters,
// thicknesses, contact ratio and span measurement of both gears.
//
// Every operation is evaluated in double precision in the order written in
// the formulas.  A step stops at its first failing operation: the values it
// stored before that point keep their new values, everything else keeps its
// previous value.
#pragma once

#include <optional>
#include <string_view>

#include "numtext/checked.h"
#include "numtext/numtext.h"

namespace mirrow {

// The one message the window shows for any failing step.
inline constexpr std::string_view kInputDataWrongMessage = "输入数据有误！";

// Every quantity of the calculation.  A value is unset until a step first
// stores it and then keeps its value until a step stores it again.  Angles are
// in radians.
struct GearState {
  // Inputs, in the order they are read.
  std::optional<double> Mn;     // normal module, mm
  std::optional<double> Alpha;  // normal pressure angle
  std::optional<double> Beta;   // helix angle at the reference circle
  std::optional<double> Z1;     // tooth numbers
  std::optional<double> Z2;
  std::optional<double> Han;    // normal addendum coefficient
  std::optional<double> Cn;     // normal bottom clearance coefficient
  std::optional<double> B;      // face width, mm

  // Items 1 to 7.
  std::optional<double> Mt;      // 1 transverse module
  std::optional<double> Alphat;  // 2 transverse pressure angle
  std::optional<double> Hat;     // 3 transverse addendum coefficient
  std::optional<double> Ct;      // 4 transverse bottom clearance coefficient
  std::optional<double> Ztmin;   // 5 minimum transverse tooth number without undercut
  std::optional<double> Xtmin;   // 6 minimum shift coefficient of gear 1
  std::optional<double> Xn1;     // 7 chosen shift coefficients
  std::optional<double> Xn2;

  // Items 8 to 20.
  std::optional<double> Xt1, Xt2;              // 8 shift coefficients reduced by cos(Beta)
  std::optional<double> D1, D2;                // 9 reference circle diameters
  std::optional<double> A0;                    // 10 standard centre distance
  std::optional<double> Da1, Da2;              // 11 tip circle diameters
  std::optional<double> Df1, Df2;              // 12 root circle diameters
  std::optional<double> St1, St2;              // 13 transverse tooth thickness
  std::optional<double> Do1, Do2;              // 14 base circle diameters
  std::optional<double> Alphate1, Alphate2;    // 15 pressure angles at the tip circles
  std::optional<double> Ste1, Ste2;            // 16 tooth thickness at the tip circles
  std::optional<double> Ea1, Ea2;              // gear terms of the transverse contact ratio
  std::optional<double> EpsAlpha;              // transverse contact ratio
  std::optional<double> EpsBeta;               // overlap ratio
  std::optional<double> Epshilon;              // 17 total contact ratio
  std::optional<double> Z1p, Z2p;              // 18 virtual tooth numbers
  std::optional<double> K1, K2;                // 19 span numbers (whole numbers)
  std::optional<double> Wkn1, Wkn2;            // 20 span lengths in the normal section

  bool operator==(const GearState&) const = default;
};

// Outcome of a step: Fault::None on success, otherwise the fault of the first
// failing operation.
struct [[nodiscard]] StepResult {
  numtext::Fault fault = numtext::Fault::None;

  bool ok() const { return fault == numtext::Fault::None; }
  explicit operator bool() const { return ok(); }
};

// The eight input texts, read with ParseLeadingNumber (a text without a
// leading number reads as 0).  Alpha and Beta are entered in degrees.
struct GearInputTexts {
  std::string_view Mn = "1";
  std::string_view Alpha = "20";
  std::string_view Beta = "23";
  std::string_view Z1 = "10";
  std::string_view Z2 = "20";
  std::string_view Han = "1";
  std::string_view Cn = "0.35";
  std::string_view B = "12";
};

// Reads and stores the inputs one by one, then stores Mt, Alphat, Hat, Ct,
// Ztmin, Xtmin and the proposal Xn1 = Xtmin, Xn2 = -Xtmin.
StepResult CalcTransverse(GearState& state, std::string_view MnText, std::string_view AlphaText,
                          std::string_view BetaText, std::string_view Z1Text,
                          std::string_view Z2Text, std::string_view HanText,
                          std::string_view CnText, std::string_view BText);
StepResult CalcTransverse(GearState& state, const GearInputTexts& texts);

// Reads Mn, Alpha, Beta, Z1, Z2, B, Mt, Alphat, Hat, Ct, Xn1 and Xn2 from the
// state and stores items 8 to 20.  Fails without storing anything when one of
// them has never been stored.
StepResult CalcGeometry(GearState& state);

// Makes items 8 to 20 (and the contact-ratio terms behind item 17) unset
// again, leaving the inputs and items 1 to 7 alone.  The window calls it when
// an input changes after a computation: the old geometry describes a gear
// pair that is no longer on the screen and must not be shown or printed.
void ForgetGeometry(GearState& state);

// A chosen shift coefficient typed into its box: Xn1 or Xn2 := the leading
// number of the text.  A number beyond the double range leaves the value as it
// was and fails.
StepResult StoreXn1(GearState& state, std::string_view text);
StepResult StoreXn2(GearState& state, std::string_view text);

// atan(-x / sqrt(-x * x + 1)) + 2 atan(1); fails for x at or beyond +-1.
numtext::Checked ArcCos(numtext::Checked x);

// tan(x) - x, x in radians.
numtext::Checked Involute(numtext::Checked x);

// Radians to degrees for display and print: (angle * 180) / 3.14159.
double ToDegrees(double radians);

}  // namespace mirrow
