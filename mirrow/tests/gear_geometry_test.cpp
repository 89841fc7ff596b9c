/*
 * Tests the two-step gear calculation. CalcTransverse reads eight input texts into a GearState,
 * derives the transverse values and proposes shift coefficients. StoreXn1 and StoreXn2 may
 * overwrite that proposal. CalcGeometry then derives diameters, thicknesses, contact ratios and
 * span measurements, and ForgetGeometry clears them again. Every value is an optional double
 * reached through member pointers, so the checks can walk the state in the order each step stores
 * it. When a step fails, the values stored before the failing operation must be new and the rest
 * must be unchanged.
 */
#include "mirrow/gear_geometry.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace mirrow {
namespace {

using numtext::Checked;
using numtext::Fault;
using Member = std::optional<double> GearState::*;

// Renders a number with three decimals and a full stop, so the expected strings can be compared as
// text.
std::string F3(double x) { return numtext::Fixed3Text(x, numtext::NumberLocale::FullStop()); }

// Pairs a printable name with a pointer to one optional member, so a loop can read, compare or
// reset any value and report it by name.
struct Named {
  const char* name;
  Member member;
};

// Every value in the order the two steps store them.
const std::vector<Named> kTransverseOrder = {
    {"Mn", &GearState::Mn},         {"Alpha", &GearState::Alpha}, {"Beta", &GearState::Beta},
    {"Z1", &GearState::Z1},         {"Z2", &GearState::Z2},       {"Han", &GearState::Han},
    {"Cn", &GearState::Cn},         {"B", &GearState::B},         {"Mt", &GearState::Mt},
    {"Alphat", &GearState::Alphat}, {"Hat", &GearState::Hat},     {"Ct", &GearState::Ct},
    {"Ztmin", &GearState::Ztmin},   {"Xtmin", &GearState::Xtmin}, {"Xn1", &GearState::Xn1},
    {"Xn2", &GearState::Xn2},
};
// Holds the 28 values CalcGeometry stores, in its order; ForgetGeometry resets exactly these. With
// the 16 transverse entries above they give the 44 members the static_assert counts.
const std::vector<Named> kGeometryOrder = {
    {"Xt1", &GearState::Xt1},           {"Xt2", &GearState::Xt2},
    {"D1", &GearState::D1},             {"D2", &GearState::D2},
    {"A0", &GearState::A0},             {"Da1", &GearState::Da1},
    {"Da2", &GearState::Da2},           {"Df1", &GearState::Df1},
    {"Df2", &GearState::Df2},           {"St1", &GearState::St1},
    {"St2", &GearState::St2},           {"Do1", &GearState::Do1},
    {"Do2", &GearState::Do2},           {"Alphate1", &GearState::Alphate1},
    {"Alphate2", &GearState::Alphate2}, {"Ste1", &GearState::Ste1},
    {"Ste2", &GearState::Ste2},         {"EpsBeta", &GearState::EpsBeta},
    {"Ea1", &GearState::Ea1},           {"Ea2", &GearState::Ea2},
    {"EpsAlpha", &GearState::EpsAlpha}, {"Epshilon", &GearState::Epshilon},
    {"Z1p", &GearState::Z1p},           {"Z2p", &GearState::Z2p},
    {"K1", &GearState::K1},             {"K2", &GearState::K2},
    {"Wkn1", &GearState::Wkn1},         {"Wkn2", &GearState::Wkn2},
};

// The two lists must cover the whole state, or the checks below miss values.
static_assert(sizeof(GearState) == 44 * sizeof(std::optional<double>));

// Lists all 44 members, each once, so a loop over it sees the whole state.
std::vector<Named> AllMembers() {
  auto all = kTransverseOrder;
  all.insert(all.end(), kGeometryOrder.begin(), kGeometryOrder.end());
  return all;
}

// Uses EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
// returning void.
GearState DefaultPair() {
  GearState s;
  EXPECT_TRUE(CalcTransverse(s, GearInputTexts{}).ok());
  EXPECT_TRUE(CalcGeometry(s).ok());
  return s;
}

// std::to_chars without a format gives the shortest text that reads back as the same double, so
// parsing it rebuilds the value exactly; 40 chars is more than that text ever needs.
std::string ShortestText(double x) {
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}

// ---------------------------------------------------------------------------
// The default inputs against the values the printout shows.

TEST(GearGeometry, DefaultInputsGiveTheWorkedExample) {
  // Angles are stored in radians, so rows flagged as angles pass through ToDegrees before
  // formatting.
  const GearState s = DefaultPair();
  struct Row {
    const char* name;
    std::optional<double> value;
    bool angle;
    const char* expected;
  };
  const Row rows[] = {
      {"Mt", s.Mt, false, "1.086"},          {"Alphat", s.Alphat, true, "21.574"},
      {"Hat", s.Hat, false, "0.921"},        {"Ct", s.Ct, false, "0.322"},
      {"Ztmin", s.Ztmin, false, "13.616"},   {"Xtmin", s.Xtmin, false, "0.244"},
      {"Xn1", s.Xn1, false, "0.244"},        {"Xn2", s.Xn2, false, "-0.244"},
      {"Xt1", s.Xt1, false, "0.225"},        {"Xt2", s.Xt2, false, "-0.225"},
      {"D1", s.D1, false, "10.864"},         {"D2", s.D2, false, "21.727"},
      {"A0", s.A0, false, "16.295"},         {"Da1", s.Da1, false, "13.353"},
      {"Da2", s.Da2, false, "23.238"},       {"Df1", s.Df1, false, "8.653"},
      {"Df2", s.Df2, false, "18.538"},       {"St1", s.St1, false, "1.900"},
      {"St2", s.St2, false, "1.513"},        {"Do1", s.Do1, false, "10.103"},
      {"Do2", s.Do2, false, "20.205"},       {"Alphate1", s.Alphate1, true, "40.835"},
      {"Alphate2", s.Alphate2, true, "29.602"}, {"Ste1", s.Ste1, false, "0.564"},
      {"Ste2", s.Ste2, false, "0.861"},      {"EpsAlpha", s.EpsAlpha, false, "1.296"},
      {"EpsBeta", s.EpsBeta, false, "1.492"}, {"Epshilon", s.Epshilon, false, "2.788"},
      {"Z1p", s.Z1p, false, "12.658"},       {"Z2p", s.Z2p, false, "25.316"},
      {"K1", s.K1, false, "2.000"},          {"K2", s.K2, false, "3.000"},
      {"Wkn1", s.Wkn1, false, "4.773"},      {"Wkn2", s.Wkn2, false, "7.568"},
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(r.value.has_value()) << r.name;
    EXPECT_EQ(F3(r.angle ? ToDegrees(*r.value) : *r.value), r.expected) << r.name;
  }
  // Span numbers are whole numbers.
  EXPECT_EQ(*s.K1, 2.0);
  EXPECT_EQ(*s.K2, 3.0);
}

// Degrees become radians with pi as 3.14159. ToDegrees must use the same constant, or the exact
// comparison at 20.0 would fail.
TEST(GearGeometry, DegreeConversionUsesTheRoundedPi) {
  GearState s;
  ASSERT_TRUE(CalcTransverse(s, GearInputTexts{}).ok());
  EXPECT_EQ(*s.Alpha, (20.0 * 3.14159) / 180.0);
  EXPECT_EQ(*s.Beta, (23.0 * 3.14159) / 180.0);
  EXPECT_EQ(ToDegrees(*s.Alpha), 20.0);
}

// ---------------------------------------------------------------------------
// Routines.

TEST(GearGeometry, ArcCosMatchesTheInverseCosineInsideTheOpenInterval) {
  // Samples lie strictly inside (-1, 1), including 0.999999 near the edge, where ArcCos must agree
  // with std::acos to 1e-12.
  for (double x : {-0.999, -0.5, 0.0, 0.3, 0.75, 0.999999}) {
    const Checked r = ArcCos(x);
    ASSERT_TRUE(r.ok()) << x;
    EXPECT_NEAR(r.value(), std::acos(x), 1e-12) << x;
  }
}

// The two ends of the interval and values past them give different faults: exactly ±1 is
// DivideByZero, anything beyond is InvalidArgument.
TEST(GearGeometry, ArcCosFailsAtAndBeyondOne) {
  EXPECT_EQ(ArcCos(1.0).fault(), Fault::DivideByZero);
  EXPECT_EQ(ArcCos(-1.0).fault(), Fault::DivideByZero);
  EXPECT_EQ(ArcCos(1.0000001).fault(), Fault::InvalidArgument);
  EXPECT_EQ(ArcCos(-3.0).fault(), Fault::InvalidArgument);
}

TEST(GearGeometry, InvoluteOfTwentyDegrees) {
  // inv(0) = tan 0 - 0 = 0, so the result must be exactly zero.
  EXPECT_EQ(Involute(0.0).value(), 0.0);
  // inv 20 deg = 0.014904 (involute function tables)
  EXPECT_NEAR(Involute(20.0 * std::numbers::pi / 180.0).value(), 0.0149044, 5e-7);
}

// ---------------------------------------------------------------------------
// Failures: the step stops at the failing operation, values stored before it
// are new, everything else is as it was.

struct FailureCase {
  // Names the test instance and the row in printed failures.
  const char* name;
  GearInputTexts texts;
  const char* xn1_text;  // typed into the item-7 boxes before computing; nullptr: proposal kept
  const char* xn2_text;
  // Selects which step is expected to fail, and with it which order list the stored prefix comes
  // from.
  bool transverse_fails;
  // Name, in that step's order list, of the first value the failing step must not store; every
  // earlier value must be stored.
  const char* first_unstored;
  Fault fault;
};

// Makes gtest print the case by name instead of as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Differs from the defaults in every input, so every value a failing step
// stores differs from the value it replaces.
constexpr GearInputTexts Other(std::string_view Mn = "2", std::string_view Alpha = "25",
                               std::string_view Z1 = "12", std::string_view Z2 = "30",
                               std::string_view Han = "0.8") {
  // Beta, Cn and B stay fixed at 15, 0.25 and 20; the parameters cover only the inputs the failure
  // cases vary.
  return {Mn, Alpha, "15", Z1, Z2, Han, "0.25", "20"};
}

class GearFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(GearFailure, KeepsWhatWasStoredBeforeTheFailingOperation) {
  const FailureCase& c = GetParam();
  const GearState previous = DefaultPair();
  GearState s = previous;
  // For a transverse failure this stays the default pair. For a geometry failure it becomes the
  // state after the transverse step and any shift edits, so edited Xn1 or Xn2 values count as
  // unchanged.
  GearState before_step = previous;  // the state as the failing step finds it
  const std::vector<Named>* order = &kTransverseOrder;

