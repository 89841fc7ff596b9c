/*
 * Computes the chain drive sheet's derived values from the texts its boxes hold. Each function
 * reads the leading number of each text and carries the arithmetic through numtext's Checked
 * values, so a fault anywhere in a formula comes back in the Outcome instead of a number. Doubles
 * that go back into boxes become text through BoxText, always with the full stop. Most results
 * come in pairs: a function returning the double and a wrapper returning its box text. No state is
 * kept between calls; later steps read texts that earlier steps filled, such as the z2 that
 * LinkCount reads.
 */
#include "corvane/chain_drive.h"

#include <cstdint>

#include "numtext/checked.h"

namespace corvane {

using numtext::Checked;
using numtext::LeadingNumber;
using numtext::NumberLocale;

namespace {

// Two pi as the link-count and centre-distance formulas of the chain method
// use it (twice 3.1415926).
constexpr double kTwoPi = 6.2831852;
// z1 × n1 × p / 60000 turns teeth × r/min × mm into m/s.
constexpr double kSpeedDivisor = 60000.0;


// Saves spelling out Outcome<T>::Fail at each early return below.
template <class T>
Outcome<T> Fail(Fault f) {
  return Outcome<T>::Fail(f);
}

// A double result for a box that is read back: full stop whatever the locale.
Outcome<std::string> BoxText(Checked x) {
  // A fault carried through the Checked arithmetic passes on unchanged; only a valid value is
  // turned into text.
  if (!x.ok()) return Fail<std::string>(x.fault());
  return {numtext::GeneralNumberText(x.value(), NumberLocale::FullStop())};
}
// Lets the text wrappers take the Outcome of a value function directly, passing its fault on or
// formatting its value.
Outcome<std::string> BoxText(const Outcome<double>& x) {
  if (!x.ok()) return Fail<std::string>(x.fault);
  return BoxText(Checked(x.value));
}

SpeedBand BandOf(double v, double low, double high) {
  if (v > high) return SpeedBand::High;
  if (v >= low) return SpeedBand::Middle;
  return SpeedBand::Low;
}

// Whether the number a text begins with is negative: its first character
// after blanks is a minus sign.  For texts whose number lies beyond the
// double range, where no value tells the sign.
bool NegativeLeadingNumber(std::string_view text) {
  // Only space, tab and newline count as blanks; a first character such as '+' or a letter gives
  // false.
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    return c == '-';
  }
  return false;
}

// Chain speed in m/s, rounded to single.
Outcome<float> SingleChainSpeed(Checked n1, Checked z1, Checked pitch) {
  // Example: n1 960, z1 21, p 15.875 gives 960 × 21 × 15.875 / 60000 = 5.334 m/s, then rounded to
  // float.
  return numtext::ToSingle(n1 * z1 * pitch / kSpeedDivisor);
}

}  // namespace

// ------------------------------------------------------------ speed band --

std::string_view SpeedAdviceText(SpeedBand band) {
  switch (band) {
    case SpeedBand::Low: return "(v=0.6～3m/s)";
    case SpeedBand::Middle: return "(v=3～8m/s)";
    case SpeedBand::High: return "(v>8m/s)";
  }
  // Reached only for a value outside the three named bands; the caller then gets an empty view.
  return {};
}

std::string_view ToothAdviceText(SpeedBand band) {
  switch (band) {
    case SpeedBand::Low: return "(z1≥15～17)";
    case SpeedBand::Middle: return "(z1≥19～21)";
    case SpeedBand::High: return "(z1>23～25)";
  }
  return {};
}

// Example: "5" lies in [3, 8], so Middle, with the 3 to 8 m/s advice and the 19 to 21 tooth
// advice.
Outcome<BandAdvice> SpeedBandOf(std::string_view veText) {
  const auto ve = numtext::ParseLeadingNumber(veText);
  if (!ve.ok()) return Fail<BandAdvice>(ve.fault);
  const SpeedBand band = BandOf(ve.value, 3.0, 8.0);
  return {BandAdvice{band, SpeedAdviceText(band), ToothAdviceText(band)}};
}

