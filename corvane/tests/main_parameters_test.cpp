#include "corvane/main_parameters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace corvane {
namespace {

MainParameterFields WorkedExample() {
  MainParameterFields f;
  f.P = "7.5";
  f.n1 = "970";
  f.n2 = "330";
  f.zp = "1";
  f.z1 = "21";
  f.z2 = "62";
  f.i = "2.93939393939394";
  f.a = "647";
  f.Lp = "124";
  f.p = "15.875";
  f.F1 = "1391.57862999084";
  f.Fq = "1669.89435598901";
  return f;
}

TEST(MainParameterLines, WorkedExample) {
  const auto lines =
      MainParameterLines(WorkedExample(), LubricationText(LubricationMethod::III));
  ASSERT_TRUE(lines.ok());
  const MainParameterText expected = {
      "电动机功率P为7.5KW",
      "主动轮转速n1为970r/min",
      "从动轮转速n2为330r/min",
      "链排数为1排",
      "链速v为5.3895625m/s",  // double precision, not the check's 5.389563
      "主动轮齿数z1为21",
      "从动轮齿数z2为62",
      "传动比i为2.93939393939394",
      "中心距a为 647mm",
      "链节数Lp为124",
      "链节距p为15.875mm",
      "工作拉力F1为1391.57862999084N",
      "轴上载荷Fq为1669.89435598901N",
      "润滑方式为油浴或飞溅润滑",
  };
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(lines.value[k], expected[k]) << k + 1;
}

// Empty boxes leave the label and the unit; the speed of empty boxes is 0.
TEST(MainParameterLines, EmptyStrandsAndNoLubricationMethod) {
  MainParameterFields f = WorkedExample();
  f.zp = "";
  const auto lines = MainParameterLines(f, "");
  ASSERT_TRUE(lines.ok());
  EXPECT_EQ(lines.value[3], "链排数为排");
  EXPECT_EQ(lines.value[13], "润滑方式为");

  const auto blank = MainParameterLines(MainParameterFields{}, "");
  ASSERT_TRUE(blank.ok());
  EXPECT_EQ(blank.value[4], "链速v为0m/s");
  EXPECT_EQ(blank.value[8], "中心距a为 mm");
  EXPECT_EQ(blank.value[0], "电动机功率P为KW");
}

// The values of the other lines are box texts, which always carry the full
// stop; the computed speed follows them so the file reads the same throughout.
TEST(MainParameterLines, SpeedKeepsTheFullStopUnderACommaLocale) {
  const auto lines = MainParameterLines(WorkedExample(), "");
  ASSERT_TRUE(lines.ok());
  EXPECT_EQ(lines.value[4], "链速v为5.3895625m/s");
}

TEST(MainParameterLines, SpeedBeyondTheDoubleRangeIsAFault) {
  MainParameterFields f = WorkedExample();
  f.n1 = std::string(400, '9');
  const auto lines = MainParameterLines(f, "");
  EXPECT_EQ(lines.fault, Fault::Overflow);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file of the worked pass, byte for byte: GBK, CR LF after every line,
// no header, the one blank of line 9.
TEST(MainParameterFileImage, WorkedPassMatchesTheGoldenFile) {
  const auto lines =
      MainParameterLines(WorkedExample(), LubricationText(LubricationMethod::III));
  ASSERT_TRUE(lines.ok());
  const std::string golden = ReadBytes(CORVANE_TEST_DATA "/worked_pass_cs.txt");
  ASSERT_EQ(golden.size(), 304u);
  EXPECT_EQ(MainParameterFileImage(lines.value), golden);
}

TEST(MainParameterFileImage, EmptyBoxesGiveLabelAndUnitOnly) {
  const auto lines = MainParameterLines(MainParameterFields{}, "");
  ASSERT_TRUE(lines.ok());
  const std::string image = MainParameterFileImage(lines.value);
  // "电动机功率P为" in GBK, then the unit and CR LF.
  EXPECT_EQ(image.substr(0, 17), "\xB5\xE7\xB6\xAF\xBB\xFA\xB9\xA6\xC2\xCA" "P" "\xCE\xAA" "KW\r\n");
  // Line 14 alone: "润滑方式为" and the line end, nothing else.
  EXPECT_EQ(image.substr(image.size() - 12), "\xC8\xF3\xBB\xAC\xB7\xBD\xCA\xBD\xCE\xAA\r\n");
  std::size_t lineEnds = 0;
  for (std::size_t at = image.find("\r\n"); at != std::string::npos; at = image.find("\r\n", at + 2)) ++lineEnds;
  EXPECT_EQ(lineEnds, 14u);
}

}  // namespace
}  // namespace corvane