  if (c.transverse_fails) {
    EXPECT_EQ(CalcTransverse(s, c.texts).fault, c.fault);
  } else {
    ASSERT_TRUE(CalcTransverse(s, c.texts).ok());
    if (c.xn1_text) {
      ASSERT_TRUE(StoreXn1(s, c.xn1_text).ok());
    }
    if (c.xn2_text) {
      ASSERT_TRUE(StoreXn2(s, c.xn2_text).ok());
    }
    before_step = s;
    order = &kGeometryOrder;
    EXPECT_EQ(CalcGeometry(s).fault, c.fault);
  }

  // Collects the names before first_unstored. For "Ztmin" that is the twelve names Mn through Ct.
  bool reached = false;
  std::vector<const char*> stored_by_step;
  for (const auto& m : *order) {
    if (std::string(m.name) == c.first_unstored) reached = true;
    if (!reached) stored_by_step.push_back(m.name);
  }
  // A misspelled name would never be reached and would mark the whole list as stored; this guards
  // against that.
  ASSERT_TRUE(reached) << c.first_unstored;

  for (const auto& m : AllMembers()) {
    bool stored = false;
    for (const char* n : stored_by_step) stored = stored || std::string(n) == m.name;
    if (stored) {
      ASSERT_TRUE((s.*m.member).has_value()) << m.name;
      // A stored value must differ from the default pair. Other differs in every input for exactly
      // this reason.
      EXPECT_NE(s.*m.member, previous.*m.member) << m.name << " was not stored";
    } else {
      EXPECT_EQ(s.*m.member, before_step.*m.member) << m.name << " changed";
    }
  }
}

// Test names come from the case names. Empty and letter-only Alpha texts read as 0, so they fail
// like AlphaZero. Z1BeyondDoubleRange stops at Z1, so only Mn, Alpha and Beta count as stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, GearFailure,
    ::testing::Values(
        // sin(Alphat)^2 = 0 under Ztmin.
        FailureCase{"AlphaZero", Other("2", "0"), nullptr, nullptr, true, "Ztmin",
                    Fault::DivideByZero},
        FailureCase{"AlphaEmpty", Other("2", ""), nullptr, nullptr, true, "Ztmin",
                    Fault::DivideByZero},
        FailureCase{"AlphaLetters", Other("2", "abc"), nullptr, nullptr, true, "Ztmin",
                    Fault::DivideByZero},
        // Hat = 0 gives Ztmin = 0 and Xtmin = 0 / 0.
        FailureCase{"HanZero", Other("2", "25", "12", "30", "0"), nullptr, nullptr, true,
                    "Xtmin", Fault::Overflow},
        // A number beyond the double range stops the reading of the inputs.
        FailureCase{"Z1BeyondDoubleRange", Other("2", "25", "1e999"), nullptr, nullptr, true,
                    "Z1", Fault::Overflow},
        // A module near the top of the double range overflows the first diameter.
        FailureCase{"ModuleOverflowsDiameter", Other("1e308"), nullptr, nullptr, false, "D1",
                    Fault::Overflow},
        // Mt = 0 makes every diameter 0: Do1 / Da1 = 0 / 0.
        FailureCase{"MnZero", Other("0"), nullptr, nullptr, false, "Alphate1", Fault::Overflow},
        // D1 = 0 divides the tip thickness.
        FailureCase{"Z1Zero", Other("2", "25", "0"), nullptr, nullptr, false, "Ste1",
                    Fault::DivideByZero},
        FailureCase{"Z2Zero", Other("2", "25", "12", "0"), nullptr, nullptr, false, "Ste2",
                    Fault::DivideByZero},
        // Tip circle inside the base circle: ArcCos of a value above 1.
        FailureCase{"Gear1TipInsideBase", Other(), "-3", nullptr, false, "Alphate1",
                    Fault::InvalidArgument},
        FailureCase{"Gear2TipInsideBase", Other(), nullptr, "-3", false, "Alphate2",
                    Fault::InvalidArgument}),
    [](const auto& info) { return std::string(info.param.name); });

