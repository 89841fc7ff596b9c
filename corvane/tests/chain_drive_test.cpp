/*
 * Exercises the chain drive core, whose step functions take box texts and return an Outcome
 * carrying either a result text or a Fault. The worked example feeds each result text into the
 * next step exactly as it comes back. The other tests pin down the speed band limits, how one
 * empty ratio field is completed, the rounding rules for teeth, link count and centre distance,
 * single-precision banding of the chain speed, the exact-text sag factor lookup, the static safety
 * comparison, the option captions, and the Fault reported for each failing input.
 */
#include "corvane/chain_drive.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace corvane {
namespace {

using numtext::NumberLocale;

// Comma as the decimal separator, as the "5,389563" in the speed check message shows.
const NumberLocale kComma{",", "."};

// A number text beyond the double range that the numeric key filter lets
// through (digits only).
const std::string kHugeDigits(400, '9');

// ----------------------------------------------------------------------------
// The design of a 7.5 kW drive at 970 r/min to 330 r/min, step by step, each
// result text fed into the next step exactly as the window passes it on.
TEST(ChainDriveDesign, WorkedExampleThroughAllSteps) {
  // With only i empty, i = 970/330 is written to 15 significant digits.
  const auto ratio = CompleteRatio("970", "330", "");
  ASSERT_TRUE(ratio.ok());
  ASSERT_TRUE(ratio.value.has_value());
  EXPECT_EQ(ratio.value->field, RatioField::I);
  const std::string i = ratio.value->text;
  EXPECT_EQ(i, "2.93939393939394");

  // Bands: below 3 low, 3 to 8 inclusive middle, above 8 high.
  const auto band = SpeedBandOf("5");
  ASSERT_TRUE(band.ok());
  EXPECT_EQ(band.value.band, SpeedBand::Middle);
  EXPECT_EQ(band.value.speedAdvice, "(v=3～8m/s)");
  EXPECT_EQ(band.value.toothAdvice, "(z1≥19～21)");

  // 2.93939393939394 × 21 = 61.727…, rounded to 62.
  const auto z2 = DrivenTeeth(i, "21");
  ASSERT_TRUE(z2.ok());
  EXPECT_EQ(z2.value, "62");

  // Classical count 2·40 + (21+62)/2 + ((62−21)/2π)²/40 ≈ 122.56; the smallest even count above it
  // is 124.
  const auto lp = LinkCount("21", z2.value, "40");
  ASSERT_TRUE(lp.ok());
  EXPECT_EQ(lp.value, "124");

  // Argument order is ka, P, Km, Kz, giving Pc = 1·7.5/(1·1.11).
  const auto pc = DesignPower("1", "7.5", "1", "1.11");
  ASSERT_TRUE(pc.ok());
  EXPECT_EQ(pc.value, "6.75675675675676");

  // (124 − 41.5) + √(82.5² − 8·6.525²) ≈ 162.9, times 15.875/4 ≈ 646.6 mm, raised to the next
  // millimetre, 647.
  const auto a = ActualCentreDistance("15.875", lp.value, "21", z2.value);
  ASSERT_TRUE(a.ok());
  EXPECT_EQ(a.value, "647");

  // v = 970·21·15.875/60000 = 5.3895625 m/s, which lies in the assumed middle band; the message
  // prints it as a single.
  const auto check =
      CheckChainSpeed(band.value.band, "970", "21", "15.875", NumberLocale::FullStop());
  ASSERT_TRUE(check.ok());
  EXPECT_TRUE(check.value.matches);
  EXPECT_EQ(check.value.message, "结果为5.389563m/s与原假设相符");

  // F1 = 1000·P/v = 7500/5.3895625 N.
  const auto f1 = WorkingTension("7.5", "970", "21", "15.875");
  ASSERT_TRUE(f1.ok());
  EXPECT_EQ(f1.value, "1391.57862999084");

  // With ka = 1 the shaft load comes out as 1.2 × F1.
  const auto fq = ShaftLoad("1", f1.value);
  ASSERT_TRUE(fq.ok());
  EXPECT_EQ(fq.value, "1669.89435598901");

  // Step nine, with one strand of a 10A chain (Q 21800 N, q taken as 1 kg/m)
  // on a line of centres inclined by 20 degrees.  The centre distance enters
  // in millimetres, which makes S small.
  const auto kf = SagFactorText("20");
  ASSERT_TRUE(kf.has_value());
  EXPECT_EQ(*kf, "5.9");
  const auto verdict =
      StaticSafety("970", "21", "15.875", "21800", "1", "7.5", *kf, "1", a.value, "1", "4");
  ASSERT_TRUE(verdict.ok());
  // 0.5618 falls far below the required 4.
  EXPECT_NEAR(verdict.value.safety, 0.5618, 0.00005);
  EXPECT_FALSE(verdict.value.satisfied);
  EXPECT_EQ(verdict.value.verdict, "静强度安全系数不满足要求");
}

// Box texts are read back with the full stop, so they keep it under a comma
// locale; the speed check message is only read by the user and follows it.
TEST(ChainDriveDesign, BoxTextsKeepTheFullStopUnderACommaLocale) {
  // These functions take no locale, so the result is the same under any user locale.
  EXPECT_EQ(CompleteRatio("970", "330", "").value->text, "2.93939393939394");
  EXPECT_EQ(DesignPower("1", "7.5", "1", "1.11").value, "6.75675675675676");
  EXPECT_EQ(WorkingTension("7.5", "970", "21", "15.875").value, "1391.57862999084");
  EXPECT_EQ(ShaftLoad("1", "1391.57862999084").value, "1669.89435598901");
  // The same 5.3895625 m/s, now written with the comma.
  EXPECT_EQ(CheckChainSpeed(SpeedBand::Middle, "970", "21", "15.875", kComma).value.message,
            "结果为5,389563m/s与原假设相符");
}

// ----------------------------------------------------------------------------
TEST(SpeedBandOf, LimitsAreInclusiveForTheMiddleBand) {
  struct Case {
    const char* ve;
    SpeedBand band;
    bool staticCheck;
  };
  // An empty estimate reads as 0 and so falls in the low band. The static check is open exactly
  // where the band is low.
  const Case cases[] = {
      {"3", SpeedBand::Middle, false},    {"8", SpeedBand::Middle, false},
      {"8.01", SpeedBand::High, false},   {"2.99", SpeedBand::Low, true},
      {"", SpeedBand::Low, true},         {"0.6", SpeedBand::Low, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ve);
    const auto band = SpeedBandOf(c.ve);
    ASSERT_TRUE(band.ok());
    EXPECT_EQ(band.value.band, c.band);
    const auto open = StaticCheckAvailable(c.ve);
    ASSERT_TRUE(open.ok());
    EXPECT_EQ(open.value, c.staticCheck);
  }
}

// The sheet's own estimate box can hold a number too long for a double; it
// still lies beyond every band limit.
TEST(AssumedSpeedBand, EstimatesBeyondTheDoubleRangeLieBeyondTheLimits) {
  // 320 digits lies beyond the double range. AssumedSpeedBand still places it by sign, where
  // SpeedBandOf reports Overflow for such a text.
  const std::string huge(320, '9');
  struct Case {
    std::string ve;
    SpeedBand band;
    bool staticCheck;
  };
  const Case cases[] = {
      {"5", SpeedBand::Middle, false},
      {"2.99", SpeedBand::Low, true},
      {huge, SpeedBand::High, false},
      {huge + ".5", SpeedBand::High, false},
      {" -" + huge, SpeedBand::Low, true},
      {"1e400", SpeedBand::High, false},
  };
  for (const Case& c : cases) {
    const BandAdvice advice = AssumedSpeedBand(c.ve);
    EXPECT_EQ(advice.band, c.band) << c.ve;
    EXPECT_EQ(advice.speedAdvice, SpeedAdviceText(c.band)) << c.ve;
    EXPECT_EQ(advice.toothAdvice, ToothAdviceText(c.band)) << c.ve;
    EXPECT_EQ(StaticCheckOpens(c.ve), c.staticCheck) << c.ve;
  }
}

TEST(SpeedBandOf, AdviceTextsOfTheOuterBands) {
  const auto low = SpeedBandOf("2").value;
  EXPECT_EQ(low.speedAdvice, "(v=0.6～3m/s)");
  EXPECT_EQ(low.toothAdvice, "(z1≥15～17)");
  const auto high = SpeedBandOf("9").value;
  EXPECT_EQ(high.speedAdvice, "(v>8m/s)");
  EXPECT_EQ(high.toothAdvice, "(z1>23～25)");
}

// ----------------------------------------------------------------------------
TEST(CompleteRatio, FillsOnlyTheOneEmptyField) {
  struct Case {
    const char *n1, *n2, *i;
    std::optional<RatioField> field;
    const char* text;
  };
  // 1450/2 = 725 and 500·3 = 1500. A ratio is completed only when exactly one field is empty;
  // otherwise no field comes back.
  const Case cases[] = {
      {"1450", "", "2", RatioField::N2, "725"},
      {"", "500", "3", RatioField::N1, "1500"},
      {"970", "330", "", RatioField::I, "2.93939393939394"},
      {"970", "330", "3", std::nullopt, ""},  // all given: nothing changes
      {"970", "", "", std::nullopt, ""},      // two empty
      {"", "330", "", std::nullopt, ""},
      {"", "", "2", std::nullopt, ""},
      {"", "", "", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.n1) + "|" + c.n2 + "|" + c.i);
    const auto r = CompleteRatio(c.n1, c.n2, c.i);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.value.has_value(), c.field.has_value());
    if (c.field) {
      EXPECT_EQ(r.value->field, *c.field);
      EXPECT_EQ(r.value->text, c.text);
    }
  }
}

