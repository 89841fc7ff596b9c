/*
 * Tests for the drive-shaft core. ShaftCheck and SplineCheck read the input texts held in a
 * HeldTexts and write the rounded results and a verdict sentence back into it. TryChecks reports
 * the first Problem, such as an empty, non-numeric, zero-divisor or out-of-range value, before any
 * box changes. Results are always written with the full stop, whatever NumberLocale the user has.
 * The tests also pin the exact verdict sentences, including their runs of blanks, the cut-off
 * numbers inside them and their display form.
 */
#include "quenby/drive_shaft.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quenby {
namespace {

// The decimal sign comes first, as the SCOPED_TRACE below reads it through `decimal`. kComma is a
// user locale whose decimal sign is the comma.
const numtext::NumberLocale kFullStop{".", ","};
const numtext::NumberLocale kComma{",", "."};

// Lengths of the runs of two or more blanks, in reading order.
std::vector<std::size_t> BlankRuns(const std::string& s) {
  // Single blanks are skipped, so "a  b c   d" gives {2, 3}. This lets the tests count the padding
  // inside a sentence without being disturbed by the blanks between words.
  std::vector<std::size_t> runs;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] != ' ') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < s.size() && s[j] == ' ') ++j;
    if (j - i >= 2) runs.push_back(j - i);
    i = j;
  }
  return runs;
}

// The exact sentences produced for the default inputs. They embed VerdictNumber forms of the
// results, such as " 5302.75", and each ends with a blank.
const std::string kShaftSafeDefault =
    "由计算结果可以看出：                 (安全转速) 5302.75r/min   > 2990r/min(理论规定转速)"
    "             故此传动轴可以安全放心使用! ";
const std::string kSplineAcceptDefault =
    "由计算结果可以看出：  花键轴扭转应力 283.682N/mm^2 < 350 N/mm^2(额定扭转应力)   而且挤压应力"
    " 46.827 在25-50N.mm^2推荐范围之内             故此传动轴可以安全放心使用! ";

// A fresh HeldTexts holds the default input texts and empty results. A nullopt return means the
// check ran without a Problem.
TEST(DriveShaftTest, DefaultInputsGiveTheWorkedResultsAndBothAcceptances) {
  HeldTexts boxes;
  EXPECT_EQ(ShaftCheck(boxes, kFullStop), std::nullopt);
  EXPECT_EQ(SplineCheck(boxes, kFullStop), std::nullopt);
  EXPECT_EQ(boxes.Text(Quantity::nmax), "2990");
  EXPECT_EQ(boxes.Text(Quantity::nk), "7582.935");
  EXPECT_EQ(boxes.Text(Quantity::nsafe), "5302.752");
  EXPECT_EQ(boxes.Text(Quantity::tau), "283.682");
  EXPECT_EQ(boxes.Text(Quantity::sigma), "46.827");
  EXPECT_EQ(boxes.Text(Quantity::shaftVerdict), kShaftSafeDefault);
  EXPECT_EQ(boxes.Text(Quantity::splineVerdict), kSplineAcceptDefault);
  // the blank runs of the sentences as shown, counted one by one: a literal
  // with a blank too many or too few would otherwise pass unnoticed
  EXPECT_EQ(BlankRuns(boxes.Text(Quantity::shaftVerdict)), (std::vector<std::size_t>{17, 3, 13}));
  EXPECT_EQ(BlankRuns(boxes.Text(Quantity::splineVerdict)), (std::vector<std::size_t>{2, 3, 13}));
}

