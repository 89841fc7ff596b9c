// The result report and the detailed export, line by line and byte by byte.
#include "reports/reports.h"

#include <gtest/gtest.h>

#include "suitetest/temp_folder.h"
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/life_engine.h"
#include "engine/life_reporter.h"

namespace fs = std::filesystem;
using namespace taliset;
using namespace taliset::reports;

namespace {

// A state as a run leaves it, with hand-picked values.
ShaftSystemState HandState() {
  ShaftSystemState s;
  s.P1 = 5.5f;
  s.P2 = 3.0f;
  s.n = 1000.0f;
  s.L1 = 80;
  s.ModelA = "SKF22210    ";
  s.CrA = 100.5f;
  s.LhA = 123456.0f;  // 12.3456 ten-thousand hours
  s.ModelB = "轴承B         ";
  s.CrB = 80.0f;
  s.LhB = 99999.0f;
  s.LifeSkippedB = true;  // the last run could not form B's life
  s.Ft1 = 955.0f;
  s.Fr1 = 347.5896f;
  s.Fa1 = 0.0f;
  s.Ft2 = 1910.0f;
  s.Fr2 = -695.18f;
  s.Fa2 = 0.25f;
  s.RA = 1234.5f;
  s.FA = 0.0f;
  s.PA = 1481.4f;
  s.RB = 2000.0f;
  s.FB = -0.0f;
  s.PB = 2400.0f;
  return s;
}

TEST(ColumnItem, PadsToTheColumnCountedInGbkBytes) {
  struct Case {
    const char* line;
    std::size_t column;
    std::size_t blanks;
  };
  const Case cases[] = {{"编号", 6, 1}, {"计算日期", 11, 2}, {"编号:", 8, 2}, {"", 3, 2}, {"abcdef", 4, 0}};
  for (const auto& c : cases) EXPECT_EQ(ColumnItem(c.line, c.column), std::string(c.blanks, ' ')) << c.line;
}

TEST(ResultReport, NineteenLinesWithEveryLiteral) {
  const std::vector<std::string> expected{
      "* * * * * Taliset * * * * *",
      "编号 R-001",
      "P=  5.5 / 3 kW  n= 1000 rpm  L1= 80 mm",
      "",
      "A 轴承 SKF22210 Cr= 100.5 kN  LhA= 12.35 万小时",
      "B 轴承 轴承B Cr= 80 kN  LhB=无法计算",
      "",
      "计算数据 (单位: N)",
      "齿轮受力",
      "Ft1,Fr1,Fa1 //",
      "955,347.5896,0",
      "Ft2,Fr2,Fa2 //",
      "1910,-695.18,.25",
      "A 轴承受力",
      "RA=  1234.5  FaA=  0  PA=  1481.4 ",
      "B 轴承受力",
      "RB=  2000  FaB=  0  PB=  2400 ",
      "",
      "计算日期  2026/12/13",
  };
  EXPECT_EQ(ResultReportLines(HandState(), "R-001", "2026/12/13"), expected);
}

TEST(ResultReport, OnePowerOnlyWhenTheSinglesDifferByLessThanATenThousandth) {
  struct Case {
    float P1, P2;
    const char* line3;
  };
  const Case cases[] = {
      {5.5f, 5.5f, "P=  5.5 kW  n= 1000 rpm  L1= 80 mm"},
      {1.00005f, 1.0f, "P=  1.00005 kW  n= 1000 rpm  L1= 80 mm"},
      {0.0001f, 0.0f, "P=  .0001 / 0 kW  n= 1000 rpm  L1= 80 mm"},  // exactly 0.0001: both
  };
  for (const auto& c : cases) {
    ShaftSystemState s = HandState();
    s.P1 = c.P1;
    s.P2 = c.P2;
    EXPECT_EQ(ResultReportLines(s, "R-001", "d")[2], c.line3);
  }
}

TEST(ResultReport, GbkBytesWithCrLf) {
  const std::string bytes = ResultReportBytes(HandState(), "R-001", "2026/12/13");
  const std::string head = "* * * * * Taliset * * * * *\r\n\xB1\xE0\xBA\xC5 R-001\r\n";
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  const std::string tail = "\r\n\xBC\xC6\xCB\xE3\xC8\xD5\xC6\xDA  2026/12/13\r\n";
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  std::size_t lines = 0;
  for (std::size_t i = 0; (i = bytes.find("\r\n", i)) != std::string::npos; i += 2) ++lines;
  EXPECT_EQ(lines, 19u);
  EXPECT_EQ(bytes.find('\n', 0), head.find('\n'));  // no bare line feed before the first CR LF
}

// Reference case 1: two spur gears on spherical roller bearings.
ShaftSystemState ReferenceCase1() {
  ShaftInputs in;
  in.txtParameter = {"R-001", "10", "1000", "300", "180"};
  in.txtGear = {"80", "200", "0", "20", "70", "100", "0", "20"};
  in.txtBearingA = {"22210", "0.3", "2.2", "3.3", "100"};
  in.txtBearingB = {"22212", "0.3", "2.2", "3.3", "100"};
  ShaftSystemState s;
  RecordingReporter reporter;
  EXPECT_EQ(ComputeLife(in, s, reporter, numtext::NumberLocale::FullStop()), LifeRunOutcome::Completed);
  return s;
}

TEST(DetailedExport, FortyFiveLinesAfterReferenceCase1) {
  const auto lines = DetailedExportLines(ReferenceCase1(), "R-001", false, true);
  ASSERT_EQ(lines.size(), 45u);
  const std::vector<std::pair<int, std::string>> expected{
      {1, "坐标设定: Y-齿轮1所受圆周力方向; Z-齿轮1所受径向力方向"},
      {2, "          X-轴承A指向轴承B方向"},
      {3, "-------------------------------------------------------"},
      {4, "编号:  R-001"},
      {5, "P1,P2,n,T1,T2,L,ALFA //"},
      {6, "10,10,1000,95.5,95.5,300,180"},
      {7, "齿轮参数"},
      {8, "轴向力方向 -1无轴向力,1向左,0向右"},
      {9, "L1,d1,BTA1,ALFA1,Fa1方向,L2,d2,BTA2,ALFA2,Fa2方向 //"},
      {10, "80,200,0,20,-1,70,100,0,20,-1"},
      {11, "轴承参数"},
      {12, "轴承类型 0调心轴承,1单列圆锥轴承,2配对圆锥轴承,3圆柱滚子轴承,4角接触球轴承"},
      {13, "A型号,类型,e,Y1,Y2,Cr //"},
      {14, "\"22210       \",0,.3,2.2,3.3,100"},
      {15, ""},
      {16, "B型号,类型,e,Y1,Y2,Cr //"},
      {17, "\"22212       \",0,.3,2.2,3.3,100"},
      {18, "装配形式 //"},
      {19, "前一项若为TRUE,表示面对面安装或A游动,后一项若为TRUE,表示背对背安装或B游动"},
      {20, "#FALSE#,#TRUE#"},
      {21, "是否考虑自重影响及自重 //"},
      {22, "前一项为0不考虑，1考虑,后一项为自重"},
      {23, "0,0"},
      {24, "详细计算数据:"},
      {25, "齿轮受力"},
      {26, "Ft1,Fr1,Fa1,Ft2,Fr2,Fa2 //"},
      {28, "齿轮2受力分解"},
      {29, "Ft2y,Ft2z,Fr2y,Fr2z //"},
      {31, "轴承受力(分别在X-Z平面,X-Y平面)"},
      {32, "RxzB,RxzA,RxyB,RxyA //"},
      {33, "440.2827,-92.6911,-1719,-1146"},
      {34, "内部轴向力"},
      {35, "Sa,Sb //"},
      {37, "轴承A受力"},
      {38, "RA,FA,PA //"},
      {40, "轴承B受力"},
      {41, "RB,FB,PB //"},
      {43, "轴承寿命"},
      {44, "LhA,LhB //"},
  };
  for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;
}

TEST(DetailedExport, LivesNotComputedAndNegativeZeros) {
  ShaftSystemState s = HandState();
  s.LhA = 48586364.0f;
  s.G = -0.0f;
  s.Sa = -0.0f;
  s.Sb = 12.5f;
  const auto lines = DetailedExportLines(s, "", true, false);
  EXPECT_EQ(lines[44], "4.858636E+07,\"无法计算\"");  // seven digits at most
  EXPECT_EQ(lines[35], "0,12.5");
  EXPECT_EQ(lines[22], "0,0");
  EXPECT_EQ(lines[19], "#TRUE#,#FALSE#");
  EXPECT_EQ(lines[3], "编号:  ");
  // The full-width comma of line 22 is two GBK bytes (A3AC).
  const std::string bytes = DetailedExportBytes(s, "", true, false);
  EXPECT_NE(bytes.find("0\xB2\xBB\xBF\xBC\xC2\xC7\xA3\xAC" "1"), std::string::npos);
}

class OutputFile : public suitetest::TempFolderTest {
 protected:
};

TEST_F(OutputFile, ReplacesTheFileOrLeavesTheOldOneWhole) {
  const fs::path target = dir / "R-001.txt";
  std::ofstream(target, std::ios::binary) << "old report";
  const std::string bytes = ResultReportBytes(HandState(), "R-001", "2026/12/13");
  EXPECT_EQ(WriteTextFile(target.string(), bytes), "");
  EXPECT_EQ(Slurp(target), bytes);

  // A missing folder: a message naming the file.
  const std::string message = WriteTextFile((dir / "missing" / "x.txt").string(), bytes);
  EXPECT_NE(message.find("x.txt"), std::string::npos) << message;

  // A write cut short by the file-size limit: the old file stays as it was.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string big(1000, 'x');
    ::_exit(WriteTextFile(target.string(), big).empty() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the cut write was reported as success";
  EXPECT_EQ(Slurp(target), bytes);
}

}  // namespace