// From an empty state CalcGeometry has nothing to work on, fails, and leaves every value unset.
TEST(GearGeometry, GeometryBeforeAnyTransverseStepFailsWithoutStoring) {
  GearState s;
  EXPECT_FALSE(CalcGeometry(s).ok());
  EXPECT_EQ(s, GearState{});

  // Inputs and transverse values present, but the step failed before the
  // shift coefficients were ever stored.
  ASSERT_FALSE(CalcTransverse(s, Other("2", "25", "12", "30", "0")).ok());
  // Han = 0 fails at Xtmin, which comes before Xn1 and Xn2 in the order. The shift coefficients
  // stay unset, so the geometry step fails without touching the partial state.
  const GearState partial = s;
  EXPECT_FALSE(CalcGeometry(s).ok());
  EXPECT_EQ(s, partial);
}

// An out-of-range shift text leaves the previous coefficient in place. Trailing letters are
// ignored, so "-0.5x" stores -0.5.
TEST(GearGeometry, ShiftTextBeyondDoubleRangeKeepsTheCoefficient) {
  GearState s = DefaultPair();
  const auto xn1 = s.Xn1;
  EXPECT_EQ(StoreXn1(s, "1e999").fault, Fault::Overflow);
  EXPECT_EQ(s.Xn1, xn1);
  ASSERT_TRUE(StoreXn2(s, "-0.5x").ok());
  EXPECT_EQ(*s.Xn2, -0.5);
}