TEST(DrivenTeeth, RoundsHalvesToEvenWithinSixteenBits) {
  struct Case {
    const char *i, *z1, *z2;
  };
  // Halves go to the even neighbour: 47.5 → 48 and 52.5 → 52. An empty factor reads as 0.
  // 1638.35·20 = 32767 is the largest 16-bit value.
  const Case cases[] = {
      {"2.5", "19", "48"},  // 47.5
      {"2.5", "21", "52"},  // 52.5
      {"2.93939393939394", "21", "62"},
      {"", "21", "0"},
      {"3", "", "0"},
      {"1638.35", "20", "32767"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.i) + " x " + c.z1);
    const auto z2 = DrivenTeeth(c.i, c.z1);
    ASSERT_TRUE(z2.ok());
    EXPECT_EQ(z2.value, c.z2);
  }
}

// ----------------------------------------------------------------------------
// With equal sprockets the quotient term vanishes and the classical count is
// 2A + z; a fractional A gives the fractional classical values.
TEST(LinkCount, SmallestEvenCountAboveTheClassicalOne) {
  struct Case {
    const char *z1, *z2, *a;
    double classical;
    const char* lp;
  };
  // Equal sprockets: 2·40 + 19 = 99 → 100, and an exact 100 goes to 102, because the result must
  // be strictly above.
  const Case cases[] = {
      {"19", "19", "40", 99.0, "100"},
      {"20", "20", "40", 100.0, "102"},   // an exact even count is raised
      {"20", "20", "40.15", 100.3, "102"},
      {"21", "21", "40.15", 101.3, "102"},
      {"21", "62", "40", 122.56, "124"},  // with the quotient term
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.z1) + "," + c.z2 + "," + c.a);
    // The texts are read the same way the core reads them, so the classical value is checked on
    // the same numbers.
    const double z1 = numtext::ParseLeadingNumber(c.z1).value;
    const double z2 = numtext::ParseLeadingNumber(c.z2).value;
    const double a = numtext::ParseLeadingNumber(c.a).value;
    // This 2π is the same truncated constant, 6.2831852, used in the check.
    const double q = (z2 - z1) / 6.2831852;
    EXPECT_NEAR(2 * a + (z1 + z2) / 2 + q * q / a, c.classical, 0.005);
    const auto lp = LinkCount(c.z1, c.z2, c.a);
    ASSERT_TRUE(lp.ok());
    EXPECT_EQ(lp.value, c.lp);
  }
}