// Under the comma locale the input defaults still read correctly, and the output keeps the full
// stop. So the texts are identical to those of the full-stop run.
TEST(DriveShaftTest, ResultsAreWrittenWithTheFullStopWhateverTheUserLocale) {
  HeldTexts boxes;
  const auto shaft = ShaftCheck(boxes, kComma);
  const auto spline = SplineCheck(boxes, kComma);
  EXPECT_EQ(shaft, std::nullopt);
  EXPECT_EQ(spline, std::nullopt);
  EXPECT_EQ(boxes.Text(Quantity::nk), "7582.935");
  EXPECT_EQ(boxes.Text(Quantity::nsafe), "5302.752");
  EXPECT_EQ(boxes.Text(Quantity::shaftVerdict), kShaftSafeDefault);
  EXPECT_EQ(boxes.Text(Quantity::splineVerdict), kSplineAcceptDefault);
}

// The rejected form joins the "<" directly to the first number and pads the tail with 16 blanks,
// not 13.
TEST(DriveShaftTest, ShaftIsRejectedWhenSafeSpeedEqualsWorkingSpeed) {
  const std::string rejected =
      "由计算结果可以看出：                 (安全转速) 5302.75r/min< 5302.75r/min(理论规定转速)"
      "                故此传动轴不满足设计要求，请重新设计调整参数！ ";
  // This checks the literal itself, so a miscounted blank in the test shows up here rather than as
  // a puzzling mismatch below.
  EXPECT_EQ(BlankRuns(rejected), (std::vector<std::size_t>{17, 16}));
  // ne 5302.752 at a top-gear ratio of 1.15 makes nmax equal to the default nsafe.
  HeldTexts boxes;
  // nmax is ne * 1.15 / itop, so 5302.752 * 1.15 / 1.15 gives back 5302.752, the default nsafe.
  // The comparison is strict, and equal speeds are rejected.
  boxes.SetText(Quantity::ne, "5302.752");
  boxes.SetText(Quantity::itop, "1.15");
  ASSERT_EQ(ShaftCheck(boxes, kFullStop), std::nullopt);
  EXPECT_EQ(boxes.Text(Quantity::nmax), "5302.752");
  EXPECT_EQ(boxes.Text(Quantity::shaftVerdict), rejected);
  // one thousandth more safe speed is enough
  EXPECT_NE(ShaftVerdict(5302.752, 5302.753).find("可以安全放心使用"), std::string::npos);
}

// VerdictNumber puts a blank before non-negative values (and "-" before negative ones) and then
// keeps eight characters. So 5302.759 truncates to " 5302.75" rather than rounding, and 0.25 shows
// with no leading zero.
TEST(DriveShaftTest, VerdictNumbersAreCutToEightCharactersNotRounded) {
  EXPECT_EQ(VerdictNumber(5302.752), " 5302.75");
  EXPECT_EQ(VerdictNumber(5302.759), " 5302.75");
  EXPECT_EQ(VerdictNumber(-1234.567), "-1234.56");
  EXPECT_EQ(VerdictNumber(2990), " 2990");
  EXPECT_EQ(VerdictNumber(0.25), " .25");
  EXPECT_EQ(VerdictNumber(0), " 0");
}

// Accept: both stresses within limits. A: torsional stress over 350. B: crushing stress outside
// 25–50. C: both fail.
enum class Spline { Accept, A, B, C };

// s and c are inserted exactly as given. Callers pass VerdictNumber forms, which already carry
// their leading blank or sign.
std::string Expected(Spline kind, const std::string& s, const std::string& c) {
  const std::string lead = "由计算结果可以看出：";
  switch (kind) {
    case Spline::Accept:
      return lead + "  花键轴扭转应力" + s + "N/mm^2 < 350 N/mm^2(额定扭转应力)   而且挤压应力" + c +
             " 在25-50N.mm^2推荐范围之内             故此传动轴可以安全放心使用! ";
    case Spline::A:
      return lead + "  花键轴扭转应力" + s +
             "N/mm^2 > 350 N/mm^2(额定扭转应力)    故此传动轴不满足设计要求，请重新设计调整参数！ ";
    case Spline::B:
      return lead + "   挤压应力" + c +
             " 不在25-50N.mm^2推荐范围之内  故此传动轴不满足设计要求，请重新设计调整参数！";
    case Spline::C:
      return lead + "   扭转应力" + s + "超过额定值350N/mm^2，而且挤压应力" + c +
             " 不在25-50N.mm^2推荐范围之内  故此传动轴不满足设计要求，请重新设计调整参数！";
  }
  // This is reached only for a value outside the four enumerators, and it gives an empty sentence.
  return {};
}

