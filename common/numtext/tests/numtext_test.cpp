#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace numtext;

namespace {

const NumberLocale kStop{".", ","};
const NumberLocale kComma{",", "."};

struct LeadingCase {
  const char* text;
  double expected;
};

TEST(ParseLeadingNumber, ReadsTheLongestLeadingNumber) {
  const LeadingCase cases[] = {
      {"12abc", 12},     {"abc", 0},        {"1 2 0", 120},   {" 1 2 0 ", 120}, {"1.5E3", 1500},
      {"20mm", 20},      {"-3.5e2x", -350}, {".", 0},         {"+", 0},         {"", 0},
      {"1.5d3", 1500},   {"1.5D-1", 0.15},  {"2e", 2},        {"2e+", 2},       {".5", 0.5},
      {" .244", 0.244},  {"-.25", -0.25},   {"5.", 5},        {"1,5", 1},       {"\t7\n8", 78},
      {"&HFF", 255},     {"&h1f", 31},      {"&O17", 15},     {"&o9", 0},       {"&", 0},
      {"3.14.15", 3.14}, {"--1", 0},        {"1e-400", 0},    {"12.5kg", 12.5}, {"+7", 7},
  };
  for (const auto& c : cases) {
    auto r = ParseLeadingNumber(c.text);
    ASSERT_TRUE(r.ok()) << c.text;
    EXPECT_EQ(r.value, c.expected) << "text '" << c.text << "'";
  }
}

TEST(ParseLeadingNumber, BeyondTheDoubleRangeIsAnOverflow) {
  EXPECT_EQ(ParseLeadingNumber("1e309").fault, Fault::Overflow);
  EXPECT_EQ(ParseLeadingNumber("-2E400abc").fault, Fault::Overflow);
  EXPECT_EQ(ParseLeadingNumber(std::string(400, '9')).fault, Fault::Overflow);
  EXPECT_TRUE(ParseLeadingNumber("1.7976931348623157e308").ok());
}

TEST(ParseLeadingNumber, TheFullStopIsTheOnlyDecimalSign) {
  EXPECT_EQ(ParseLeadingNumber("0.25").value, 0.25);
  EXPECT_EQ(ParseLeadingNumber("0,25").value, 0);
  EXPECT_EQ(ParseLeadingNumber("7,31").value, 7);
}

TEST(ParseLeadingNumber, BelowTheDoubleRangeReadsAsZero) {
  EXPECT_EQ(ParseLeadingNumber("1e-400").value, 0.0);
  EXPECT_TRUE(ParseLeadingNumber("-0.0000001e-330").ok());
  EXPECT_EQ(ParseLeadingNumber("0." + std::string(400, '0') + "1").value, 0.0);
  // Many leading zeros do not make a small number large, nor a large one small.
  EXPECT_EQ(ParseLeadingNumber(std::string(400, '0') + "12.5").value, 12.5);
  EXPECT_EQ(ParseLeadingNumber("0.0001e308").value, 1e304);
  EXPECT_EQ(ParseLeadingNumber("0.0001e313").fault, Fault::Overflow);
  EXPECT_EQ(ParseLeadingNumber("1e99999999999999999999").fault, Fault::Overflow);
}

TEST(ParseLocaleNumber, AcceptsOnlyWholeNumbersOfTheLocale) {
  struct Case {
    const char* text;
    const NumberLocale* loc;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"12", &kStop, true, 12},          {"  12  ", &kStop, true, 12},      {"", &kStop, false, 0},
      {"   ", &kStop, false, 0},         {"12abc", &kStop, false, 0},       {"0.1", &kStop, true, 0.1},
      {"-0.25", &kStop, true, -0.25},    {"1,234.5", &kStop, true, 1234.5}, {"1,5", &kStop, false, 0},
      {"1e3", &kStop, true, 1000},       {"1E", &kStop, false, 0},          {".5", &kStop, true, 0.5},
      {"5.", &kStop, true, 5},           {".", &kStop, false, 0},           {"+4", &kStop, true, 4},
      {"&H10", &kStop, true, 16},        {"&H", &kStop, false, 0},          {"&O8", &kStop, false, 0},
      {"0,1", &kComma, true, 0.1},       {"1.234,5", &kComma, true, 1234.5},
      {"0.1", &kComma, false, 0},        {"100.5", &kComma, false, 0},      {"1.234", &kComma, true, 1234},
      {",5", &kComma, true, 0.5},        {"1,5e2", &kComma, true, 150},     {"12 34", &kStop, false, 0},
  };
  for (const auto& c : cases) {
    auto r = ParseLocaleNumber(c.text, *c.loc);
    EXPECT_EQ(r.ok(), c.ok) << "'" << c.text << "' decimal " << c.loc->decimal;
    if (c.ok) EXPECT_EQ(r.value, c.value) << c.text;
    else EXPECT_EQ(r.fault, Fault::ConversionFailure) << c.text;
  }
  EXPECT_EQ(ParseLocaleNumber("1e999", kStop).fault, Fault::Overflow);
}