BandAdvice AssumedSpeedBand(std::string_view veText) {
  const auto advice = SpeedBandOf(veText);
  if (advice.ok()) return advice.value;
  // When parsing fails, the sign decides: a text whose first non-blank character is a minus gets
  // Low, every other failing text gets High.
  const SpeedBand band = NegativeLeadingNumber(veText) ? SpeedBand::Low : SpeedBand::High;
  return {band, SpeedAdviceText(band), ToothAdviceText(band)};
}

// ------------------------------------------------------ ratio and teeth --

Outcome<std::optional<RatioFill>> CompleteRatio(std::string_view n1Text, std::string_view n2Text,
                                                std::string_view iText) {
  using Fill = std::optional<RatioFill>;
  // Only a text without any character counts as empty here; a blank is a
  // given value (of 0).
  RatioField field;
  Checked value;
  // Exactly one of the three may be empty. Example: n1 "960", n2 "320", i empty gives I = 960 /
  // 320 = 3.
  if (iText.empty() && !n2Text.empty() && !n1Text.empty()) {
    field = RatioField::I;
    value = LeadingNumber(n1Text) / LeadingNumber(n2Text);
  } else if (!iText.empty() && !n2Text.empty() && n1Text.empty()) {
    field = RatioField::N1;
    value = LeadingNumber(iText) * LeadingNumber(n2Text);
  } else if (!iText.empty() && n2Text.empty() && !n1Text.empty()) {
    field = RatioField::N2;
    value = LeadingNumber(n1Text) / LeadingNumber(iText);
  } else {
    // Two or more empty boxes, or all three given, mean nothing to fill; this is a successful
    // empty result, not a fault.
    return {Fill{}};
  }
  const auto text = BoxText(value);
  if (!text.ok()) return Fail<Fill>(text.fault);
  // The caller gets the box to fill, its text and the double behind that text.
  return {Fill{RatioFill{field, text.value, value.value()}}};
}

Outcome<std::string> DrivenTeeth(std::string_view iText, std::string_view z1Text) {
  // z2 = i × z1, narrowed to a 16-bit integer; a fault of the product or the narrowing passes on.
  // Example: i 3, z1 21 gives "63".
  const auto z2 = numtext::ToInt16(LeadingNumber(iText) * LeadingNumber(z1Text));
  if (!z2.ok()) return Fail<std::string>(z2.fault);
  return {std::to_string(z2.value)};
}

// ------------------------------------------------------------ link count --

bool HasCentreDistance(std::string_view aText) {
  const auto a = numtext::ParseLeadingNumber(aText);
  // False only when the leading number parses to exactly 0; a text that does not parse counts as
  // holding a distance.
  return !(a.ok() && a.value == 0.0);
}

Outcome<std::string> LinkCount(std::string_view z1Text, std::string_view z2Text,
                               std::string_view aText) {
  const Checked z1 = LeadingNumber(z1Text), z2 = LeadingNumber(z2Text), a = LeadingNumber(aText);
  // The classical count 2A + (z1 + z2)/2 + ((z2 - z1)/2pi)^2 / A, raised by
  // one before it is cut to a whole number and made even, so that the result
  // is the smallest even count strictly above the classical one.
  const Checked x =
      numtext::Pow((z2 - z1) / kTwoPi, 2.0) / a + (((z2 + z1) / 2.0 + 1.0) + 2.0 * a);
  const auto whole = numtext::ToInt32(numtext::Floor(x));
  if (!whole.ok()) return Fail<std::string>(whole.fault);
  // An odd count goes up by one. This is done in 64 bits so that INT32_MAX + 1 is still
  // representable and the next line can reject it with Overflow.
  const std::int64_t links = whole.value % 2 == 0 ? whole.value : std::int64_t{whole.value} + 1;
  if (links > INT32_MAX) return Fail<std::string>(Fault::Overflow);
  return BoxText(Checked(static_cast<double>(links)));
}

// ---------------------------------------------------------- design power --

Outcome<double> DesignPowerValue(std::string_view kaText, std::string_view pText,
                                 std::string_view kmText, std::string_view kzText) {
  // Pc = ka × P / (Km × Kz). Example: ka 1.2, P 7.5, Km 1, Kz 1.11 gives 9 / 1.11 ≈ 8.108 kW.
  return numtext::ToDouble(LeadingNumber(kaText) * LeadingNumber(pText) /
                           (LeadingNumber(kmText) * LeadingNumber(kzText)));
}