// With empty numbers, only the fixed wording's blanks are counted. Accept and A end in a blank; B
// and C do not.
TEST(DriveShaftTest, SplineSentencesCarryTheirExactBlankRuns) {
  EXPECT_EQ(BlankRuns(Expected(Spline::Accept, "", "")), (std::vector<std::size_t>{2, 3, 13}));
  EXPECT_EQ(BlankRuns(Expected(Spline::A, "", "")), (std::vector<std::size_t>{2, 4}));
  EXPECT_EQ(BlankRuns(Expected(Spline::B, "", "")), (std::vector<std::size_t>{3, 2}));
  EXPECT_EQ(BlankRuns(Expected(Spline::C, "", "")), (std::vector<std::size_t>{3, 2}));
  EXPECT_EQ(SplineVerdict(283.682, 46.827).back(), ' ');
  EXPECT_EQ(SplineVerdict(400, 46.827).back(), ' ');
  EXPECT_NE(SplineVerdict(283.682, 60).back(), ' ');
}

TEST(DriveShaftTest, SplineVerdictForEachRegionAndOnTheLimits) {
  struct Case {
    double s, c;
    Spline kind;
  };
  // The limits are exclusive. For example, s = 350 is A and c = 25 or 50 is B, while 349.999 and
  // 25.001 still pass.
  const Case cases[] = {
      {283.682, 46.827, Spline::Accept},
      {349.999, 25.001, Spline::Accept},
      {349.999, 49.999, Spline::Accept},
      {360.677, 46.827, Spline::A},
      {283.682, 93.654, Spline::B},
      {283.682, 10.5, Spline::B},
      {-5, -2, Spline::B},
      {360.677, 93.654, Spline::C},
      {360.677, 3, Spline::C},
      // exactly on a limit: not accepted, the rejection of that limit
      {350, 46.827, Spline::A},
      {283.682, 25, Spline::B},
      {283.682, 50, Spline::B},
      {350, 25, Spline::C},
      {350, 50, Spline::C},
  };
  // Both sides go through VerdictNumber, so only the choice of sentence and its wording are tested
  // here.
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "s=" << k.s << " c=" << k.c);
    EXPECT_EQ(SplineVerdict(k.s, k.c), Expected(k.kind, VerdictNumber(k.s), VerdictNumber(k.c)));
  }
}

