/*
 * Evaluates the two steps of the gear geometry over `GearState` with `numtext::Checked`
 * arithmetic. Each formula is built as a `Checked` value, and `Store` writes it only when sound,
 * recording the fault otherwise. Each step returns at the first such failure, so later slots keep
 * their old values. `CalcTransverse` parses the inputs and derives items 1 to 7. `CalcGeometry`
 * needs those slots set and derives items 8 to 20 in sequence, feeding each stored value into
 * later formulas. `ForgetGeometry` and the two coefficient stores are what the window calls
 * between steps.
 */
#include "mirrow/gear_geometry.h"

namespace mirrow {

using numtext::Atan;
using numtext::Checked;
using numtext::Cos;
using numtext::Fault;
using numtext::Floor;
using numtext::Pow;
using numtext::Sin;
using numtext::Sqrt;
using numtext::Tan;

namespace {

// Degrees to radians and the thickness, contact and overlap terms use this
// rounded pi; the span number and span length use kPiSpan.
constexpr double kPi = 3.14159;
// Used as the half pitch in module units in the tooth thickness, St = Mt (pi/2 + 2 Xt tan Alphat).
constexpr double kHalfPi = 1.570795;  // kPi / 2
constexpr double kPiSpan = 3.1415926;

// Stores a computed value when it is sound; a failed value leaves the slot as
// it was and hands its fault to the caller.
bool Store(std::optional<double>& slot, Checked v, Fault& fault) {
  // The fault is written only on failure, so a caller's `Fault` stays `None` after successes.
  if (!v.ok()) {
    fault = v.fault();
    return false;
  }
  slot = v.value();
  return true;
}

bool StoreParsed(std::optional<double>& slot, std::string_view text, Fault& fault) {
  return Store(slot, numtext::LeadingNumber(text), fault);
}

bool StoreDegrees(std::optional<double>& slot, std::string_view text, Fault& fault) {
  // For example, 20 degrees becomes 20 × 3.14159 / 180 ≈ 0.349066 radians.
  return Store(slot, (numtext::LeadingNumber(text) * kPi) / 180.0, fault);
}

}  // namespace

// Uses acos x = atan(-x / sqrt(1 - x²)) + pi/2, with 2 atan(1) giving pi/2: x = 0 gives pi/2, and
// x = 0.5 gives -pi/6 + pi/2 = pi/3.
Checked ArcCos(Checked x) {
  // At |x| = 1 the root is zero and the quotient divides by it; beyond, the
  // root of a negative fails.
  return Atan(-x / Sqrt((-x) * x + 1.0)) + Checked(2.0) * Atan(1.0);
}

Checked Involute(Checked x) { return Tan(x) - x; }

// Uses the same kPi as the degree input, so an entered angle shows back as entered, apart from
// rounding of the double arithmetic.
double ToDegrees(double radians) { return (radians * 180.0) / kPi; }

StepResult CalcTransverse(GearState& s, const GearInputTexts& t) {
  return CalcTransverse(s, t.Mn, t.Alpha, t.Beta, t.Z1, t.Z2, t.Han, t.Cn, t.B);
}

StepResult CalcTransverse(GearState& s, std::string_view MnText, std::string_view AlphaText,
                          std::string_view BetaText, std::string_view Z1Text,
                          std::string_view Z2Text, std::string_view HanText,
                          std::string_view CnText, std::string_view BText) {
  Fault f = Fault::None;
  const auto fail = [&f] { return StepResult{f}; };

  // Inputs are stored one by one; a failure keeps the earlier ones new and the later ones old.
  if (!StoreParsed(s.Mn, MnText, f)) return fail();
  if (!StoreDegrees(s.Alpha, AlphaText, f)) return fail();
  if (!StoreDegrees(s.Beta, BetaText, f)) return fail();
  if (!StoreParsed(s.Z1, Z1Text, f)) return fail();
  if (!StoreParsed(s.Z2, Z2Text, f)) return fail();
  if (!StoreParsed(s.Han, HanText, f)) return fail();
  if (!StoreParsed(s.Cn, CnText, f)) return fail();
  if (!StoreParsed(s.B, BText, f)) return fail();

  const Checked Mn = *s.Mn, Alpha = *s.Alpha, Beta = *s.Beta, Z1 = *s.Z1;
  const Checked Han = *s.Han, Cn = *s.Cn;

  // Mt = Mn / cos Beta; with the defaults, 1 / cos 23° ≈ 1.0864.
  if (!Store(s.Mt, Mn / Cos(Beta), f)) return fail();
  if (!Store(s.Alphat, Atan(Tan(Alpha) / Cos(Beta)), f)) return fail();
  if (!Store(s.Hat, Han * Cos(Beta), f)) return fail();
  if (!Store(s.Ct, Cn * Cos(Beta), f)) return fail();
  const Checked Hat = *s.Hat, Alphat = *s.Alphat;

  // With the defaults, Hat ≈ 0.9205 and Alphat ≈ 21.57°, so Ztmin = 2 × 0.9205 / 0.1352 ≈ 13.62.
  if (!Store(s.Ztmin, (Checked(2.0) * Hat) / Pow(Sin(Alphat), 2.0), f)) return fail();
  const Checked Ztmin = *s.Ztmin;

  // Continuing the defaults: 0.9205 × (13.62 - 10) / 13.62 ≈ 0.245; Xtmin goes negative once Z1
  // exceeds Ztmin.
  if (!Store(s.Xtmin, (Hat * (Ztmin - Z1)) / Ztmin, f)) return fail();
  // The proposal: gear 1 gets the minimum shift, gear 2 its negative.
  s.Xn1 = *s.Xtmin;
  // Opposite shifts sum to zero, so the standard centre distance A0 holds.
  s.Xn2 = -*s.Xtmin;
  return {};
}

StepResult CalcGeometry(GearState& s) {
  // Han and Cn are not needed here; their transverse forms Hat and Ct are checked instead.
  if (!s.Mn || !s.Alpha || !s.Beta || !s.Z1 || !s.Z2 || !s.B || !s.Mt || !s.Alphat || !s.Hat ||
      !s.Ct || !s.Xn1 || !s.Xn2) {
    return {Fault::InvalidArgument};
  }
  const Checked Mn = *s.Mn, Alpha = *s.Alpha, Beta = *s.Beta, Z1 = *s.Z1, Z2 = *s.Z2, B = *s.B;
  const Checked Mt = *s.Mt, Alphat = *s.Alphat, Hat = *s.Hat, Ct = *s.Ct;
  const Checked Xn1 = *s.Xn1, Xn2 = *s.Xn2;

  Fault f = Fault::None;
  const auto fail = [&f] { return StepResult{f}; };
  // The value just stored, for use in the later formulas.
  const auto v = [](const std::optional<double>& slot) { return Checked(*slot); };

  if (!Store(s.Xt1, Xn1 * Cos(Beta), f)) return fail();
  if (!Store(s.Xt2, Xn2 * Cos(Beta), f)) return fail();
  const Checked Xt1 = v(s.Xt1), Xt2 = v(s.Xt2);

  if (!Store(s.D1, Mt * Z1, f)) return fail();
  if (!Store(s.D2, Mt * Z2, f)) return fail();
  const Checked D1 = v(s.D1), D2 = v(s.D2);

  if (!Store(s.A0, (D1 + D2) * 0.5, f)) return fail();

  if (!Store(s.Da1, Mt * (Z1 + Checked(2.0) * (Hat + Xt1)), f)) return fail();
  if (!Store(s.Da2, Mt * (Z2 + Checked(2.0) * (Hat + Xt2)), f)) return fail();
  const Checked Da1 = v(s.Da1), Da2 = v(s.Da2);

  if (!Store(s.Df1, Mt * (Z1 - Checked(2.0) * ((Hat + Ct) - Xt1)), f)) return fail();
  if (!Store(s.Df2, Mt * (Z2 - Checked(2.0) * ((Hat + Ct) - Xt2)), f)) return fail();

  if (!Store(s.St1, Mt * (kHalfPi + (Checked(2.0) * Xt1) * Tan(Alphat)), f)) return fail();
  if (!Store(s.St2, Mt * (kHalfPi + (Checked(2.0) * Xt2) * Tan(Alphat)), f)) return fail();
  const Checked St1 = v(s.St1), St2 = v(s.St2);

  if (!Store(s.Do1, D1 * Cos(Alphat), f)) return fail();
  if (!Store(s.Do2, D2 * Cos(Alphat), f)) return fail();
  const Checked Do1 = v(s.Do1), Do2 = v(s.Do2);

  // A tip circle at or inside its base circle has no pressure angle.
  if (!Store(s.Alphate1, ArcCos(Do1 / Da1), f)) return fail();
  if (!Store(s.Alphate2, ArcCos(Do2 / Da2), f)) return fail();
  const Checked Alphate1 = v(s.Alphate1), Alphate2 = v(s.Alphate2);

  if (!Store(s.Ste1, ((St1 * Da1) / D1) - Da1 * (Involute(Alphate1) - Involute(Alphat)), f))
    return fail();
  if (!Store(s.Ste2, ((St2 * Da2) / D2) - Da2 * (Involute(Alphate2) - Involute(Alphat)), f))
    return fail();

  // Overlap ratio B sin Beta / (pi Mn).
  if (!Store(s.EpsBeta, ((B * Sin(Beta)) / kPi) / Mn, f)) return fail();

  // Each term is the base radius times (tan of tip pressure angle - tan Alphat), one gear's share
  // of the line of action.
  if (!Store(s.Ea1, (Do1 / 2.0) * (Tan(Alphate1) - Tan(Alphat)), f)) return fail();
  if (!Store(s.Ea2, (Do2 / 2.0) * (Tan(Alphate2) - Tan(Alphat)), f)) return fail();

  // Dividing by the transverse base pitch pi Mt cos Alphat turns the length of action into the
  // contact ratio.
  if (!Store(s.EpsAlpha, (v(s.Ea1) + v(s.Ea2)) / ((Checked(kPi) * Mt) * Cos(Alphat)), f))
    return fail();
  if (!Store(s.Epshilon, v(s.EpsAlpha) + v(s.EpsBeta), f)) return fail();

  // Span measurement, in the normal section.
  if (!Store(s.Z1p, (Z1 * Involute(Alphat)) / Involute(Alpha), f)) return fail();
  if (!Store(s.Z2p, (Z2 * Involute(Alphat)) / Involute(Alpha), f)) return fail();
  const Checked Z1p = v(s.Z1p), Z2p = v(s.Z2p);

  // k = Alpha Zp / pi + 0.5 + 2 Xn / (pi tan Alpha), rounded half up.
  const auto span_number = [&](Checked Zp, Checked Xn) {
    // Adding 0.5 before `Floor` rounds half up: a value of 2.5 becomes floor(3.0) = 3.
    return Floor((((Alpha / kPiSpan) * Zp + 0.5) + ((Checked(2.0) * Xn) / kPiSpan) / Tan(Alpha)) +
                 0.5);
  };
  if (!Store(s.K1, span_number(Z1p, Xn1), f)) return fail();
  if (!Store(s.K2, span_number(Z2p, Xn2), f)) return fail();

  // W = m cos(Alpha) [pi (K - 0.5) + Zp inv(Alpha)] + 2 Xn m sin(Alpha)
  const auto span_length = [&](Checked K, Checked Zp, Checked Xn) {
    // Mn cos Alpha times 2 Xn tan Alpha gives the formula's 2 Xn m sin Alpha term.
    return (Mn * Cos(Alpha)) * ((Checked(kPiSpan) * (K - 0.5) + Zp * Involute(Alpha)) +
                                (Checked(2.0) * Xn) * Tan(Alpha));
  };
  if (!Store(s.Wkn1, span_length(v(s.K1), Z1p, Xn1), f)) return fail();
  if (!Store(s.Wkn2, span_length(v(s.K2), Z2p, Xn2), f)) return fail();
  return {};
}

void ForgetGeometry(GearState& s) {
  // Every geometry slot `CalcGeometry` can store is reset; inputs and items 1 to 7 keep their
  // values for the next compute.
  for (std::optional<double>* value :
       {&s.Xt1, &s.Xt2, &s.D1, &s.D2, &s.A0, &s.Da1, &s.Da2, &s.Df1, &s.Df2, &s.St1, &s.St2,
        &s.Do1, &s.Do2, &s.Alphate1, &s.Alphate2, &s.Ste1, &s.Ste2, &s.Ea1, &s.Ea2, &s.EpsAlpha,
        &s.EpsBeta, &s.Epshilon, &s.Z1p, &s.Z2p, &s.K1, &s.K2, &s.Wkn1, &s.Wkn2})
    value->reset();
}

StepResult StoreXn1(GearState& s, std::string_view text) {
  Fault f = Fault::None;
  // On a failed parse the coefficient keeps its previous value, and only the fault is returned.
  StoreParsed(s.Xn1, text, f);
  return {f};
}

StepResult StoreXn2(GearState& s, std::string_view text) {
  Fault f = Fault::None;
  StoreParsed(s.Xn2, text, f);
  return {f};
}

}  // namespace mirrow