TEST(ParseLocaleNumber, MultiByteSeparators) {
  const NumberLocale french{",", "\xE2\x80\xAF"};  // narrow no-break space
  EXPECT_EQ(ParseLocaleNumber("1\xE2\x80\xAF" "234,5", french).value, 1234.5);
  EXPECT_FALSE(ParseLocaleNumber("1.5", french).ok());
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double x;
    int n;
    double expected;
  };
  const Case cases[] = {{2.5, 0, 2},         {3.5, 0, 4},      {1234.5, 0, 1234}, {-2.5, 0, -2},
                        {12.3456, 2, 12.35}, {0.125, 2, 0.12}, {0.375, 2, 0.38},  {2990, 3, 2990},
                        {7582.9345, 3, 7582.934}, {0, 3, 0}};
  for (const auto& c : cases) {
    auto r = RoundHalfEven(c.x, c.n);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value, c.expected) << c.x << " to " << c.n;
  }
  EXPECT_EQ(RoundHalfEven(1e306, 3).fault, Fault::Overflow);
  EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::quiet_NaN(), 0).fault, Fault::Overflow);
}

TEST(RoundHalfEven, SingleStaysSingle) {
  auto r = RoundHalfEven(9.8765f, 2);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value, 9.88f);
  EXPECT_EQ(RoundHalfEven(1234.5f, 0).value, 1234.0f);
  EXPECT_EQ(RoundHalfEven(3.4e38f, 2).value, 3.4e38f);  // scaled in double, so no overflow
  EXPECT_EQ(RoundHalfEven(3.4e38f, 300).fault, Fault::Overflow);
}

TEST(RoundToInt16, RoundsAndChecksTheRange) {
  EXPECT_EQ(RoundToInt16(12.5).value, 12);
  EXPECT_EQ(RoundToInt16(13.5).value, 14);
  EXPECT_EQ(RoundToInt16(-12.5).value, -12);
  EXPECT_EQ(RoundToInt16(32767.4).value, 32767);
  EXPECT_EQ(RoundToInt16(-32768.5).value, -32768);
  EXPECT_EQ(RoundToInt16(32767.5).fault, Fault::Overflow);
  EXPECT_EQ(RoundToInt16(40000).fault, Fault::Overflow);
  EXPECT_EQ(RoundToInt16(-32769).fault, Fault::Overflow);
  EXPECT_EQ(RoundToInt16(std::nan("")).fault, Fault::Overflow);
}

TEST(ToSingle, OverflowsBeyondTheSingleRange) {
  EXPECT_EQ(ToSingle(3.0e38).value, 3.0e38f);
  EXPECT_EQ(ToSingle(3.5e38).fault, Fault::Overflow);
  EXPECT_EQ(ToSingle(-1e39).fault, Fault::Overflow);
  EXPECT_EQ(ToSingle(1e-50).value, 0.0f);
}

struct TextCase {
  double x;
  const char* stop;
  const char* comma;
};

TEST(GeneralNumberText, DoubleUpToFifteenDigits) {
  const TextCase cases[] = {
      {2990, "2990", "2990"},
      {7582.935, "7582.935", "7582,935"},
      {970.0 / 330.0, "2.93939393939394", "2,93939393939394"},
      {0.25, "0.25", "0,25"},
      {636.9426751592357, "636.942675159236", "636,942675159236"},
      {-0.5, "-0.5", "-0,5"},
      {0, "0", "0"},
      {-0.0, "0", "0"},
      {0.1 + 0.2, "0.3", "0,3"},
      {1391.5786299908422, "1391.57862999084", "1391,57862999084"},
      {1e15, "1E+15", "1E+15"},
      {1.5e15, "1.5E+15", "1,5E+15"},
      {999999999999999.0, "999999999999999", "999999999999999"},
      {-2.5e100, "-2.5E+100", "-2,5E+100"},
      {0.0001, "0.0001", "0,0001"},
      {0.00001234, "1.234E-05", "1,234E-05"},
      {124, "124", "124"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GeneralNumberText(c.x, kStop), c.stop);
    EXPECT_EQ(GeneralNumberText(c.x, kComma), c.comma);
  }
}

TEST(GeneralNumberText, SingleUpToSevenDigits) {
  EXPECT_EQ(GeneralNumberText(254.777f, kStop), "254.777");
  EXPECT_EQ(GeneralNumberText(254.777f, kComma), "254,777");
  EXPECT_EQ(GeneralNumberText(static_cast<float>(5.3895625), kStop), "5.389563");
  EXPECT_EQ(GeneralNumberText(12345678.0f, kStop), "1.234568E+07");
  EXPECT_EQ(GeneralNumberText(9999999.0f, kStop), "9999999");
  EXPECT_EQ(GeneralNumberText(3.1f, kStop), "3.1");
  EXPECT_EQ(GeneralNumberText(5.0f, kStop), "5");
  EXPECT_EQ(GeneralNumberText(4859.0f, kStop), "4859");
}