// The Xn1 edit sits in the transverse list, so it must survive the reset, and the next geometry
// step must rebuild all 28 geometry values from it.
TEST(GearGeometry, ForgettingTheGeometryKeepsInputsAndTransverseItems) {
  GearState s = DefaultPair();
  ASSERT_TRUE(StoreXn1(s, "0.3").ok());
  GearState expected = s;
  for (const Named& n : kGeometryOrder) (expected.*n.member).reset();

  ForgetGeometry(s);
  EXPECT_EQ(s, expected);  // every geometry value unset, the rest untouched
  EXPECT_EQ(*s.Xn1, 0.3);

  // The next geometry step starts from what is left and stores everything.
  ASSERT_TRUE(CalcGeometry(s).ok());
  for (const Named& n : kGeometryOrder) EXPECT_TRUE((s.*n.member).has_value()) << n.name;
}

// ---------------------------------------------------------------------------
// Span measurement.

TEST(GearGeometry, SpurGearSpanMatchesTheTextbookValue) {
  // m = 2, z = 20, alpha = 20 deg, no shift: k = 3 teeth, W3 = 15.321 mm.
  GearState s;
  // Texts in order: Mn, Alpha, Beta, Z1, Z2, Han, Cn, B. Equal tooth counts and no shift give both
  // gears the same span.
  ASSERT_TRUE(CalcTransverse(s, {"2", "20", "0", "20", "20", "1", "0.25", "10"}).ok());
  ASSERT_TRUE(StoreXn1(s, "0").ok());
  ASSERT_TRUE(StoreXn2(s, "0").ok());
  ASSERT_TRUE(CalcGeometry(s).ok());

  const double pi = std::numbers::pi, alpha = 20.0 * pi / 180.0;
  const double inv = std::tan(alpha) - alpha;
  // Span over k teeth: W = m cos a (pi (k - 0.5) + z inv a); with k = 3, z = 20 and m = 2 this
  // gives 15.321.
  const double textbook = 2.0 * std::cos(alpha) * (pi * (3 - 0.5) + 20 * inv);
  EXPECT_EQ(*s.K1, 3.0);
  EXPECT_EQ(*s.K2, 3.0);
  EXPECT_EQ(F3(*s.Wkn1), "15.321");
  // The printed value must match to three decimals, and the full-precision formula within 5e-5.
  EXPECT_NEAR(*s.Wkn1, textbook, 5e-5);
  EXPECT_EQ(*s.Wkn2, *s.Wkn1);
}

