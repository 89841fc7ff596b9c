#include "pellan/cutting_calc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellan {
namespace {

const numtext::NumberLocale kFullStop{".", ","};
const numtext::NumberLocale kComma{",", "."};

CuttingResult Calc(const std::string& v, const std::string& d, const std::string& fz,
                   const std::string& z, const numtext::NumberLocale& loc = kFullStop) {
  return CuttingCalc({v, d, fz, z}, loc);
}

TEST(CuttingCalcTest, WorkedExample) {
  const CuttingResult r = Calc("100", "50", "0.1", "4");
  ASSERT_TRUE(r.ok());
  EXPECT_DOUBLE_EQ(r.S, 636.9426751592357);
  EXPECT_EQ(r.S, (100.0 * 1000.0) / (50.0 * 3.14));  // 3.14, not pi
  EXPECT_EQ(r.F, 254.77706909179688f);
  EXPECT_EQ(r.caption, "  S=636.943\n   F=254.777");
}

TEST(CuttingCalcTest, BlanksAroundNumbersAreAllowed) {
  const CuttingResult r = Calc(" 100 ", "\t50", "0.1  ", " 4");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.caption, "  S=636.943\n   F=254.777");
}

TEST(CuttingCalcTest, OneCuttingEdgeGivesSpeedTimesFeedPerTooth) {
  const CuttingResult r = Calc("100", "50", "0.1", "1");
  ASSERT_TRUE(r.ok());
  // 636.94267515923... * 0.1 = 63.694267515923..., as the nearest single.
  EXPECT_EQ(r.F, 63.69426727294922f);
  EXPECT_EQ(r.caption, "  S=636.943\n   F=63.694");
}

TEST(CuttingCalcTest, FeedRateKeepsSevenDigitsWhileSpeedKeepsFifteen) {
  // F = 254777.07 needs more than 7 digits; the single holds 254777.0625.
  CuttingResult r = Calc("100", "50", "10", "40");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.caption, "  S=636.943\n   F=254777.1");

  // S = 636942675.1592357: twelve digits after rounding to three decimals,
  // while the single F is written in exponent form from 1E+07 up.
  r = Calc("100000000", "50", "1", "1");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.F, 636942656.0f);
  EXPECT_EQ(r.caption, "  S=636942675.159\n   F=6.369427E+08");

  // S = 4549590536851.684 has 16 digits at three decimals; 15 are shown.
  r = Calc("1E11", "7", "0.001", "1");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.caption.substr(0, r.caption.find('\n')), "  S=4549590536851.68");
}

TEST(CuttingCalcTest, CommaLocaleReadsAndWritesTheComma) {
  CuttingResult r = Calc("100", "50", "0,1", "4", kComma);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.caption, "  S=636,943\n   F=254,777");

  // A full stop is a thousands separator there, and misplaced in "0.1".
  r = Calc("100", "50", "0.1", "4", kComma);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(*r.failure, (CuttingFailure{CuttingBox::FeedPerTooth, CuttingProblem::NotANumber}));
}

struct FailureCase {
  const char* name;
  CuttingTexts texts;
  CuttingFailure expected;
};