Outcome<std::string> DesignPower(std::string_view kaText, std::string_view pText,
                                 std::string_view kmText, std::string_view kzText) {
  return BoxText(DesignPowerValue(kaText, pText, kmText, kzText));
}

std::string_view LoadKindCaption(LoadKind kind) {
  switch (kind) {
    case LoadKind::Smooth: return "平稳载荷";
    case LoadKind::ModerateShock: return "中等冲击";
    case LoadKind::HeavyShock: return "严重冲击";
  }
  return {};
}

std::string_view ServiceFactorRange(LoadKind kind) {
  switch (kind) {
    case LoadKind::Smooth: return "(1.0～1.2)";
    case LoadKind::ModerateShock: return "(1.2～1.4)";
    case LoadKind::HeavyShock: return "(1.4～1.7)";
  }
  return {};
}

// ------------------------------------------------ actual centre distance --

Outcome<std::string> ActualCentreDistance(std::string_view pitchText, std::string_view lpText,
                                          std::string_view z1Text, std::string_view z2Text) {
  const Checked pitch = LeadingNumber(pitchText), lp = LeadingNumber(lpText);
  const Checked z1 = LeadingNumber(z1Text), z2 = LeadingNumber(z2Text);
  // d is the link count less the mean tooth count; the formula is a = p/4 × (d + √(d² − 8((z2 −
  // z1)/2π)²)).
  const Checked d = lp - (z2 + z1) / 2.0;
  const Checked t = numtext::Pow(d, 2.0) - 8.0 * numtext::Pow((z2 - z1) / kTwoPi, 2.0);
  // The added millimetre before the cut rounds the classical distance up.
  const auto a = numtext::ToInt32(numtext::Floor((d + numtext::Sqrt(t)) * pitch / 4.0 + 1.0));
  if (!a.ok()) return Fail<std::string>(a.fault);
  return BoxText(Checked(static_cast<double>(a.value)));
}

// ----------------------------------------------------- chain speed check --

Outcome<SpeedCheck> CheckChainSpeed(SpeedBand assumed, std::string_view n1Text,
                                    std::string_view z1Text, std::string_view pitchText,
                                    const NumberLocale& loc) {
  // The speed is rounded to float before banding, so the band bounds are float too. The message
  // number uses the caller's locale, unlike the full-stop box texts.
  const auto v = SingleChainSpeed(LeadingNumber(n1Text), LeadingNumber(z1Text), LeadingNumber(pitchText));
  if (!v.ok()) return Fail<SpeedCheck>(v.fault);
  SpeedCheck check;
  check.speed = v.value;
  check.band = BandOf(v.value, 3.0f, 8.0f);
  // A mismatch with the band assumed in step two selects the message asking for v and z1 to be
  // chosen again.
  check.matches = check.band == assumed;
  check.message = "结果为" + numtext::GeneralNumberText(v.value, loc) +
                  (check.matches ? "m/s与原假设相符" : "m/s与原假不相符应重新选择链速V和齿数z1");
  return {check};
}

Outcome<bool> StaticCheckAvailable(std::string_view veText) {
  const auto ve = numtext::ParseLeadingNumber(veText);
  if (!ve.ok()) return Fail<bool>(ve.fault);
  // The static check applies only below 3 m/s, the Low band of BandOf.
  return {ve.value < 3.0};
}

bool StaticCheckOpens(std::string_view veText) {
  const auto open = StaticCheckAvailable(veText);
  // On a parse failure this follows AssumedSpeedBand: only a negative leading number, which that
  // function puts in Low, opens the check.
  return open.ok() ? open.value : NegativeLeadingNumber(veText);
}

// ------------------------------------------- working tension, shaft load --

Outcome<double> WorkingTensionValue(std::string_view pText, std::string_view n1Text,
                                    std::string_view z1Text, std::string_view pitchText) {
  const Checked power = LeadingNumber(pText), n1 = LeadingNumber(n1Text);
  const Checked z1 = LeadingNumber(z1Text), pitch = LeadingNumber(pitchText);
  // F1 = 1000 P / v, with v recomputed in double rather than the float of the speed check.
  // Example: P 7.5, v 5.334 gives about 1406 N.
  return numtext::ToDouble(power * 1000.0 / (z1 * n1 * pitch / kSpeedDivisor));
}