// Without shift the tooth thickness is half the transverse pitch, worked with
// pi as 3.14159 (half of it 1.570795), not with full-precision pi.
TEST(GearGeometry, UnshiftedToothThicknessIsHalfTheRoundedPitch) {
  GearState s;
  ASSERT_TRUE(CalcTransverse(s, {"2", "20", "0", "20", "40", "1", "0.25", "10"}).ok());
  ASSERT_TRUE(StoreXn1(s, "0").ok());
  ASSERT_TRUE(StoreXn2(s, "0").ok());
  ASSERT_TRUE(CalcGeometry(s).ok());
  // With Beta 0, Mt = Mn = 2, and half of pi as 3.14159 is 1.570795, so the thickness is exactly
  // 3.14159 for both gears.
  EXPECT_EQ(*s.St1, 2.0 * 1.570795);
  EXPECT_EQ(*s.St2, 2.0 * 1.570795);
}

// Builds the state by hand and skips CalcTransverse, so Alphat can be set to the value that makes
// k land exactly on 2.5.
TEST(GearGeometry, SpanNumberEndingInExactlyHalfRoundsUp) {
  // Alpha = pi/4 and a virtual tooth number of 8 make k = 0.25 * 8 + 0.5 = 2.5
  // exactly; a tooth number of 7.96 makes k = 2.49.
  GearState s;
  const double alpha = 0.25 * 3.1415926;
  s.Mn = 1.0, s.Alpha = alpha, s.Beta = 0.0, s.Z1 = 8.0, s.Z2 = 7.96, s.B = 10.0;
  s.Mt = 1.0, s.Alphat = alpha, s.Hat = 1.0, s.Ct = 0.25, s.Xn1 = 0.0, s.Xn2 = 0.0;
  ASSERT_TRUE(CalcGeometry(s).ok());
  // With Beta 0 the virtual tooth number equals Z1, so K1 sees exactly 2.5 and rounds up to 3,
  // while 2.49 for gear 2 rounds down to 2.
  ASSERT_EQ(*s.Z1p, 8.0);
  EXPECT_EQ(*s.K1, 3.0);
  EXPECT_EQ(*s.K2, 2.0);
}

