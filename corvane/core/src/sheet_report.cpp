/*
 * Turns the window's texts into a report document: one titled table per step, in the sheet's
 * order. Step tables have label, value, unit and note columns; the speed check and the verdict are
 * one-row sentence tables. A closing note is added when step nine was off. IsPdfName decides by
 * the file name's suffix whether the report or the parameter file is written.
 */
#include "corvane/sheet_report.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Used for the choices and checks whose absence is worth saying; other empty values are printed
// empty.
std::string OrElse(const std::string& text, std::string_view none) {
  return text.empty() ? std::string(none) : text;
}

// One step: its frame caption and its rows of label, value, unit and note.
report::Table Step(std::string caption, Rows rows) {
  report::Table table;
  table.caption = std::move(caption);
  table.header = {"项目", "数值", "单位", "说明"};
  table.rows = std::move(rows);
  table.widths = {6, 5, 2, 3};
  // Only the value column is aligned right, so the numbers line up.
  table.rightAligned = {false, true, false, false};
  return table;
}

// A step whose result is a sentence: label and text only.
report::Table Sentence(std::string caption, std::string label, std::string text) {
  report::Table table;
  table.caption = std::move(caption);
  table.header = {"项目", "结果"};
  table.rows = {{std::move(label), std::move(text)}};
  table.widths = {1, 4};
  return table;
}

}  // namespace

report::Document SheetReport(const SheetTexts& t, std::string_view dateTime) {
  report::Document doc;
  doc.title = std::string(kSheetReportTitle);
  // The date comes from the caller as text; the second line carries the suite version.
  doc.lead = {"计算日期：" + std::string(dateTime), "程序：Corvane " + std::string(report::kSuiteVersion)};
  doc.Add(Step("一 请输入已知参数", {
                                       {"功率P(kw)", t.P, "kW", ""},
                                       {"主动轮转速n1(r/min)", t.n1, "r/min", ""},
                                       {"初选链排数", t.zp, "排", ""},
                                       {"从动轮转速n2(r/min)", t.n2, "r/min", ""},
                                   }));
  doc.Add(Step("二 选择链轮齿数", {
                                     {"传动比i为", t.i, "", ""},
                                     {"估计链速v(m/s)", t.v, "m/s", t.speedAdvice},
                                     {"取主动轮齿数z1", t.z1, "", t.toothAdvice},
                                     {"从动轮齿数z2为", t.z2, "", ""},
                                 }));
  doc.Add(Step("三 初定中心距和计算链节数", {
                                               {"取中心距a", t.A, "p", "(30～50)p"},
                                               {"链节数Lp", t.Lp, "", ""},
                                           }));
  doc.Add(Step("四 计算功率", {
                                 {"工作情况", OrElse(t.loadKind, "未选择"), "", ""},
                                 {"工况系数ka", t.ka, "", t.serviceRange},
                                 {"根据主动轮齿数z1值从表一中选择Kz值", t.Kz, "", ""},
                                 {"根据排数Zp从表二中选择Km值", t.Km, "", ""},
                                 {"计算功率Pc", t.Pc, "kW", ""},
                             }));
  doc.Add(Step("五 确定链节距和实际中心距", {
                                               {"根据Pc值和n1值从表三中选择链号并根据链号从表四中查得链节距p",
                                                t.p, "mm", ""},
                                               {"实际中心距为", t.a, "mm", ""},
                                           }));
  // The check's message is a whole sentence, so it goes in a sentence table rather than a value
  // row.
  doc.Add(Sentence("六 验算链速", "验算V", OrElse(t.speedCheck, "未验算")));
  doc.Add(Step("七 工作拉力和轴上载荷", {
                                           {"工作拉力F1为", t.F1, "N", ""},
                                           {"轴上载荷Fq为", t.Fq, "N", ""},
                                       }));
  doc.Add(Step("八 选择润滑方式", {
                                     {"润滑方式", OrElse(t.lubrication, "未选择"), "", t.lubricationOption},
                                 }));
  doc.Add(Step("九 静强度校核", {
                                   {"查得Q值为", t.Q, "N", ""},
                                   {"查得q值为", t.q, "kg/m", ""},
                                   {"中心连线与水平面斜角", t.theta, "度", ""},
                                   {"Kf值为", t.Kf, "", ""},
                                   {"取静强度安全系数s为", t.s, "", "s≥(4-8)"},
                               }));
  // With no caption, the verdict reads as the end of step nine.
  doc.Add(Sentence("", "校核结果", OrElse(t.verdict, "未校核")));
  // Step nine's texts are still printed; the note only says that the sheet had that step turned
  // off.
  if (!t.stepNineEnabled) doc.Text("第九步在设计表中未启用。");
  return doc;
}

bool IsPdfName(std::string_view path) {
  constexpr std::string_view suffix = ".pdf";
  // Names shorter than ".pdf" cannot end in it, and the check keeps the iterator arithmetic below
  // in range.
  if (path.size() < suffix.size()) return false;
  // Only the path's character is lowered, since the suffix is already lower case. "A.PDF" matches;
  // "a.pdfx" does not.
  return std::equal(suffix.begin(), suffix.end(), path.end() - suffix.size(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace corvane