// Each case changes some inputs from their defaults. The expected tau and sigma are the box texts:
// rounded to three decimals, with trailing zeros dropped, as "350" and "43.75" show.
TEST(DriveShaftTest, SplineRejectionsFromInputs) {
  struct Case {
    std::vector<std::pair<Quantity, std::string>> inputs;
    std::string tau, sigma;
    Spline kind;
  };
  const std::vector<Case> cases = {
      {{{Quantity::d, "36"}}, "360.677", "46.827", Spline::A},
      {{{Quantity::Ls, "50"}}, "283.682", "93.654", Spline::B},
      {{{Quantity::d, "36"}, {Quantity::Ls, "50"}}, "360.677", "93.654", Spline::C},
      // torque and lengths chosen so that the stresses round onto the limits
      {{{Quantity::T, "0.068722338125"}, {Quantity::i1, "1"}, {Quantity::d, "1"},
        {Quantity::z, "1"}, {Quantity::m, "1"}, {Quantity::phi, "1"}, {Quantity::Ls, "3.43611690625"}},
       "350", "40", Spline::A},
      {{{Quantity::T, "0.068722338125"}, {Quantity::i1, "1"}, {Quantity::d, "1"},
        {Quantity::z, "1"}, {Quantity::m, "1"}, {Quantity::phi, "1"}, {Quantity::Ls, "5.49778705"}},
       "350", "25", Spline::C},
      {{{Quantity::T, "0.068722338125"}, {Quantity::i1, "1"}, {Quantity::d, "2"},
        {Quantity::z, "1"}, {Quantity::m, "1"}, {Quantity::phi, "1"}, {Quantity::Ls, "2.748893525"}},
       "43.75", "50", Spline::B},
  };
  for (const Case& k : cases) {
    HeldTexts boxes;
    for (const auto& [box, text] : k.inputs) boxes.SetText(box, text);
    // SplineCheck returns no Problem even when the verdict rejects. A rejection is a sentence, not
    // an error.
    ASSERT_EQ(SplineCheck(boxes, kFullStop), std::nullopt);
    EXPECT_EQ(boxes.Text(Quantity::tau), k.tau);
    EXPECT_EQ(boxes.Text(Quantity::sigma), k.sigma);
    // For a positive value, a blank plus the first seven characters equals VerdictNumber. The
    // verdict is therefore built from the rounded box values, which is why stresses rounding to
    // 350 or 50 fall into A, B or C.
    EXPECT_EQ(boxes.Text(Quantity::splineVerdict),
              Expected(k.kind, " " + k.tau.substr(0, 7), " " + k.sigma.substr(0, 7)));
  }
}

// Every spelling of zero, including "-0", "0.000" and a padded " 0 ", counts as a zero divisor.
// Each one must leave all kQuantityCount boxes exactly as they were.
TEST(DriveShaftTest, ZeroDivisorsAreRefusedBeforeAnyBoxChanges) {
  const Quantity divisors[] = {Quantity::itop, Quantity::L, Quantity::d, Quantity::m,
                               Quantity::z,    Quantity::phi, Quantity::Ls};
  for (Quantity divisor : divisors) {
    for (const char* zero : {"0", "0.000", "-0", " 0 "}) {
      SCOPED_TRACE(testing::Message() << QuantityLabel(divisor) << " = '" << zero << "'");
      HeldTexts boxes;
      boxes.SetText(divisor, zero);
      // This copy is compared box by box afterwards to prove that TryChecks wrote nothing.
      const HeldTexts before(boxes);
      EXPECT_EQ(TryChecks(boxes, kFullStop), (Problem{divisor, Reason::ZeroDivisor}));
      for (std::size_t i = 0; i < kQuantityCount; ++i)
        EXPECT_EQ(boxes.Text(static_cast<Quantity>(i)), before.Text(static_cast<Quantity>(i)));
    }
  }
}