// ---------------------------------------------------------------------------
// Special cases of the inputs.

TEST(GearGeometry, ZeroHelixAngleGivesTheSpurReductions) {
  // Beta 0 makes the transverse values equal the normal inputs and the overlap ratio zero. The
  // total ratio then equals EpsAlpha; in the default pair it is the sum, 1.296 + 1.492 = 2.788.
  GearState s;
  ASSERT_TRUE(CalcTransverse(s, {"2.5", "20", "0", "10", "20", "1", "0.25", "12"}).ok());
  EXPECT_EQ(*s.Mt, 2.5);
  EXPECT_DOUBLE_EQ(*s.Alphat, *s.Alpha);
  EXPECT_EQ(*s.Hat, 1.0);
  EXPECT_EQ(*s.Ct, 0.25);
  ASSERT_TRUE(CalcGeometry(s).ok());
  EXPECT_EQ(*s.EpsBeta, 0.0);
  EXPECT_EQ(*s.Epshilon, *s.EpsAlpha);
  EXPECT_EQ(*s.Xt1, *s.Xn1);
  EXPECT_EQ(*s.Xt2, *s.Xn2);
  EXPECT_DOUBLE_EQ(*s.Z1p, 10.0);
}

TEST(GearGeometry, ToothNumberAtOrAboveTheMinimumProposesNoPositiveShift) {
  GearState s;
  ASSERT_TRUE(CalcTransverse(s, GearInputTexts{}).ok());
  // Feeding Ztmin back as Z1 puts the tooth number exactly at the minimum.
  const std::string ztmin = ShortestText(*s.Ztmin);  // reads back as the same double

  GearInputTexts at_minimum;
  at_minimum.Z1 = ztmin;
  ASSERT_TRUE(CalcTransverse(s, at_minimum).ok());
  // At the minimum no shift is needed. At 17, above 13.616, the proposal turns negative and gear 2
  // gets its opposite; the geometry must still succeed.
  EXPECT_EQ(*s.Xtmin, 0.0);

  GearInputTexts above;
  above.Z1 = "17";
  ASSERT_TRUE(CalcTransverse(s, above).ok());
  EXPECT_LT(*s.Xtmin, 0.0);
  EXPECT_EQ(*s.Xn1, *s.Xtmin);
  EXPECT_EQ(*s.Xn2, -*s.Xtmin);
  EXPECT_TRUE(CalcGeometry(s).ok());
}

