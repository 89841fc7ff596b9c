#include "reports/modified_life_report.h"

#include "engine/modified_life.h"

namespace taliset::reports {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The conditions' columns of one bearing: condition, P, n, share, then the
// bearing's P, L10h, κ, aISO and Lnm (the window's table, split in two for
// the page's width).
report::Table ConditionTable(const lifemodel::ShownResults& shown, std::size_t bearing) {
  report::Table table;
  table.caption = bearing == 0 ? "各工况寿命：A 轴承" : "各工况寿命：B 轴承";
  const std::size_t first = 4 + bearing * 5;
  for (std::size_t c = 0; c < 4; ++c) table.header.emplace_back(lifemodel::kResultHeader[c]);
  for (std::size_t c = first; c < first + 5; ++c) table.header.emplace_back(lifemodel::kResultHeader[c]);
  for (const auto& row : shown.rows) {
    std::vector<std::string> cells(row.begin(), row.begin() + 4);
    cells.insert(cells.end(), row.begin() + static_cast<std::ptrdiff_t>(first),
                 row.begin() + static_cast<std::ptrdiff_t>(first + 5));
    table.rows.push_back(std::move(cells));
  }
  table.widths = {2, 3, 3, 3, 3, 4, 2, 2, 4};
  table.rightAligned = std::vector<bool>(9, true);
  return table;
}

}  // namespace

bool AddModifiedLifeSection(report::Document& doc, const lifemodel::ModifiedLifeModel& model) {
  if (!model.ResultsCurrent()) return false;
  const lifemodel::ShownResults& shown = model.Results();
  doc.Heading("三、修正额定寿命（ISO 281:2007 / GB/T 6391-2010）");
  doc.Text("Lnm = a1 · aISO · L10h；工作循环按 Palmgren–Miner 合成：L = 1 / Σ(qi / Li)。");
  doc.Text("A轴承：" + shown.factors[0] + "\nB轴承：" + shown.factors[1]);
  doc.Add(ConditionTable(shown, 0));
  doc.Add(ConditionTable(shown, 1));
  report::Table combined;
  combined.caption = "工作循环合成寿命";
  combined.header = {"项目", "A 轴承", "B 轴承"};
  const auto strip = [](const std::string& caption) {
    const std::size_t colon = caption.find(':');
    return colon == std::string::npos ? caption : caption.substr(colon + 1);
  };
  combined.rows = {
      {"基本额定寿命 L10h", strip(shown.combinedL10[0]), strip(shown.combinedL10[1])},
      {"修正额定寿命 Lnm", strip(shown.combinedLnm[0]), strip(shown.combinedLnm[1])},
  };
  combined.widths = {5, 4, 4};
  combined.rightAligned = {false, true, true};
  doc.Add(std::move(combined));
  std::string lines;
  for (const std::string& v : shown.verdict)
    if (!v.empty()) lines += (lines.empty() ? "" : "\n") + v;
  for (const std::string& note : shown.notes) lines += (lines.empty() ? "" : "\n") + note;
  if (!lines.empty()) doc.Text(lines);
  if (!model.Curve().empty())
    doc.Add(report::Figure{model.CurveOverPower() ? "修正寿命 Lnm 随功率的变化（对数坐标；○ A、□ B 为各工况）"
                                                  : "修正寿命 Lnm 随转速的变化（对数坐标；○ A、□ B 为各工况）",
                           kLifeCurveWidthMm, kLifeCurveHeightMm});
  return true;
}

}  // namespace taliset::reports