// Unparsable magnitudes are charged to the input box, and "9D308" shows D is read as an exponent
// letter. Finite inputs whose computed value overflows, or whose divisor underflows to zero, are
// charged to the first result box affected.
TEST(DriveShaftTest, NumbersBeyondTheDoubleRangeAreReportedAtTheirBox) {
  struct Case {
    Quantity input;
    std::string text;
    Problem expected;
  };
  const Case cases[] = {
      {Quantity::ne, "1e400", {Quantity::ne, Reason::InputBeyondRange}},
      {Quantity::D, "-2E999", {Quantity::D, Reason::InputBeyondRange}},
      {Quantity::phi, "9D308", {Quantity::phi, Reason::InputBeyondRange}},
      // finite inputs whose result cannot be represented
      {Quantity::ne, "1e306", {Quantity::nmax, Reason::ResultBeyondRange}},
      {Quantity::itop, "1e-310", {Quantity::nmax, Reason::ResultBeyondRange}},
      {Quantity::D, "1e200", {Quantity::nk, Reason::ResultBeyondRange}},
      {Quantity::d, "1e-110", {Quantity::tau, Reason::ResultBeyondRange}},  // d^3 underflows to 0
      {Quantity::z, "1e-170", {Quantity::sigma, Reason::ResultBeyondRange}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    HeldTexts boxes;
    boxes.SetText(k.input, k.text);
    EXPECT_EQ(TryChecks(boxes, kFullStop), k.expected);
    // The results start empty in a fresh HeldTexts, so staying empty proves nothing was written.
    EXPECT_EQ(boxes.Text(Quantity::nmax), "");
    EXPECT_EQ(boxes.Text(Quantity::shaftVerdict), "");
  }
}

// Each message quotes the box's label and picks wording by Reason. A ResultBeyondRange message
// asks the user to check the data instead of re-entering it.
TEST(DriveShaftTest, ProblemMessagesNameTheBoxAndTheReason) {
  EXPECT_EQ(ProblemMessage({Quantity::itop, Reason::ZeroDivisor}, kFullStop),
            "“变速器最高档传动比”为0，不能作除数，请重新输入。");
  EXPECT_EQ(ProblemMessage({Quantity::L, Reason::InputBeyondRange}, kFullStop),
            "“传动轴两十字轴中心距(mm)”的数值超出范围，请重新输入。");
  EXPECT_EQ(ProblemMessage({Quantity::tau, Reason::ResultBeyondRange}, kFullStop),
            "“花键轴扭转应力(N/mm^2)”的计算结果超出数值范围，请检查输入数据。");
  EXPECT_EQ(ProblemMessage({Quantity::D, Reason::EmptyInput}, kFullStop), "请输入“传动轴外径(mm)”。");
  // the accepted decimal signs are named: the user's comma only where it is the user's
  EXPECT_EQ(ProblemMessage({Quantity::i1, Reason::NotANumber}, kFullStop),
            "“变速器一档传动比”不是一个数字，请重新输入（小数点用“.”，不用千位分隔符）。");
  // Under the comma locale both signs are named, since the full stop stays accepted.
  EXPECT_EQ(ProblemMessage({Quantity::i1, Reason::NotANumber}, kComma),
            "“变速器一档传动比”不是一个数字，请重新输入（小数点用“,”或“.”，不用千位分隔符）。");
}

// ReadInput accepts the whole text or nothing: surrounding blanks are trimmed, and either the full
// stop or the user's decimal sign is allowed. Trailing units, inner blanks, grouping and a bare
// exponent are refused.
TEST(DriveShaftTest, InputTextsAreReadWholeUnderTheUsersDecimalSign) {
  struct Case {
    const char* text;
    const numtext::NumberLocale* user;
    std::optional<Reason> problem;
    double value;
  };
  // value is compared only when no problem is expected, because a refused text's value is not
  // meaningful.
  const std::optional<Reason> ok;
  const Case cases[] = {
      {"7.31", &kFullStop, ok, 7.31},
      {" 7.31 ", &kFullStop, ok, 7.31},
      {"7.31", &kComma, ok, 7.31},  // the default texts keep working under a comma locale
      {"7,31", &kComma, ok, 7.31},
      {"-4", &kFullStop, ok, -4},
      {"1.5e3", &kFullStop, ok, 1500},
      {"1,5E3", &kComma, ok, 1500},
      {".5", &kFullStop, ok, 0.5},
      {"", &kFullStop, Reason::EmptyInput, 0},
      {"   ", &kComma, Reason::EmptyInput, 0},
      {"7,31", &kFullStop, Reason::NotANumber, 0},  // was read as 7 by the leading-number rule
      {"1,000", &kFullStop, Reason::NotANumber, 0},  // no thousands separators
      {"1.000,5", &kComma, Reason::NotANumber, 0},
      {"1.000.000", &kComma, Reason::NotANumber, 0},
      {"abc", &kFullStop, Reason::NotANumber, 0},
      {"89mm", &kFullStop, Reason::NotANumber, 0},
      {"4 5", &kFullStop, Reason::NotANumber, 0},
      {"&H10", &kFullStop, Reason::NotANumber, 0},
      {"1e", &kFullStop, Reason::NotANumber, 0},
      {"1e400", &kComma, Reason::InputBeyondRange, 0},
      {"-1,5E999", &kComma, Reason::InputBeyondRange, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string("'") + k.text + "' under decimal " + k.user->decimal);
    const InputNumber in = ReadInput(k.text, *k.user);
    EXPECT_EQ(in.problem, k.problem);
    if (!k.problem) {
      EXPECT_EQ(in.value, k.value);
    }
  }
}

// TryChecks stops at the first refused box and reports its own Reason. The box-by-box comparison
// shows no result was written beforehand.
TEST(DriveShaftTest, RefusedTextsStopTheCheckAtTheirBoxBeforeAnyBoxChanges) {
  struct Case {
    Quantity quantity;
    const char* text;
    Reason reason;
  };
  const Case cases[] = {
      {Quantity::D, "", Reason::EmptyInput},       // an empty outer diameter once gave a verdict
      {Quantity::z, "abc", Reason::NotANumber},    // once reported as a zero divisor
      {Quantity::i1, "7,31", Reason::NotANumber},   // once computed as 7
      {Quantity::phi, "0.8.", Reason::NotANumber},
      {Quantity::k, "1,2", Reason::NotANumber},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(QuantityLabel(k.quantity)) + " = '" + k.text + "'");
    HeldTexts boxes;
    boxes.SetText(k.quantity, k.text);
    const HeldTexts before(boxes);
    EXPECT_EQ(TryChecks(boxes, kFullStop), (Problem{k.quantity, k.reason}));
    for (std::size_t i = 0; i < kQuantityCount; ++i)
      EXPECT_EQ(boxes.Text(static_cast<Quantity>(i)), before.Text(static_cast<Quantity>(i)));
  }
  // The decimal comma typed under a comma locale gives the results of the full stop.
  HeldTexts comma;
  comma.SetText(Quantity::i1, "7,31");
  comma.SetText(Quantity::k, "1,2");
  comma.SetText(Quantity::phi, "0,8");
  ASSERT_EQ(ShaftCheck(comma, kComma), std::nullopt);
  ASSERT_EQ(SplineCheck(comma, kComma), std::nullopt);
  EXPECT_EQ(comma.Text(Quantity::nk), "7582.935");
  EXPECT_EQ(comma.Text(Quantity::tau), "283.682");
  EXPECT_EQ(comma.Text(Quantity::sigma), "46.827");
  EXPECT_EQ(comma.Text(Quantity::splineVerdict), kSplineAcceptDefault);
}

