/*
 * Checks how a computed GearState turns into text: the twenty-line printout and the per-quantity
 * text lists. DefaultPair runs the transverse step on the default input texts and then the
 * geometry step. The tests compare whole printouts under a full-stop and a comma locale, and check
 * that values not yet computed leave an empty place after the colon. They also check the order of
 * quantities in TransverseTexts and GeometryTexts, and that the item-7 texts read back through
 * StoreXn1.
 */
#include "mirrow/gear_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirrow {
namespace {

const numtext::NumberLocale kFullStop = numtext::NumberLocale::FullStop();
// Puts a comma where kFullStop puts the decimal point, as the locale test expects for items 2 and
// 7.
const numtext::NumberLocale kComma{",", "."};

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return void and cannot sit in a
// function that returns a value.
GearState DefaultPair() {
  GearState s;
  EXPECT_TRUE(CalcTransverse(s, GearInputTexts{}).ok());
  EXPECT_TRUE(CalcGeometry(s).ok());
  return s;
}

TEST(GearPrintout, DefaultPairPrintsTheWorkedExample) {
  const std::vector<std::string> expected = {
      "1.端面模数Mt: 1.086\r",
      "2.端面分度圆压力角 Alphat: 21.574\r",
      "3.端面齿顶高系数 Hat: 0.921\r",
      "4.端面顶隙系数 Ct: 0.322\r",
      "5.端面最少齿数 Ztmin: 13.616\r",
      "6.端面最小变位系数 Xtmin: 0.244\r",
      "7.取变位系数 Xn1,Xn2: 0.244 , -0.244\r",
      "8.法向变位系数 Xt1,Xt2: 0.225 , -0.225\r",
      "9.分度圆直径 D1,D2: 10.864 , 21.727\r",
      "10.标准中心距 A0: 16.295\r",
      "11.齿顶圆直径 Da1,Da2: 13.353 , 23.238\r",
      "12.齿根圆直径 Df1,Df2: 8.653 , 18.538\r",
      "13.齿厚 St1,St2: 1.900 , 1.513\r",
      "14.基圆直径 Do1,Do2: 10.103 , 20.205\r",
      "15.齿顶圆压力角 Alphate1,Alphate2: 40.835 , 29.602\r",
      "16.齿顶厚 Ste1,Ste2: 0.564 , 0.861\r",
      "17.啮全系数 Epshilon: 2.788\r",
      "18.假想齿数 Z1p,Z2p: 12.658 , 25.316\r",
      "19.跨齿数 K1,K2: 2.000 , 3.000\r",
      "20.公法线长度Wkn1,Wkn2: 4.773 , 7.568\r",
  };
  const GearState s = DefaultPair();
  const auto lines = PrintReportLines(s, kFullStop);
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(lines[6], "7.取变位系数 Xn1,Xn2: 0.244 , -0.244\r");
  EXPECT_EQ(lines[18], "19.跨齿数 K1,K2: 2.000 , 3.000\r");

  std::string whole;
  for (const auto& l : expected) whole += l;
  // PrintReport is exactly the twenty lines joined, so the report separates its lines with a
  // carriage return alone and carries no line feed.
  EXPECT_EQ(PrintReport(s, kFullStop), whole);
  EXPECT_EQ(whole.find('\n'), std::string::npos);
}

TEST(GearPrintout, FollowsTheGivenLocale) {
  const auto lines = PrintReportLines(DefaultPair(), kComma);
  EXPECT_EQ(lines[6], "7.取变位系数 Xn1,Xn2: 0,244 , -0,244\r");
  EXPECT_EQ(lines[1], "2.端面分度圆压力角 Alphat: 21,574\r");
}

// With nothing computed, each of the twenty lines ends right after its colon and blank.
TEST(GearPrintout, ValuesNotYetComputedLeaveTheirPlaceEmpty) {
  GearState s;
  for (const auto& line : PrintReportLines(s, kFullStop)) {
    ASSERT_GE(line.size(), 3u);
    EXPECT_EQ(line.substr(line.size() - 3), ": \r") << line;
  }

  // After the transverse step only items 1 to 7 have values.
  ASSERT_TRUE(CalcTransverse(s, GearInputTexts{}).ok());
  auto lines = PrintReportLines(s, kFullStop);
  EXPECT_EQ(lines[0], "1.端面模数Mt: 1.086\r");
  EXPECT_EQ(lines[6], "7.取变位系数 Xn1,Xn2: 0.244 , -0.244\r");
  EXPECT_EQ(lines[7], "8.法向变位系数 Xt1,Xt2: \r");
  EXPECT_EQ(lines[9], "10.标准中心距 A0: \r");

  // A first geometry step that failed between the two gears of one line.
  GearInputTexts no_teeth_on_gear_2;
  no_teeth_on_gear_2.Z2 = "0";
  // Zero teeth on gear 2 still passes the transverse step, but the geometry step fails after
  // storing Ste1 and before Ste2.
  ASSERT_TRUE(CalcTransverse(s, no_teeth_on_gear_2).ok());
  ASSERT_FALSE(CalcGeometry(s).ok());
  lines = PrintReportLines(s, kFullStop);
  EXPECT_EQ(lines[15], "16.齿顶厚 Ste1,Ste2: 0.564 , \r");
  // Items after the failure point stay unset.
  EXPECT_EQ(lines[16], "17.啮全系数 Epshilon: \r");
}

TEST(GearTexts, ShowItemsInWritingOrderWithBasicNumberText) {
  const GearState s = DefaultPair();

  const auto transverse = TransverseTexts(s);
  std::vector<std::string_view> names;
  for (const auto& b : transverse) names.push_back(b.quantity);
  EXPECT_EQ(names, (std::vector<std::string_view>{"Mt", "Alphat", "Hat", "Ct", "Ztmin", "Xtmin", "Xn1", "Xn2"}));
  EXPECT_EQ(transverse[0].text, numtext::BasicNumberText(*s.Mt));
  // Alphat is held in radians; its text is the value converted to degrees with 3.14159.
  EXPECT_EQ(transverse[1].text, numtext::BasicNumberText((*s.Alphat * 180.0) / 3.14159));
  // The basic text carries more digits, so it begins 21.573 where the three-decimal printout
  // rounds to 21.574.
  EXPECT_EQ(transverse[1].text.substr(0, 7), " 21.573");
  // Below 1: no zero before the point; a blank before a non-negative value.
  EXPECT_EQ(transverse[6].text.substr(0, 5), " .244");
  EXPECT_EQ(transverse[7].text.substr(0, 5), "-.244");

  const auto geometry = GeometryTexts(s);
  names.clear();
  for (const auto& b : geometry) names.push_back(b.quantity);
  EXPECT_EQ(names, (std::vector<std::string_view>{"Xt1", "Xt2", "D1", "D2", "A0", "Da1", "Da2", "Df1",
                                                   "Df2", "St1", "St2", "Do1", "Do2", "Alphate1", "Alphate2",
                                                   "Ste1", "Ste2", "Epshilon", "Z1p", "Z2p", "K1", "K2", "Wkn1",
                                                   "Wkn2"}));
  EXPECT_EQ(geometry[13].text, numtext::BasicNumberText((*s.Alphate1 * 180.0) / 3.14159));
  EXPECT_EQ(geometry[14].text, numtext::BasicNumberText((*s.Alphate2 * 180.0) / 3.14159));
  EXPECT_EQ(geometry[17].text, numtext::BasicNumberText(*s.Epshilon));
  // Whole counts come out as a blank and the digit, while the printout writes them as 2.000 and
  // 3.000.
  EXPECT_EQ(geometry[20].text, " 2");
  EXPECT_EQ(geometry[21].text, " 3");
}

TEST(GearTexts, ShiftBoxesReadBackUnderACommaLocale) {
  // The item-7 boxes are read back with the leading-number rule, so they are
  // written with the full stop whatever the user's locale.
  GearState s = DefaultPair();
  const auto transverse = TransverseTexts(s);

  const double xn1 = *s.Xn1;
  ASSERT_TRUE(StoreXn1(s, transverse[6].text).ok());
  // Writing the value and reading it back loses at most 1e-14.
  EXPECT_NEAR(*s.Xn1, xn1, 1e-14);
  EXPECT_EQ(transverse[6].text.find(','), std::string::npos);
}

TEST(GearTexts, UnsetValuesShowEmpty) {
  GearState s;
  ASSERT_TRUE(CalcTransverse(s, GearInputTexts{}).ok());
  // After the transverse step alone, every geometry text is empty and every transverse text is
  // filled.
  for (const auto& b : GeometryTexts(s)) EXPECT_EQ(b.text, "") << b.quantity;
  for (const auto& b : TransverseTexts(s)) EXPECT_NE(b.text, "") << b.quantity;
}

}  // namespace
}  // namespace mirrow