TEST(LinkCount, CentreDistanceCountsOnlyWhenNotZero) {
  EXPECT_FALSE(HasCentreDistance(""));
  EXPECT_FALSE(HasCentreDistance("0"));
  EXPECT_FALSE(HasCentreDistance("0.0"));
  EXPECT_TRUE(HasCentreDistance("40"));
  // Any nonzero reading counts, even one beyond the double range.
  EXPECT_TRUE(HasCentreDistance(kHugeDigits));  // then LinkCount reports the overflow
}

// With equal sprockets the classical distance is p/4 × 2D with D = Lp − z.
TEST(ActualCentreDistance, RoundsUpToTheNextMillimetre) {
  struct Case {
    const char *p, *lp, *z1, *z2;
    const char* a;
  };
  // 15.875/4 · 2·(100 − 20) = 635 exactly, raised to 636. An empty pitch gives 0, raised to 1.
  const Case cases[] = {
      {"15.875", "100", "20", "20", "636"},  // exactly 635: raised by one
      {"15.8775", "100", "20", "20", "636"},  // 635.1
      {"15.8725", "100", "20", "20", "635"},  // 634.9
      {"15.875", "124", "21", "62", "647"},
      {"", "124", "21", "62", "1"},          // no pitch yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.p) + "," + c.lp);
    const auto a = ActualCentreDistance(c.p, c.lp, c.z1, c.z2);
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.value, c.a);
  }
}