// In the display form, the characters of a number-and-unit run are joined by U+2060. A blank
// between a number and its unit becomes a no-break space, so a line wrap cannot split a value from
// its unit.
TEST(DriveShaftTest, VerdictDisplayTextKeepsNumbersWithTheirUnits) {
  const std::string wj = "\u2060";
  const std::string nbsp = "\u00a0";
  EXPECT_EQ(VerdictDisplayText("值350N/mm^2，"), "值3" + wj + "5" + wj + "0" + wj + "N" + wj + "/" + wj +
                                                  "m" + wj + "m" + wj + "^" + wj + "2，");
  EXPECT_EQ(VerdictDisplayText("< 350 N/m"), "<" + std::string(" ") + "3" + wj + "5" + wj + "0" + nbsp +
                                                 "N" + wj + "/" + wj + "m");
  // blanks elsewhere stay ordinary blanks
  EXPECT_EQ(VerdictDisplayText("看出：  花"), "看出：  花");
  // The word joiner stops at the last unit character, so the following blank run stays breakable.
  EXPECT_EQ(VerdictDisplayText("r/min   >"), "r" + wj + "/" + wj + "m" + wj + "i" + wj + "n   >");
  // VerdictFromDisplayText strips these marks again. Accepting and rejecting sentences must come
  // back unchanged.
  for (const std::string& verdict : {kShaftSafeDefault, kSplineAcceptDefault,
                                     SplineVerdict(360.677, 93.654), ShaftVerdict(2990, 2990)})
    EXPECT_EQ(VerdictFromDisplayText(VerdictDisplayText(verdict)), verdict);
}

