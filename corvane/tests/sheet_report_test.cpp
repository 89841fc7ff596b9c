/*
 * Tests IsPdfName against paths and letter cases. Also checks that SheetReport builds nine
 * captioned step tables from a SheetTexts and copies box texts and advice into rows unchanged.
 * Placeholder words stand where nothing was chosen or run. The report ends in a text block while
 * step nine is shut, and in a table carrying the verdict once it is enabled.
 */
#include "corvane/sheet_report.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

// Only the last extension counts, in any case: ".pdf" alone qualifies, but "pdf" without the dot
// does not.
TEST(IsPdfName, OnlyTheExtensionPdfInAnyCase) {
  struct Case {
    const char* name;
    bool pdf;
  };
  const Case cases[] = {
      {"/home/u/cs.pdf", true}, {"cs.PDF", true},  {"cs.Pdf", true},     {".pdf", true},
      {"cs.txt", false},        {"cs", false},      {"cs.pdf.txt", false}, {"pdf", false},
      {"cspdf", false},         {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPdfName(c.name), c.pdf) << c.name;
}

// What the sheet says goes into the report untouched; what the user has not
// chosen or run says so instead of an empty cell.
TEST(SheetReport, NineStepsFromTheSheetAndWordsForWhatIsNotDone) {
  SheetTexts t;
  t.P = "7.5";
  t.v = "5";
  t.speedAdvice = "(v=3～8m/s)";
  t.p = "15.875";
  // The second argument follows the lead's date prefix exactly as given.
  const report::Document doc = SheetReport(t, "2024-05-01 09:30");
  EXPECT_EQ(doc.title, "滚子链传动设计报告");
  EXPECT_EQ(doc.lead.front(), "计算日期：2024-05-01 09:30");

  std::vector<std::string> captions;
  // Returns the first row, in document order across every block's table, whose first cell is the
  // label, or an empty vector if no row matches.
  auto row = [&doc](const std::string& label) -> std::vector<std::string> {
    for (const report::Block& b : doc.blocks)
      for (const auto& r : b.table.rows)
        if (!r.empty() && r[0] == label) return r;
    return {};
  };
  for (const report::Block& b : doc.blocks)
    if (b.kind == report::Block::Kind::Table && !b.table.caption.empty()) captions.push_back(b.table.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"一 请输入已知参数", "二 选择链轮齿数", "三 初定中心距和计算链节数",
                                                "四 计算功率", "五 确定链节距和实际中心距", "六 验算链速",
                                                "七 工作拉力和轴上载荷", "八 选择润滑方式", "九 静强度校核"}));
  EXPECT_EQ(row("功率P(kw)"), (std::vector<std::string>{"功率P(kw)", "7.5", "kW", ""}));
  EXPECT_EQ(row("估计链速v(m/s)"), (std::vector<std::string>{"估计链速v(m/s)", "5", "m/s", "(v=3～8m/s)"}));
  EXPECT_EQ(row("从动轮转速n2(r/min)")[1], "");  // an empty box stays empty
  EXPECT_EQ(row("工作情况")[1], "未选择");
  EXPECT_EQ(row("验算V")[1], "未验算");
  EXPECT_EQ(row("润滑方式")[1], "未选择");
  EXPECT_EQ(row("校核结果")[1], "未校核");
  EXPECT_EQ(doc.blocks.back().kind, report::Block::Kind::Text);  // step nine is shut

  t.stepNineEnabled = true;
  t.verdict = "静强度安全系数满足要求";
  const report::Document open = SheetReport(t, "");
  EXPECT_EQ(open.blocks.back().table.rows[0][1], "静强度安全系数满足要求");
}

}  // namespace
}  // namespace corvane
