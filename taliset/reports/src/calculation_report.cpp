#include "reports/calculation_report.h"

#include <cmath>

#include "engine/bearing_type.h"
#include "engine/life_engine.h"

namespace taliset::reports {

namespace {

using numtext::GeneralNumberText;
using Rows = std::vector<std::vector<std::string>>;

constexpr std::string_view kNotUsed = "—";

// An input as its box reads it.
std::string In(float x) { return GeneralNumberText(x, numtext::NumberLocale::FullStop()); }
std::string In(std::int16_t x) { return std::to_string(x); }

std::string TrimRight(std::string_view s) {
  const auto end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

std::string Trim(std::string_view s) {
  const auto begin = s.find_first_not_of(' ');
  return begin == std::string_view::npos ? std::string() : TrimRight(s.substr(begin));
}

std::string Direction(std::int16_t code) {
  switch (code) {
    case 1: return "左";
    case 0: return "右";
    default: return "无";
  }
}

// The factors a bearing type uses: e and Y1 for types 0 to 2, Y2 for type 0.
bool UsesE(std::int16_t type) { return type >= 0 && type <= 2; }
bool UsesY2(std::int16_t type) { return type == 0; }

report::Table Quantities(std::string caption, std::vector<std::string> header, Rows rows) {
  report::Table table;
  table.caption = std::move(caption);
  table.header = std::move(header);
  table.rows = std::move(rows);
  table.widths = {5, 3, 3, 2};
  table.rightAligned = {false, true, true, false};
  return table;
}

class Writer {
 public:
  Writer(const ShaftSystemState& s, const ReportContext& c) : s_(s), c_(c) {}

  report::Document Make() {
    report::Document doc;
    doc.title = std::string(kCalculationReportTitle);
    doc.lead = {"计算日期：" + c_.dateTime, "程序：Taliset " + std::string(report::kSuiteVersion)};
    ShaftSystem(doc);
    Gears(doc);
    doc.Add(report::Figure{"轴系简图", kDiagramWidthMm, kDiagramHeightMm});
    Bearings(doc);
    Results(doc);
    return doc;
  }

 private:
  std::string Out(float x) const { return GeneralNumberText(x, c_.locale); }

  // Hours to the hour above ten million (a single's seven digits would show
  // the exponent form there), otherwise as the single holds them.
  std::string Hours(float h, bool skipped) const {
    if (skipped) return std::string(kLifeNotComputable);
    if (std::fabs(h) < 1e7f) return Out(h);
    const auto whole = numtext::RoundHalfEven(static_cast<double>(h), 0);
    return GeneralNumberText(whole ? whole.value : static_cast<double>(h), c_.locale);
  }

  // The life in 10,000 hours exactly as the result caption shows it.
  std::string TenThousands(float h, bool skipped) const {
    if (skipped) return std::string(kLifeNotComputable);
    std::string caption = LifeCaption("", h, c_.locale);
    constexpr std::string_view unit = " 万小时";
    if (caption.size() >= unit.size() && caption.compare(caption.size() - unit.size(), unit.size(), unit) == 0)
      caption.resize(caption.size() - unit.size());
    return caption;
  }

  std::string Caption(std::string_view prefix, float h, bool skipped) const {
    return skipped ? std::string(prefix) + std::string(kLifeNotComputable) : LifeCaption(prefix, h, c_.locale);
  }

  void ShaftSystem(report::Document& doc) const {
    // The powers differ as in the result report: a single-precision
    // difference of 0.0001 or more.
    const bool samePower = std::fabs(s_.P1 - s_.P2) < 0.0001f;
    Rows rows = {
        {"编号", c_.number, ""},
        {"功率(P)", samePower ? In(s_.P1) : In(s_.P1) + "/" + In(s_.P2), "kW"},
        {"转速(n)", In(s_.n), "rpm"},
        {"跨距(L)", In(s_.L), "mm"},
        {"夹角(a)", In(s_.ALFA), "度"},
    };
    if (s_.WeightFlag == 1) {
      rows.push_back({"自重", In(s_.shaftRecord.Weight), "kg"});
      rows.push_back({"轴向自重力 G", Out(s_.G), "N"});
    } else {
      rows.push_back({"轴向自重影响", "不考虑", ""});
    }
    report::Table table;
    table.caption = "轴系参数";
    table.header = {"项目", "数值", "单位"};
    table.rows = std::move(rows);
    table.widths = {5, 6, 2};
    table.rightAligned = {false, true, false};
    doc.Heading("一、输入参数");
    doc.Add(std::move(table));
  }

  void Gears(report::Document& doc) const {
    doc.Add(Quantities("齿轮参数", {"项目", "齿轮 1", "齿轮 2", "单位"},
                       {
                           {"距轴承距离 L1 / L2", In(s_.L1), In(s_.L2), "mm"},
                           {"分度圆直径 d1 / d2", In(s_.d1), In(s_.d2), "mm"},
                           {"螺旋角 β1 / β2", In(s_.BTA1), In(s_.BTA2), "度"},
                           {"压力角 α1 / α2", In(s_.ALFA1), In(s_.ALFA2), "度"},
                           {"轴向力方向", Direction(s_.Fa1Dir), Direction(s_.Fa2Dir), ""},
                       }));
    std::string note = "L1 为齿轮1到轴承A的距离，L2 为齿轮2到轴承B的距离。";
    if (!(static_cast<double>(s_.L2 * s_.d2) > 0.001)) note += "L2 × d2 为零：没有齿轮2，其受力为零。";
    doc.Text(note);
  }

  std::string Factor(bool used, float value) const { return used ? In(value) : std::string(kNotUsed); }

  std::string Mounting() const {
    const bool faceToFace = s_.TypeA == 1 || s_.TypeA == 4;
    if (c_.assembleA) return faceToFace ? "面对面安装" : "A 轴承游动";
    if (c_.assembleB) return faceToFace ? "背对背安装" : "B 轴承游动";
    return "未选择";
  }

  void Bearings(report::Document& doc) const {
    doc.Add(Quantities("轴承参数", {"项目", "A 轴承", "B 轴承", "单位"},
                       {
                           {"型号", Trim(s_.ModelA), Trim(s_.ModelB), ""},
                           {"类型", std::string(BearingTypeText(s_.TypeA)), std::string(BearingTypeText(s_.TypeB)), ""},
                           {"e", Factor(UsesE(s_.TypeA), s_.eA), Factor(UsesE(s_.TypeB), s_.eB), ""},
                           {"Y1", Factor(UsesE(s_.TypeA), s_.Y1A), Factor(UsesE(s_.TypeB), s_.Y1B), ""},
                           {"Y2", Factor(UsesY2(s_.TypeA), s_.Y2A), Factor(UsesY2(s_.TypeB), s_.Y2B), ""},
                           {"额定动负荷 Cr", In(s_.CrA), In(s_.CrB), "kN"},
                       }));
    doc.Text("轴承安装方式：" + Mounting());
  }

  void Results(report::Document& doc) const {
    doc.Heading("二、计算结果");
    doc.Text(Caption("A轴承:", s_.LhA, s_.LifeSkippedA) + "\n" + Caption("B轴承:", s_.LhB, s_.LifeSkippedB));
    doc.Add(Quantities("齿轮受力", {"项目", "齿轮 1", "齿轮 2", "单位"},
                       {
                           {"转矩 T1 / T2", Out(s_.T1), Out(s_.T2), "N·m"},
                           {"圆周力 Ft1 / Ft2", Out(s_.Ft1), Out(s_.Ft2), "N"},
                           {"径向力 Fr1 / Fr2", Out(s_.Fr1), Out(s_.Fr2), "N"},
                           {"轴向力 Fa1 / Fa2", Out(s_.Fa1), Out(s_.Fa2), "N"},
                       }));
    doc.Add(Quantities("齿轮2受力分解", {"项目", "Y 方向", "Z 方向", "单位"},
                       {
                           {"圆周力 Ft2y / Ft2z", Out(s_.Ft2y), Out(s_.Ft2z), "N"},
                           {"径向力 Fr2y / Fr2z", Out(s_.Fr2y), Out(s_.Fr2z), "N"},
                       }));
    doc.Add(Quantities("支反力与径向载荷", {"项目", "A 轴承", "B 轴承", "单位"},
                       {
                           {"X-Z 平面支反力 RxzA / RxzB", Out(s_.RxzA), Out(s_.RxzB), "N"},
                           {"X-Y 平面支反力 RxyA / RxyB", Out(s_.RxyA), Out(s_.RxyB), "N"},
                           {"径向载荷 RA / RB", Out(s_.RA), Out(s_.RB), "N"},
                       }));
    doc.Text("坐标：X 由轴承A指向轴承B，Y 为齿轮1圆周力方向，Z 为齿轮1径向力方向。");
    // Only tapered single-row and angular contact bearings at A give induced
    // axial forces; after other types Sa and Sb hold an older run's values.
    const bool induced = s_.TypeA == 1 || s_.TypeA == 4;
    doc.Add(Quantities("轴承载荷与寿命", {"项目", "A 轴承", "B 轴承", "单位"},
                       {
                           {"内部轴向力 Sa / Sb", induced ? Out(s_.Sa) : std::string(kNotUsed),
                            induced ? Out(s_.Sb) : std::string(kNotUsed), "N"},
                           {"轴向载荷 FA / FB", Out(s_.FA), Out(s_.FB), "N"},
                           {"当量动载荷 PA / PB", Out(s_.PA), Out(s_.PB), "N"},
                           {"额定寿命 LhA / LhB", Hours(s_.LhA, s_.LifeSkippedA), Hours(s_.LhB, s_.LifeSkippedB), "h"},
                           {"额定寿命", TenThousands(s_.LhA, s_.LifeSkippedA), TenThousands(s_.LhB, s_.LifeSkippedB),
                            "万小时"},
                       }));
    if (!induced) doc.Text("内部轴向力只在A轴承为单列圆锥轴承或角接触球轴承时计算。");
  }

  const ShaftSystemState& s_;
  const ReportContext& c_;
};

}  // namespace

report::Document CalculationReport(const ShaftSystemState& s, const ReportContext& context) {
  return Writer(s, context).Make();
}

std::string ProposedPdfName(std::string_view number) {
  const std::string trimmed = Trim(number);
  return (trimmed.empty() ? std::string("轴承寿命") : trimmed) + ".pdf";
}

}  // namespace taliset::reports
