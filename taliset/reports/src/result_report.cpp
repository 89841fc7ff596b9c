#include <cmath>

#include "numtext/numtext.h"
#include "reports/reports.h"

namespace taliset::reports {

namespace {

using numtext::PrintItemText;

std::string TrimRight(std::string_view s) {
  const auto end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// "  LhA=" and the life in units of 10,000 hours, two decimals; the words
// "无法计算" instead when the last run could not form the life.
std::string LifeItems(std::string_view label, float hours, bool skipped) {
  std::string out = "  " + std::string(label) + "=";
  if (skipped) return out + std::string(kLifeNotComputable);
  const float tenThousands = static_cast<float>(static_cast<double>(hours) / 10000.0);
  const auto rounded = numtext::RoundHalfEven(tenThousands, 2);
  if (!rounded) return out + std::string(kLifeNotComputable);
  return out + PrintItemText(rounded.value) + "万小时";
}

std::string BearingLine(std::string_view prefix, const std::string& model, float Cr, std::string_view lifeLabel,
                        float hours, bool skipped) {
  return std::string(prefix) + TrimRight(model) + " Cr=" + PrintItemText(Cr) + "kN" +
         LifeItems(lifeLabel, hours, skipped);
}

std::string Row(float a, float b, float c) {
  return numtext::JoinFields({numtext::WriteFieldText(a), numtext::WriteFieldText(b), numtext::WriteFieldText(c)});
}

}  // namespace

std::vector<std::string> ResultReportLines(const ShaftSystemState& s, std::string_view number,
                                           std::string_view shortDate) {
  std::vector<std::string> lines;
  lines.reserve(19);
  lines.push_back("* * * * * Taliset * * * * *");
  lines.push_back("编号" + ColumnItem("编号", 6) + std::string(number));
  // The powers differ when their single-precision difference is 0.0001 or more.
  const float difference = std::fabs(s.P1 - s.P2);
  std::string power = "P= " + PrintItemText(s.P1);
  if (!(difference < 0.0001f)) power += "/" + PrintItemText(s.P2);
  lines.push_back(power + "kW" + "  n=" + PrintItemText(s.n) + "rpm" + "  L1=" + PrintItemText(s.L1) + "mm");
  lines.push_back("");
  lines.push_back(BearingLine("A 轴承 ", s.ModelA, s.CrA, "LhA", s.LhA, s.LifeSkippedA));
  lines.push_back(BearingLine("B 轴承 ", s.ModelB, s.CrB, "LhB", s.LhB, s.LifeSkippedB));
  lines.push_back("");
  lines.push_back("计算数据 (单位: N)");
  lines.push_back("齿轮受力");
  lines.push_back("Ft1,Fr1,Fa1 //");
  lines.push_back(Row(s.Ft1, s.Fr1, s.Fa1));
  lines.push_back("Ft2,Fr2,Fa2 //");
  lines.push_back(Row(s.Ft2, s.Fr2, s.Fa2));
  lines.push_back("A 轴承受力");
  lines.push_back("RA= " + PrintItemText(s.RA) + " FaA= " + PrintItemText(s.FA) + " PA= " + PrintItemText(s.PA));
  lines.push_back("B 轴承受力");
  lines.push_back("RB= " + PrintItemText(s.RB) + " FaB= " + PrintItemText(s.FB) + " PB= " + PrintItemText(s.PB));
  lines.push_back("");
  lines.push_back("计算日期" + ColumnItem("计算日期", 11) + std::string(shortDate));
  return lines;
}

std::string ResultReportBytes(const ShaftSystemState& s, std::string_view number, std::string_view shortDate) {
  GbkLineWriter w;
  for (const auto& line : ResultReportLines(s, number, shortDate)) w.Line(line);
  return w.bytes();
}

}  // namespace taliset::reports