// A0 is the mean of the pitch diameters and ignores the shifts, so unequal shifts leave it at the
// default pair's 16.295.
TEST(GearGeometry, UnequalShiftsKeepTheStandardCentreDistance) {
  GearState s;
  ASSERT_TRUE(CalcTransverse(s, GearInputTexts{}).ok());
  ASSERT_TRUE(StoreXn1(s, "0.5").ok());
  ASSERT_TRUE(StoreXn2(s, "0.1").ok());
  ASSERT_TRUE(CalcGeometry(s).ok());
  EXPECT_EQ(*s.A0, (*s.D1 + *s.D2) * 0.5);
  EXPECT_EQ(F3(*s.A0), "16.295");
}

// Face width enters only EpsBeta and the total. The 2.5 ratio is the new width of 30 over the
// default width, since EpsBeta scales linearly with it.
TEST(GearGeometry, FaceWidthChangesOnlyTheOverlapRatio) {
  const GearState first = DefaultPair();
  GearState s = first;
  GearInputTexts wider;
  wider.B = "30";
  ASSERT_TRUE(CalcTransverse(s, wider).ok());
  ASSERT_TRUE(CalcGeometry(s).ok());
  for (const auto& m : AllMembers()) {
    const std::string name = m.name;
    if (name == "B" || name == "EpsBeta" || name == "Epshilon")
      EXPECT_NE(s.*m.member, first.*m.member) << name;
    else
      EXPECT_EQ(s.*m.member, first.*m.member) << name;
  }
  EXPECT_DOUBLE_EQ(*s.EpsBeta, *first.EpsBeta * 2.5);
}

// Only the leading number of a text is read. Text without one reads as 0, the space inside "1 2"
// is skipped to give 12, and exponents are honoured, so "-3.5e1x" gives -35.
TEST(GearGeometry, InputTextsAreReadByTheirLeadingNumber) {
  struct Row {
    const char* text;
    double value;
  };
  for (const Row& r : {Row{"20mm", 20}, Row{"abc", 0}, Row{"1 2", 12}, Row{"", 0},
                       Row{"-3.5e1x", -35}}) {
    GearState s;
    GearInputTexts t;
    t.Z1 = r.text;
    ASSERT_TRUE(CalcTransverse(s, t).ok()) << r.text;
    EXPECT_EQ(*s.Z1, r.value) << r.text;
  }
  // A unit after the angle reads as the plain angle.
  GearState plain, with_unit;
  ASSERT_TRUE(CalcTransverse(plain, GearInputTexts{}).ok());
  GearInputTexts t;
  t.Alpha = "20deg";
  t.Mn = "1 mm";
  ASSERT_TRUE(CalcTransverse(with_unit, t).ok());
  // The whole states must match, so "20deg" and "1 mm" read as the default angle 20 and module 1.
  EXPECT_EQ(with_unit, plain);
}

// A new transverse step replaces hand-edited shifts with the fresh proposal: Xtmin for gear 1 and
// its negation for gear 2.
TEST(GearGeometry, TransverseStepReplacesEditedShiftCoefficients) {
  GearState s;
  ASSERT_TRUE(CalcTransverse(s, GearInputTexts{}).ok());
  ASSERT_TRUE(StoreXn1(s, "0.6").ok());
  ASSERT_TRUE(StoreXn2(s, "-0.6").ok());
  ASSERT_TRUE(CalcTransverse(s, GearInputTexts{}).ok());
  EXPECT_EQ(*s.Xn1, *s.Xtmin);
  EXPECT_EQ(*s.Xn2, -*s.Xtmin);
}

}  // namespace
}  // namespace mirrow