// ----------------------------------------------------------------------------
// 1000 r/min × 24 teeth × 20 mm / 60000 is exactly 8 m/s: still the middle band.
TEST(CheckChainSpeed, ExactlyEightBelongsToTheMiddleBand) {
  // The computed 8 m/s lies in the middle band, so an assumed high band does not match.
  const auto high = CheckChainSpeed(SpeedBand::High, "1000", "24", "20", NumberLocale::FullStop());
  ASSERT_TRUE(high.ok());
  EXPECT_EQ(high.value.band, SpeedBand::Middle);
  EXPECT_FALSE(high.value.matches);
  EXPECT_EQ(high.value.message, "结果为8m/s与原假不相符应重新选择链速V和齿数z1");

  const auto middle =
      CheckChainSpeed(SpeedBand::Middle, "1000", "24", "20", NumberLocale::FullStop());
  ASSERT_TRUE(middle.ok());
  EXPECT_TRUE(middle.value.matches);
  EXPECT_EQ(middle.value.message, "结果为8m/s与原假设相符");
}

// The band is taken from the speed as a single: a speed just outside the
// middle band in double precision that rounds onto a limit as a single
// (8.00000004 and 2.9999999985 m/s) belongs to the middle band.
TEST(CheckChainSpeed, BandOfTheSpeedRoundedToSingle) {
  struct Case {
    const char *n1, *z1, *p;
    SpeedBand band;
    const char* message;
  };
  // 1000·24·20.0000001/60000 = 8.00000004 and 1000·9·19.99999999/60000 = 2.9999999985; as singles
  // both land on a band limit. The last two cases stay outside.
  const Case cases[] = {
      {"1000", "24", "20.0000001", SpeedBand::Middle, "结果为8m/s与原假设相符"},
      {"1000", "9", "19.99999999", SpeedBand::Middle, "结果为3m/s与原假设相符"},
      {"1000", "24", "20.00001", SpeedBand::High, "结果为8.000004m/s与原假不相符应重新选择链速V和齿数z1"},
      {"1000", "9", "19.9999", SpeedBand::Low, "结果为2.999985m/s与原假不相符应重新选择链速V和齿数z1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    const auto r = CheckChainSpeed(SpeedBand::Middle, c.n1, c.z1, c.p, NumberLocale::FullStop());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value.band, c.band);
    EXPECT_EQ(r.value.message, c.message);
  }
}

TEST(CheckChainSpeed, EmptySpeedIsZeroInTheLowBand) {
  // An empty n1 gives v = 0, which is still reported in the low band and matches it.
  const auto r = CheckChainSpeed(SpeedBand::Low, "", "21", "15.875", NumberLocale::FullStop());
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.value.matches);
  EXPECT_EQ(r.value.message, "结果为0m/s与原假设相符");
}

// ----------------------------------------------------------------------------
TEST(SagFactorText, MatchesTheTabulatedAnglesTextForText) {
  const std::pair<const char*, const char*> tabulated[] = {
      {"0", "6.0"}, {"20", "5.9"}, {"40", "5.2"}, {"60", "3.6"}, {"80", "1.6"}, {"90", "1.0"}};
  for (const auto& [angle, factor] : tabulated) {
    const auto kf = SagFactorText(angle);
    ASSERT_TRUE(kf.has_value()) << angle;
    EXPECT_EQ(*kf, factor);
  }
  // The lookup is by exact text, so any variant of a tabulated angle, or an angle not in the
  // table, gives nothing.
  for (const char* other : {"20.0", "30", "", " 20", "20 ", "020", "20°"})
    EXPECT_FALSE(SagFactorText(other).has_value()) << '"' << other << '"';
}