Outcome<std::string> WorkingTension(std::string_view pText, std::string_view n1Text,
                                    std::string_view z1Text, std::string_view pitchText) {
  return BoxText(WorkingTensionValue(pText, n1Text, z1Text, pitchText));
}

Outcome<double> ShaftLoadValue(std::string_view kaText, std::string_view f1Text) {
  // Fq = 1.2 × ka × F1. Example: ka 1.2, F1 1406 gives about 2024.6 N.
  return numtext::ToDouble(LeadingNumber(kaText) * 1.2 * LeadingNumber(f1Text));
}

Outcome<std::string> ShaftLoad(std::string_view kaText, std::string_view f1Text) {
  return BoxText(ShaftLoadValue(kaText, f1Text));
}

// ----------------------------------------------------------- lubrication --

std::string_view LubricationCaption(LubricationMethod method) {
  switch (method) {
    case LubricationMethod::I: return "Ⅰ";
    case LubricationMethod::II: return "Ⅱ";
    case LubricationMethod::III: return "Ⅲ";
    case LubricationMethod::IV: return "Ⅳ";
  }
  return {};
}

std::string_view LubricationText(LubricationMethod method) {
  switch (method) {
    case LubricationMethod::I: return "人工定期润滑";
    case LubricationMethod::II: return "滴油润滑";
    case LubricationMethod::III: return "油浴或飞溅润滑";
    case LubricationMethod::IV: return "压力喷油润滑";
  }
  return {};
}

// ------------------------------------------------------- static strength --

std::optional<std::string> SagFactorText(std::string_view thetaText) {
  // Tabulated angles only, matched as typed: no interpolation, and "20.0" or
  // " 20" are not 20.
  struct Row {
    std::string_view angle, factor;
  };
  static constexpr Row kRows[] = {{"0", "6.0"},  {"20", "5.9"}, {"40", "5.2"},
                                  {"60", "3.6"}, {"80", "1.6"}, {"90", "1.0"}};
  // The table is searched in order and the first exact text match wins; any other angle gives
  // nullopt, leaving Kf for the user to type.
  for (const Row& row : kRows)
    if (thetaText == row.angle) return std::string(row.factor);
  return std::nullopt;
}

Outcome<StaticVerdict> StaticSafety(std::string_view n1Text, std::string_view z1Text,
                                    std::string_view pitchText, std::string_view qLoadText,
                                    std::string_view kaText, std::string_view pText,
                                    std::string_view kfText, std::string_view qMassText,
                                    std::string_view aText, std::string_view zpText,
                                    std::string_view sText) {
  // The same float-rounded speed as the speed check, widened back to double in the denominator
  // below.
  const auto v = SingleChainSpeed(LeadingNumber(n1Text), LeadingNumber(z1Text), LeadingNumber(pitchText));
  if (!v.ok()) return Fail<StaticVerdict>(v.fault);

  const Checked zp = LeadingNumber(zpText), load = LeadingNumber(qLoadText);
  const Checked ka = LeadingNumber(kaText), power = LeadingNumber(pText);
  const Checked mass = LeadingNumber(qMassText), kf = LeadingNumber(kfText), a = LeadingNumber(aText);
  // Service-factor-weighted tension plus the sag term; a in millimetres.
  const auto safety = numtext::ToSingle(
      zp * load / (ka * 1000.0 * power / static_cast<double>(v.value) + mass * kf * a * 9.8));
  if (!safety.ok()) return Fail<StaticVerdict>(safety.fault);

  // The required factor s is rounded to float like the computed one, so both are compared at the
  // same precision.
  const auto required = numtext::ToSingle(LeadingNumber(sText));
  if (!required.ok()) return Fail<StaticVerdict>(required.fault);

  StaticVerdict result;
  result.safety = safety.value;
  // Equality counts as satisfied: the check fails only when the required s exceeds the computed
  // safety.
  result.satisfied = !(required.value > safety.value);
  result.verdict = result.satisfied ? kStaticSafetySatisfied : kStaticSafetyNotSatisfied;
  return {result};
}

}  // namespace corvane
