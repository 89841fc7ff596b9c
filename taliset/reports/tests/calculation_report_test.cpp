// The calculation report's content: which rows it has and how each value
// is written, from hand-made states.
#include "reports/calculation_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace taliset::reports {
namespace {

using Row = std::vector<std::string>;

// The first table row whose first cell is `label`; empty when none.
Row RowOf(const report::Document& doc, const std::string& label) {
  for (const report::Block& b : doc.blocks)
    for (const Row& r : b.table.rows)
      if (!r.empty() && r[0] == label) return r;
  return {};
}

bool HasText(const report::Document& doc, const std::string& text) {
  for (const report::Block& b : doc.blocks)
    if (b.kind == report::Block::Kind::Text && b.text.find(text) != std::string::npos) return true;
  return false;
}

ShaftSystemState TaperedRun() {
  ShaftSystemState s;
  s.P1 = 250;
  s.P2 = 200;
  s.n = 1000;
  s.TypeA = 1;
  s.TypeB = 3;
  s.eA = 0.4f;
  s.Y1A = 1.5f;
  s.Y2A = 0;
  s.CrA = 80;
  s.CrB = 120.5f;
  s.Sa = 389.6233f;
  s.Sb = -605.3198f;
  s.LhA = 21857250.0f;
  s.LhB = 98765.0f;
  s.WeightFlag = 1;
  s.G = -490;
  s.shaftRecord.Weight = 50;
  s.Fa1Dir = 1;
  s.Fa2Dir = 0;
  s.ModelA = "30210       ";
  return s;
}

TEST(CalculationReport, InputsAsTheBoxesReadThemResultsInTheUsersConventions) {
  ReportContext context;
  context.number = "R-7";
  context.assembleA = true;
  context.dateTime = "2024-05-01 09:30";
  context.locale = {",", "."};
  const report::Document doc = CalculationReport(TaperedRun(), context);

  EXPECT_EQ(doc.title, "轴承寿命计算报告");
  EXPECT_EQ(doc.lead[0], "计算日期：2024-05-01 09:30");
  EXPECT_EQ(doc.lead[1].rfind("程序：Taliset ", 0), 0u);
  EXPECT_EQ(RowOf(doc, "编号"), (Row{"编号", "R-7", ""}));
  EXPECT_EQ(RowOf(doc, "功率(P)"), (Row{"功率(P)", "250/200", "kW"}));  // two powers, as typed
  EXPECT_EQ(RowOf(doc, "自重"), (Row{"自重", "50", "kg"}));
  EXPECT_EQ(RowOf(doc, "轴向自重力 G"), (Row{"轴向自重力 G", "-490", "N"}));
  EXPECT_EQ(RowOf(doc, "轴向力方向"), (Row{"轴向力方向", "左", "右", ""}));
  EXPECT_EQ(RowOf(doc, "型号"), (Row{"型号", "30210", "", ""}));
  EXPECT_EQ(RowOf(doc, "类型"), (Row{"类型", "单列圆锥轴承", "圆柱滚子轴承", ""}));
  // Factors a type does not use are marked, not shown as zero.
  EXPECT_EQ(RowOf(doc, "e"), (Row{"e", "0.4", "—", ""}));
  EXPECT_EQ(RowOf(doc, "Y2"), (Row{"Y2", "—", "—", ""}));
  EXPECT_EQ(RowOf(doc, "额定动负荷 Cr"), (Row{"额定动负荷 Cr", "80", "120.5", "kN"}));
  EXPECT_TRUE(HasText(doc, "轴承安装方式：面对面安装"));
  // Induced forces of a tapered bearing at A, in the user's convention.
  EXPECT_EQ(RowOf(doc, "内部轴向力 Sa / Sb"), (Row{"内部轴向力 Sa / Sb", "389,6233", "-605,3198", "N"}));
  // Hours to the hour above ten million; the captions' rounding below it.
  EXPECT_EQ(RowOf(doc, "额定寿命 LhA / LhB"), (Row{"额定寿命 LhA / LhB", "21857250", "98765", "h"}));
  EXPECT_EQ(RowOf(doc, "额定寿命"), (Row{"额定寿命", "2186", "9,88", "万小时"}));
  EXPECT_TRUE(HasText(doc, "A轴承:2186 万小时\nB轴承:9,88 万小时"));
}

TEST(CalculationReport, StaleInducedForcesAndSkippedLivesAreNotShownAsResults) {
  ShaftSystemState s = TaperedRun();
  s.TypeA = 0;  // a later run with spherical rollers leaves Sa and Sb as they were
  s.P2 = s.P1;
  s.WeightFlag = 0;
  s.LifeSkippedB = true;
  const report::Document doc = CalculationReport(s, {});
  EXPECT_EQ(RowOf(doc, "内部轴向力 Sa / Sb"), (Row{"内部轴向力 Sa / Sb", "—", "—", "N"}));
  EXPECT_TRUE(HasText(doc, "内部轴向力只在A轴承为单列圆锥轴承或角接触球轴承时计算。"));
  EXPECT_EQ(RowOf(doc, "功率(P)")[1], "250");
  EXPECT_EQ(RowOf(doc, "轴向自重影响"), (Row{"轴向自重影响", "不考虑", ""}));
  EXPECT_EQ(RowOf(doc, "额定寿命 LhA / LhB")[2], "无法计算");
  EXPECT_EQ(RowOf(doc, "额定寿命")[2], "无法计算");
  EXPECT_TRUE(HasText(doc, "B轴承:无法计算"));
  EXPECT_TRUE(HasText(doc, "轴承安装方式：未选择"));
  EXPECT_TRUE(HasText(doc, "没有齿轮2"));  // L2 and d2 are zero
}

TEST(ProposedPdfName, TheNumberOrBearingLife) {
  EXPECT_EQ(ProposedPdfName("R-001"), "R-001.pdf");
  EXPECT_EQ(ProposedPdfName("R-001   "), "R-001.pdf");
  EXPECT_EQ(ProposedPdfName(""), "轴承寿命.pdf");
  EXPECT_EQ(ProposedPdfName("   "), "轴承寿命.pdf");
}

}  // namespace
}  // namespace taliset::reports