// ----------------------------------------------------------------------------
class StaticSafetyTest : public ::testing::Test {
 protected:
  // The worked example; only the required factor s varies.
  static Outcome<StaticVerdict> Check(const std::string& s) {
    // The worked example's static check with a = 647, whose safety is 0.5618.
    return StaticSafety("970", "21", "15.875", "21800", "1", "7.5", "5.9", "1", "647", "1", s);
  }
};

// The shortest text that reads back as the single (up to nine digits).
std::string RoundTripText(float x) {
  char buf[32];
  // std::to_chars on a float without a precision writes the shortest text that reads back to the
  // same float.
  const auto end = std::to_chars(buf, buf + sizeof buf, x).ptr;
  return std::string(buf, end);
}

TEST_F(StaticSafetyTest, RequiredFactorEqualToSIsSatisfied) {
  const float safety = Check("4").value.safety;

  // A required factor equal to S as a single passes, so the comparison accepts equality; the next
  // float above fails.
  const auto same = Check(RoundTripText(safety));
  ASSERT_TRUE(same.ok());
  EXPECT_EQ(same.value.safety, safety);
  EXPECT_TRUE(same.value.satisfied);
  EXPECT_EQ(same.value.verdict, "静强度安全系数满足要求");

  const auto higher = Check(RoundTripText(std::nextafter(safety, 1.0f)));
  ASSERT_TRUE(higher.ok());
  EXPECT_FALSE(higher.value.satisfied);
}

TEST_F(StaticSafetyTest, EmptyRequiredFactorIsSatisfied) {
  // An empty s reads as 0, which any safety meets.
  const auto r = Check("");
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(r.value.satisfied);
}

// ----------------------------------------------------------------------------
TEST(OptionTexts, LoadKindsAndLubricationMethods) {
  EXPECT_EQ(LoadKindCaption(LoadKind::Smooth), "平稳载荷");
  EXPECT_EQ(ServiceFactorRange(LoadKind::Smooth), "(1.0～1.2)");
  EXPECT_EQ(LoadKindCaption(LoadKind::ModerateShock), "中等冲击");
  EXPECT_EQ(ServiceFactorRange(LoadKind::ModerateShock), "(1.2～1.4)");
  EXPECT_EQ(LoadKindCaption(LoadKind::HeavyShock), "严重冲击");
  EXPECT_EQ(ServiceFactorRange(LoadKind::HeavyShock), "(1.4～1.7)");

  EXPECT_EQ(LubricationCaption(LubricationMethod::I), "Ⅰ");
  EXPECT_EQ(LubricationText(LubricationMethod::I), "人工定期润滑");
  EXPECT_EQ(LubricationCaption(LubricationMethod::II), "Ⅱ");
  EXPECT_EQ(LubricationText(LubricationMethod::II), "滴油润滑");
  EXPECT_EQ(LubricationCaption(LubricationMethod::III), "Ⅲ");
  EXPECT_EQ(LubricationText(LubricationMethod::III), "油浴或飞溅润滑");
  EXPECT_EQ(LubricationCaption(LubricationMethod::IV), "Ⅳ");
  EXPECT_EQ(LubricationText(LubricationMethod::IV), "压力喷油润滑");
}

// ----------------------------------------------------------------------------
// Every computation that cannot give a value reports the fault of its first
// failing operation, so that the window can leave its box as it was.
template <class T>
Fault FaultOf(const Outcome<T>& r) {
  return r.fault;
}