TEST(GeneralNumberText, NonFiniteValuesDoNotCrash) {
  EXPECT_EQ(GeneralNumberText(std::numeric_limits<double>::infinity(), kStop), "Inf");
  EXPECT_EQ(GeneralNumberText(-std::numeric_limits<float>::infinity(), kStop), "-Inf");
  EXPECT_EQ(GeneralNumberText(std::nan(""), kStop), "NaN");
  EXPECT_EQ(BasicNumberText(std::nan("")), "NaN");
  EXPECT_EQ(Fixed3Text(std::numeric_limits<double>::infinity(), kStop), "Inf");
}

TEST(BasicNumberText, BlankSignAndNoLeadingZero) {
  EXPECT_EQ(BasicNumberText(5.5), " 5.5");
  EXPECT_EQ(BasicNumberText(0.5), " .5");
  EXPECT_EQ(BasicNumberText(-0.25), "-.25");
  EXPECT_EQ(BasicNumberText(0.0), " 0");
  EXPECT_EQ(BasicNumberText(5302.752), " 5302.752");
  EXPECT_EQ(BasicNumberText(0.2436999), " .2436999");
  EXPECT_EQ(BasicNumberText(1e20), " 1E+20");
  EXPECT_EQ(BasicNumberText(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(BasicNumberText(0.1f), " .1");
  EXPECT_EQ(BasicNumberText(-1.5), "-1.5");
}

TEST(Fixed3Text, ThreeDecimalsHalvesAwayFromZero) {
  const TextCase cases[] = {
      {0.2436, "0.244", "0,244"},   {-0.2436, "-0.244", "-0,244"}, {2, "2.000", "2,000"},
      {0.0625, "0.063", "0,063"},   {-0.0625, "-0.063", "-0,063"}, {1.0005, "1.000", "1,000"},
      {-0.0001, "0.000", "0,000"},  {0, "0.000", "0,000"},         {13.35309, "13.353", "13,353"},
      {2.0625, "2.063", "2,063"},   {1234567.8915, "1234567.891", "1234567,891"},  // stored just below the half,
      // Exact halves whose value times 1000 needs more than 53 bits.
      {5585772193351.5625, "5585772193351.563", "5585772193351,563"},
      {-20767429858195.8125, "-20767429858195.813", "-20767429858195,813"},
      {281474976710655.8125, "281474976710655.813", "281474976710655,813"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fixed3Text(c.x, kStop), c.stop) << c.x;
    EXPECT_EQ(Fixed3Text(c.x, kComma), c.comma) << c.x;
  }
}

TEST(ReportFields, PrintItemsAndWriteFields) {
  EXPECT_EQ(PrintItemText(5.5), " 5.5 ");
  EXPECT_EQ(PrintItemText(-2.0f), "-2 ");
  EXPECT_EQ(PrintItemText(std::int16_t{300}), " 300 ");
  EXPECT_EQ(PrintItemText("A轴承: "), "A轴承: ");

  EXPECT_EQ(WriteFieldText(0.5), ".5");
  EXPECT_EQ(WriteFieldText(-0.25), "-.25");
  EXPECT_EQ(WriteFieldText(1149.742f), "1149.742");
  EXPECT_EQ(WriteFieldText(static_cast<float>(2.0 / 3.0)), ".6666667");
  EXPECT_EQ(WriteFieldText(std::int16_t{-12}), "-12");
  EXPECT_EQ(WriteFieldText("SKF23052    "), "\"SKF23052    \"");
  EXPECT_EQ(WriteFieldText(std::string("编号")), "\"编号\"");
  EXPECT_EQ(WriteFieldText(true), "#TRUE#");
  EXPECT_EQ(WriteFieldText(false), "#FALSE#");
  EXPECT_EQ(JoinFields({WriteFieldText("a"), WriteFieldText(1.5), WriteFieldText(false)}),
            "\"a\",1.5,#FALSE#");
}

TEST(FixedCharacters, CutsOrPadsByCharacters) {
  EXPECT_EQ(FixedCharacters("abc", 5), "abc  ");
  EXPECT_EQ(FixedCharacters("abcdefghijklmnopq", 15), "abcdefghijklmno");
  EXPECT_EQ(FixedCharacters("轴承型号", 3), "轴承型");
  EXPECT_EQ(FixedCharacters("轴承", 4), "轴承  ");
  EXPECT_EQ(FixedCharacters("", 2), "  ");
}

}  // namespace