// Each step's value is already rounded to three decimals. The values show that the safe speed is
// nk / 1.43: -1430 gives -1000, and 7582.935 gives 5302.752.
TEST(DriveShaftTest, StepsEvaluateTheFormulasInTheirWrittenOrder) {
  EXPECT_EQ(HighestWorkingSpeed(2600, 1).value, 2990);
  EXPECT_EQ(HighestWorkingSpeed(2600, 0.8).value, 3737.5);
  EXPECT_EQ(CriticalSpeed(1.2, 89, 4, 1380).value, 7582.935);
  EXPECT_EQ(CriticalSafeSpeed(7582.935).value, 5302.752);
  EXPECT_EQ(TorsionalStress(452, 7.31, 39).value, 283.682);
  EXPECT_EQ(CrushingStress(452, 7.31, 3, 14, 0.8, 100).value, 46.827);
  EXPECT_EQ(CriticalSafeSpeed(0).value, 0);
  EXPECT_EQ(CriticalSafeSpeed(-1430).value, -1000);
}

// The comparisons are exact, so any reordering of the multiplications and divisions in the core
// shows up in the third decimal.
TEST(DriveShaftTest, EvaluationOrderDecidesTheLastDigit) {
  // (ne * 1.15) / itop gives 3535.387; ne * (1.15 / itop) or ne / itop * 1.15
  // would give 3535.388.
  EXPECT_EQ(HighestWorkingSpeed(3689.1, 1.2).value, 3535.387);
  // ((T * 2000) * i1) / ((m^2 * (z^2 * phi)) * Ls) gives 40.938; one product of
  // all divisors, or phi * Ls taken first, would give 40.937.
  EXPECT_EQ(CrushingStress(792, 6.55, 2.5, 24, 0.55, 128).value, 40.938);

  // The same inputs pass through the boxes to show that the checks use these step functions'
  // order.
  HeldTexts boxes;
  for (const auto& [box, text] : {std::pair{Quantity::ne, "3689.1"}, {Quantity::itop, "1.2"},
                                  {Quantity::T, "792"}, {Quantity::i1, "6.55"}, {Quantity::m, "2.5"},
                                  {Quantity::z, "24"}, {Quantity::phi, "0.55"}, {Quantity::Ls, "128"}})
    boxes.SetText(box, text);
  ASSERT_EQ(ShaftCheck(boxes, kFullStop), std::nullopt);
  ASSERT_EQ(SplineCheck(boxes, kFullStop), std::nullopt);
  EXPECT_EQ(boxes.Text(Quantity::nmax), "3535.387");
  EXPECT_EQ(boxes.Text(Quantity::sigma), "40.938");
}

// 4611.0883 * 1.15 gives nmax 5302.751545, which rounds up to the same text as nsafe. The verdict
// then uses the rejected "r/min<" form.
TEST(DriveShaftTest, ShaftVerdictComparesTheRoundedSpeeds) {
  // Unrounded, nsafe 5302.75175 exceeds nmax 5302.751545; both show as
  // 5302.752, and equal speeds are not safe.
  HeldTexts boxes;
  boxes.SetText(Quantity::ne, "4611.0883");
  ASSERT_EQ(ShaftCheck(boxes, kFullStop), std::nullopt);
  EXPECT_EQ(boxes.Text(Quantity::nmax), "5302.752");
  EXPECT_EQ(boxes.Text(Quantity::nsafe), "5302.752");
  EXPECT_EQ(boxes.Text(Quantity::shaftVerdict), ShaftVerdict(5302.752, 5302.752));
  EXPECT_NE(boxes.Text(Quantity::shaftVerdict).find("r/min<"), std::string::npos);
}

}  // namespace
}  // namespace quenby