TEST(Failures, EachIsReportedWithItsFault) {
  struct Case {
    const char* what;
    std::function<Fault()> run;
    Fault expected;
  };
  // Copied into the lambdas that need it, so each runs on its own copy.
  const std::string h = kHugeDigits;
  const std::vector<Case> cases = {
      // design power
      {"Pc with Km empty", [] { return FaultOf(DesignPower("1", "7.5", "", "1.11")); },
       Fault::DivideByZero},
      {"Pc with Kz zero", [] { return FaultOf(DesignPower("1", "7.5", "1", "0")); },
       Fault::DivideByZero},
      {"Pc with ka and Km empty (0/0)", [] { return FaultOf(DesignPower("", "7.5", "", "1")); },
       Fault::Overflow},
      {"Pc: an unreadable ka decides before the zero Km",
       [h] { return FaultOf(DesignPower(h, "7.5", "", "1")); }, Fault::Overflow},
      // working tension and shaft load
      {"F1 with n1 empty", [] { return FaultOf(WorkingTension("7.5", "", "21", "15.875")); },
       Fault::DivideByZero},
      {"F1 with P and p empty (0/0)", [] { return FaultOf(WorkingTension("", "970", "21", "")); },
       Fault::Overflow},
      {"F1 beyond the double range",
       [] { return FaultOf(WorkingTension("1e306", "970", "21", "15.875")); }, Fault::Overflow},
      {"Fq beyond the double range", [] { return FaultOf(ShaftLoad("2", "1e308")); },
       Fault::Overflow},
      // static check
      {"S with z1 empty: division by v = 0",
       [] {
         return FaultOf(StaticSafety("970", "", "15.875", "21800", "1", "7.5", "5.9", "1", "647",
                                     "1", "4"));
       },
       Fault::DivideByZero},
      {"S with a zero denominator",
       [] {
         return FaultOf(StaticSafety("970", "21", "15.875", "21800", "0", "7.5", "5.9", "0", "647",
                                     "1", "4"));
       },
       Fault::DivideByZero},
      {"S beyond the single range",
       [] {
         return FaultOf(StaticSafety("970", "21", "15.875", "1e45", "1", "7.5", "5.9", "1", "647",
                                     "1", "4"));
       },
       Fault::Overflow},
      {"s beyond the single range",
       [] {
         return FaultOf(StaticSafety("970", "21", "15.875", "21800", "1", "7.5", "5.9", "1", "647",
                                     "1", "1e39"));
       },
       Fault::Overflow},
      // ratio completion
      {"i from a zero n2", [] { return FaultOf(CompleteRatio("970", "0", "")); },
       Fault::DivideByZero},
      {"i from a blank n2 (given, but 0)", [] { return FaultOf(CompleteRatio("970", " ", "")); },
       Fault::DivideByZero},
      {"i from n1 = n2 = 0", [] { return FaultOf(CompleteRatio("0", "0", "")); },
       Fault::Overflow},
      {"n2 from a zero i", [] { return FaultOf(CompleteRatio("1450", "", "0")); },
       Fault::DivideByZero},
      {"n1 beyond the double range", [] { return FaultOf(CompleteRatio("", "1e200", "1e200")); },
       Fault::Overflow},
      // driven teeth
      {"z2 = 33000 beyond 16 bits", [] { return FaultOf(DrivenTeeth("1000", "33")); },
       Fault::Overflow},
      {"z2 = 32767.5 rounds to 32768", [] { return FaultOf(DrivenTeeth("1638.375", "20")); },
       Fault::Overflow},
      // link count
      {"Lp with A = 0", [] { return FaultOf(LinkCount("21", "62", "0")); }, Fault::DivideByZero},
      {"Lp with A = 0 and equal sprockets (0/0)", [] { return FaultOf(LinkCount("21", "21", "")); },
       Fault::Overflow},
      {"Lp beyond 32 bits", [] { return FaultOf(LinkCount("21", "62", "2000000000")); },
       Fault::Overflow},
      {"Lp = 2^31 once made even", [] { return FaultOf(LinkCount("1", "1", "1073741822.5")); },
       Fault::Overflow},
      // actual centre distance
      {"a with too few links (root of a negative)",
       [] { return FaultOf(ActualCentreDistance("15.875", "62", "21", "100")); },
       Fault::InvalidArgument},
      {"a beyond 32 bits",
       [] { return FaultOf(ActualCentreDistance("10000000000", "124", "21", "62")); },
       Fault::Overflow},
      // chain speed
      {"v beyond the single range",
       [] { return FaultOf(CheckChainSpeed(SpeedBand::High, "1e30", "1e20", "1", NumberLocale::FullStop())); },
       Fault::Overflow},
      // number texts beyond the double range
      {"ve beyond the double range (band)", [h] { return FaultOf(SpeedBandOf(h)); },
       Fault::Overflow},
      {"ve beyond the double range (step nine)", [h] { return FaultOf(StaticCheckAvailable(h)); },
       Fault::Overflow},
  };
  // Faults are compared by name, so a mismatch prints readable names with the case label.
  for (const Case& c : cases)
    EXPECT_STREQ(numtext::FaultName(c.run()), numtext::FaultName(c.expected)) << c.what;
}

}  // namespace
}  // namespace corvane