TEST(CuttingCalcTest, FailuresNameTheBoxAndTheReason) {
  using B = CuttingBox;
  using P = CuttingProblem;
  const std::vector<FailureCase> cases = {
      {"empty cutting speed", {"", "50", "0.1", "4"}, {B::CuttingSpeed, P::Empty}},
      {"blank diameter", {"100", "   ", "0.1", "4"}, {B::Diameter, P::Empty}},
      {"letters in feed", {"100", "50", "abc", "4"}, {B::FeedPerTooth, P::NotANumber}},
      {"trailing letters in edges", {"100", "50", "0.1", "4x"}, {B::Edges, P::NotANumber}},
      {"empty edges", {"100", "50", "0.1", ""}, {B::Edges, P::Empty}},
      // The speed step fails before the later boxes are read.
      {"zero diameter", {"100", "0", "", ""}, {B::Diameter, P::ZeroDiameter}},
      {"zero over zero", {"0", "0", "0.1", "4"}, {B::Diameter, P::ZeroDiameter}},
      {"negative zero diameter", {"100", "-0", "0.1", "4"}, {B::Diameter, P::ZeroDiameter}},
      {"typed beyond double", {"1E309", "50", "0.1", "4"}, {B::CuttingSpeed, P::OutOfRange}},
      {"v times 1000 overflows", {"1E306", "50", "0.1", "4"}, {B::CuttingSpeed, P::OutOfRange}},
      {"d times 3.14 overflows", {"100", "1E308", "0.1", "4"}, {B::Diameter, P::OutOfRange}},
      {"quotient overflows", {"1E300", "1E-10", "0.1", "4"}, {B::Diameter, P::SpeedOutOfRange}},
      {"S too large to round", {"1E303", "1", "0", "1"}, {B::Diameter, P::SpeedOutOfRange}},
      {"z times fz overflows", {"100", "50", "1E300", "1E300"}, {B::FeedPerTooth, P::FeedOutOfRange}},
      {"F beyond single", {"100", "50", "1E40", "1"}, {B::FeedPerTooth, P::FeedOutOfRange}},
      // Values no cut has: refused at their box instead of giving a negative result.
      {"negative cutting speed", {"-100", "50", "0.1", "4"}, {B::CuttingSpeed, P::Negative}},
      {"negative diameter", {"100", "-50", "0.1", "4"}, {B::Diameter, P::Negative}},
      {"negative feed", {"100", "50", "-0.1", "4"}, {B::FeedPerTooth, P::Negative}},
      {"negative edges", {"100", "50", "0.1", "-4"}, {B::Edges, P::Negative}},
      {"fractional edges", {"100", "50", "0.1", "2.5"}, {B::Edges, P::EdgesNotWhole}},
      {"no edges", {"100", "50", "0.1", "0"}, {B::Edges, P::EdgesNotWhole}},
      {"edges just below 1", {"100", "50", "0.1", "0.999"}, {B::Edges, P::EdgesNotWhole}},
      // A thousands separator is refused, not read as 1000 (nor as 1).
      {"grouped cutting speed", {"1,000", "50", "0.1", "4"}, {B::CuttingSpeed, P::NotANumber}},
      {"grouped diameter", {"100", "1,250.5", "0.1", "4"}, {B::Diameter, P::NotANumber}},
      {"hexadecimal", {"&H64", "50", "0.1", "4"}, {B::CuttingSpeed, P::NotANumber}},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CuttingResult r = CuttingCalc(c.texts, kFullStop);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(*r.failure, c.expected);
    EXPECT_TRUE(r.caption.empty());
  }
}

TEST(CuttingCalcTest, WholeEdgesAndZeroValuesAreAccepted) {
  // "4.0" is four edges; a zero speed or feed is a standstill, not an error.
  EXPECT_EQ(Calc("100", "50", "0.1", "4.0").caption, "  S=636.943\n   F=254.777");
  EXPECT_EQ(Calc("0", "50", "0.1", "4").caption, "  S=0\n   F=0");
  EXPECT_EQ(Calc("100", "50", "0", "4").caption, "  S=636.943\n   F=0");
  // the thousands separator of the comma locale is refused as well
  const CuttingResult r = Calc("1.000", "50", "0,1", "4", kComma);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(*r.failure, (CuttingFailure{CuttingBox::CuttingSpeed, CuttingProblem::NotANumber}));
}

TEST(CuttingCalcTest, FailureTextsNameTheBox) {
  EXPECT_EQ(CuttingFailureText({CuttingBox::CuttingSpeed, CuttingProblem::Empty}, kFullStop), "请输入切削速度。");
  EXPECT_EQ(CuttingFailureText({CuttingBox::Edges, CuttingProblem::NotANumber}, kFullStop),
            "刀具刃数不是有效的数字，请重新输入（小数点用“.”，不用千位分隔符）。");
  // under a comma locale the refusal of "0.1" says which sign is expected
  EXPECT_EQ(CuttingFailureText({CuttingBox::FeedPerTooth, CuttingProblem::NotANumber}, kComma),
            "进给量不是有效的数字，请重新输入（小数点用“,”，不用千位分隔符）。");
  EXPECT_EQ(CuttingFailureText({CuttingBox::Diameter, CuttingProblem::ZeroDiameter}, kFullStop), "工件直径不能为零。");
  EXPECT_EQ(CuttingFailureText({CuttingBox::Diameter, CuttingProblem::Negative}, kFullStop),
            "工件直径不能为负数，请重新输入。");
  EXPECT_EQ(CuttingFailureText({CuttingBox::Edges, CuttingProblem::EdgesNotWhole}, kFullStop),
            "刀具刃数应为正整数（1、2、3……），请重新输入。");
}

}  // namespace
}  // namespace pellan
