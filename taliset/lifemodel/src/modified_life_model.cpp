#include "taliset/modified_life_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/bearing_type.h"
#include "engine/life_engine.h"
#include "engine/life_reporter.h"

namespace taliset::lifemodel {

namespace {

using life::ConditionTrouble;

constexpr std::string_view kBearingPrefix[2] = {"A轴承", "B轴承"};
constexpr std::string_view kBearingTag[2] = {"A", "B"};

// Ranges no real machine leaves.
constexpr double kMostPower = 1e6;       // kW
constexpr double kMostSpeed = 1e6;       // r/min
constexpr double kMostDiameter = 1e4;    // mm
constexpr double kMostRating = 1e6;      // kN
constexpr double kMostViscosity = 1e6;   // mm²/s
constexpr double kMostLife = 1e12;       // h
constexpr double kLowestCelsius = -50;
constexpr double kHighestCelsius = 200;

// The shortest text that reads back as exactly `x`, with `decimal`.
template <class T>
std::string Shortest(T x, std::string_view decimal) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
  std::string text(buf, ec == std::errc() ? end : buf);
  if (decimal != ".")
    if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, decimal);
  return text;
}

std::string Rounded(double x, int decimals, const numtext::NumberLocale& loc) {
  const auto r = numtext::RoundHalfEven(x, decimals);
  return numtext::GeneralNumberText(r ? r.value : x, loc);
}

// A number the window reads: the whole text one number as the user's locale
// writes it, without thousands separators.
std::optional<double> ParseNumber(std::string_view text, const numtext::NumberLocale& loc) {
  const auto r = numtext::ParseLocaleNumber(text, {loc.decimal, ""});
  if (!r || !std::isfinite(r.value)) return std::nullopt;
  return r.value;
}

bool IsBearingField(Field f) { return f >= Field::Bore && f <= Field::EC; }
bool IsDutyField(Field f) { return f == Field::Power || f == Field::Speed || f == Field::Share; }

}  // namespace

// ------------------------------------------------------------- boxes --

std::string_view FieldCaption(Field field) {
  switch (field) {
    case Field::RequiredLife: return "要求寿命";
    case Field::Bore: return "内径 d";
    case Field::Outside: return "外径 D";
    case Field::C0: return "C0";
    case Field::Cu: return "Cu";
    case Field::Nu: return "ν";
    case Field::Nu40: return "ν40";
    case Field::Nu100: return "ν100";
    case Field::Temperature: return "工作温度";
    case Field::EC: return "eC";
    case Field::Power: return "功率 P";
    case Field::Speed: return "转速 n";
    case Field::Share: return "时间份额";
    case Field::CurveFrom: return "从";
    case Field::CurveTo: return "到";
  }
  return {};
}

std::string_view FieldUnit(Field field) {
  switch (field) {
    case Field::RequiredLife: return "h";
    case Field::Bore:
    case Field::Outside: return "mm";
    case Field::C0:
    case Field::Cu: return "kN";
    case Field::Nu:
    case Field::Nu40:
    case Field::Nu100: return "mm²/s";
    case Field::Temperature: return "°C";
    case Field::Power: return "kW";
    case Field::Speed: return "r/min";
    case Field::Share: return "%";
    default: return {};
  }
}

std::string BoxName(const Box& box) {
  const std::string tag(kBearingTag[box.bearing == 1 ? 1 : 0]);
  switch (box.field) {
    case Field::RequiredLife: return "txtRequiredLife";
    case Field::Bore: return "txtBore" + tag;
    case Field::Outside: return "txtOutside" + tag;
    case Field::C0: return "txtC0" + tag;
    case Field::Cu: return "txtCu" + tag;
    case Field::Nu: return "txtNu" + tag;
    case Field::Nu40: return "txtNu40" + tag;
    case Field::Nu100: return "txtNu100" + tag;
    case Field::Temperature: return "txtTemperature" + tag;
    case Field::EC: return "txtEc" + tag;
    case Field::CurveFrom: return "txtCurveFrom";
    case Field::CurveTo: return "txtCurveTo";
    default: return {};
  }
}

std::string BoxLabel(const Box& box) {
  if (IsBearingField(box.field))
    return std::string(kBearingPrefix[box.bearing == 1 ? 1 : 0]) + " " + std::string(FieldCaption(box.field));
  if (IsDutyField(box.field))
    return "工况 " + std::to_string(box.row + 1) + " " + std::string(FieldCaption(box.field));
  if (box.field == Field::CurveFrom) return "曲线范围 从";
  if (box.field == Field::CurveTo) return "曲线范围 到";
  return std::string(FieldCaption(box.field));
}

int DutyColumn(Field field) {
  for (std::size_t c = 0; c < kDutyColumns.size(); ++c)
    if (kDutyColumns[c] == field) return static_cast<int>(c);
  return -1;
}

// ------------------------------------------------------------- reading --

namespace {

class Reader {
 public:
  Reader(ReadCase& out, const numtext::NumberLocale& loc) : out_(out), loc_(loc) {}

  bool failed() const { return !out_.problem.empty(); }

  // The number in `text`, from `low` (or above it when `lowOpen`) to `high`;
  // the first refusal is kept.
  std::optional<double> Get(const Box& box, const std::string& text, double low, bool lowOpen, double high) {
    if (failed()) return std::nullopt;
    if (text.find_first_not_of(" \t") == std::string::npos) return Fail(box, "请输入一个数。");
    const auto x = ParseNumber(text, loc_);
    if (!x) return Fail(box, "“" + text + "”不是一个数。");
    if (lowOpen ? !(*x > low) : !(*x >= low))
      return Fail(box, (lowOpen ? "须大于 " : "须不小于 ") + N(low) + "。");
    if (!(*x <= high)) return Fail(box, "须不大于 " + N(high) + "。");
    return x;
  }

  std::nullopt_t Fail(const Box& box, const std::string& what) {
    if (!failed()) {
      out_.problemBox = box;
      out_.problem = BoxLabel(box) + "：" + what;
    }
    return std::nullopt;
  }

  std::string N(double x) const { return numtext::GeneralNumberText(x, loc_); }

 private:
  ReadCase& out_;
  const numtext::NumberLocale& loc_;
};

}  // namespace

ReadCase Read(const ModifiedLifeInputs& in, const ShaftInputs& shaft, const numtext::NumberLocale& locale) {
  ReadCase out;
  Reader r(out, locale);
  const int reliability = std::clamp(in.reliability, 0, static_cast<int>(life::kReliabilityRows.size()) - 1);
  out.duty.a1 = life::kReliabilityRows[static_cast<std::size_t>(reliability)].a1;
  out.duty.withAiso = in.withAiso;

  if (in.requiredLife.find_first_not_of(" \t") != std::string::npos)
    out.requiredLife = r.Get({Field::RequiredLife}, in.requiredLife, 0, true, kMostLife);

  if (in.withAiso) {
    for (int b = 0; b < 2; ++b) {
      const BearingInputs& bi = in.bearings[static_cast<std::size_t>(b)];
      life::BearingService& s = out.duty.bearings[static_cast<std::size_t>(b)];
      const auto d = r.Get({Field::Bore, b}, bi.d, 0, true, kMostDiameter);
      const auto D = r.Get({Field::Outside, b}, bi.D, 0, true, kMostDiameter);
      if (d && D && !(*D > *d)) r.Fail({Field::Outside, b}, "须大于内径 d。");
      const auto C0 = r.Get({Field::C0, b}, bi.C0, 0, true, kMostRating);
      if (r.failed()) return out;
      s.dm = (*d + *D) / 2.0;
      const int type = b == 0 ? shaft.cboTypeA : shaft.cboTypeB;
      const life::RollingKind kind = life::KindOfType(type);
      if (bi.cuEstimated) {
        s.Cu = life::EstimatedFatigueLoadLimit(kind, *C0, s.dm);
      } else {
        const auto Cu = r.Get({Field::Cu, b}, bi.Cu, 0, true, kMostRating);
        if (Cu && *Cu > *C0) r.Fail({Field::Cu, b}, "不能大于 C0（" + r.N(*C0) + " kN）。");
        if (r.failed()) return out;
        s.Cu = *Cu;
      }
      if (bi.viscosityFromGrades) {
        const auto nu40 = r.Get({Field::Nu40, b}, bi.nu40, 0, true, kMostViscosity);
        const auto nu100 = r.Get({Field::Nu100, b}, bi.nu100, life::kLowestWaltherViscosity, false, kMostViscosity);
        if (nu40 && nu100 && !(*nu40 > *nu100)) r.Fail({Field::Nu40, b}, "须大于 ν100。");
        const auto t = r.Get({Field::Temperature, b}, bi.temperature, kLowestCelsius, false, kHighestCelsius);
        if (r.failed()) return out;
        const auto nu = life::ViscosityAt(*nu40, *nu100, *t);
        if (!nu || *nu < life::kLowestWaltherViscosity) {
          r.Fail({Field::Temperature, b}, "此温度下的粘度低于 2 mm²/s，超出 ASTM D341 粘温关系的适用范围。");
          return out;
        }
        s.nu = *nu;
      } else {
        const auto nu = r.Get({Field::Nu, b}, bi.nu, 0, true, kMostViscosity);
        if (r.failed()) return out;
        s.nu = *nu;
      }
      if (bi.eCFromTable) {
        const life::Range range = life::CleanlinessRange(bi.cleanliness, s.dm);
        const auto eC = r.Get({Field::EC, b}, bi.eC, 0, false, 1);
        if (eC && !range.Holds(*eC)) {
          const auto& level = life::kCleanlinessLevels[static_cast<std::size_t>(std::clamp(bi.cleanliness, 0, 6))];
          r.Fail({Field::EC, b}, std::string(level.name) + "时须在 " + r.N(range.low) + " 到 " + r.N(range.high) +
                                     " 之间（dm " + (s.dm < life::kLargeBearingDiameter ? "< 100" : "≥ 100") +
                                     " mm）。");
        }
        if (r.failed()) return out;
        s.eC = *eC;
      } else {
        const auto eC = r.Get({Field::EC, b}, bi.eC, 0, false, 1);
        if (r.failed()) return out;
        s.eC = *eC;
      }
    }
  }

  double sum = 0;
  for (std::size_t k = 0; k < in.duty.size(); ++k) {
    const int row = static_cast<int>(k);
    const DutyRow& dr = in.duty[k];
    life::Condition c;
    const std::size_t slash = dr.power.find('/');
    if (slash == std::string::npos) {
      const auto P = r.Get({Field::Power, 0, row}, dr.power, 0, true, kMostPower);
      if (P) c.P1 = c.P2 = *P;
    } else {
      const auto P1 = r.Get({Field::Power, 0, row}, dr.power.substr(0, slash), 0, true, kMostPower);
      const auto P2 = r.Get({Field::Power, 0, row}, dr.power.substr(slash + 1), 0, false, kMostPower);
      if (P1 && P2) {
        c.P1 = *P1;
        c.P2 = *P2;
      }
    }
    const auto n = r.Get({Field::Speed, 0, row}, dr.speed, 0, true, kMostSpeed);
    const auto q = r.Get({Field::Share, 0, row}, dr.share, 0, false, 100);
    if (r.failed()) return out;
    c.n = *n;
    c.share = *q;
    sum += *q;
    out.duty.conditions.push_back(c);
  }
  if (!(sum > 0)) {
    r.Fail({Field::Share, 0, 0}, "各工况的时间份额之和为 0，至少一个工况须有份额。");
    return out;
  }
  out.shareSum = sum;
  for (life::Condition& c : out.duty.conditions) c.share /= sum;

  const bool fromEmpty = in.curveFrom.find_first_not_of(" \t") == std::string::npos;
  const bool toEmpty = in.curveTo.find_first_not_of(" \t") == std::string::npos;
  if (!fromEmpty || !toEmpty) {
    const double most = in.curveOverPower ? kMostPower : kMostSpeed;
    const auto from = r.Get({Field::CurveFrom}, in.curveFrom, 0, true, most);
    const auto to = r.Get({Field::CurveTo}, in.curveTo, 0, true, most);
    if (from && to && !(*to > *from)) r.Fail({Field::CurveTo}, "须大于起点。");
    if (r.failed()) return out;
    out.curve = std::make_pair(*from, *to);
  }
  return out;
}

// ------------------------------------------------------------- model --

ModifiedLifeModel::ModifiedLifeModel(const ShaftSystemSource& source, const numtext::NumberLocale& locale)
    : source_(source), locale_(locale) {
  const life::Condition c = life::ShaftCondition(source_.ShaftSystem());
  DutyRow row;
  const auto p1 = static_cast<float>(c.P1), p2 = static_cast<float>(c.P2);
  row.power = Shortest(p1, locale_.decimal);
  if (p2 != p1) row.power += "/" + Shortest(p2, locale_.decimal);
  row.speed = Shortest(static_cast<float>(c.n), locale_.decimal);
  row.share = "100";
  in_.duty.push_back(row);
  if (c.n > 0) {
    in_.curveFrom = Shortest(c.n / 2.0, locale_.decimal);
    in_.curveTo = Shortest(c.n * 2.0, locale_.decimal);
  }
  for (int b = 0; b < 2; ++b) SetDefaultEc(b, std::nullopt);
}

std::string ModifiedLifeModel::Number(double x) const { return numtext::GeneralNumberText(x, locale_); }

const std::string& ModifiedLifeModel::Text(const Box& box) const {
  static const std::string kNone;
  const std::string* text = const_cast<ModifiedLifeModel*>(this)->Slot(box);
  return text ? *text : kNone;
}

std::string* ModifiedLifeModel::Slot(const Box& box) {
  BearingInputs& b = in_.bearings[box.bearing == 1 ? 1 : 0];
  if (IsDutyField(box.field)) {
    if (box.row < 0 || static_cast<std::size_t>(box.row) >= in_.duty.size()) return nullptr;
    DutyRow& row = in_.duty[static_cast<std::size_t>(box.row)];
    return box.field == Field::Power ? &row.power : box.field == Field::Speed ? &row.speed : &row.share;
  }
  switch (box.field) {
    case Field::RequiredLife: return &in_.requiredLife;
    case Field::Bore: return &b.d;
    case Field::Outside: return &b.D;
    case Field::C0: return &b.C0;
    case Field::Cu: return &b.Cu;
    case Field::Nu: return &b.nu;
    case Field::Nu40: return &b.nu40;
    case Field::Nu100: return &b.nu100;
    case Field::Temperature: return &b.temperature;
    case Field::EC: return &b.eC;
    case Field::CurveFrom: return &in_.curveFrom;
    case Field::CurveTo: return &in_.curveTo;
    default: return nullptr;
  }
}

bool ModifiedLifeModel::Enabled(const Box& box) const {
  if (!IsBearingField(box.field)) return true;
  if (!in_.withAiso) return false;
  const BearingInputs& b = in_.bearings[box.bearing == 1 ? 1 : 0];
  switch (box.field) {
    case Field::Cu: return !b.cuEstimated;
    case Field::Nu: return !b.viscosityFromGrades;
    case Field::Nu40:
    case Field::Nu100:
    case Field::Temperature: return b.viscosityFromGrades;
    default: return true;
  }
}

bool ModifiedLifeModel::CleanlinessListEnabled(int bearing) const {
  return in_.withAiso && in_.bearings[bearing == 1 ? 1 : 0].eCFromTable;
}

std::optional<double> ModifiedLifeModel::Diameter(int bearing) const {
  const BearingInputs& b = in_.bearings[bearing == 1 ? 1 : 0];
  const auto d = ParseNumber(b.d, locale_);
  const auto D = ParseNumber(b.D, locale_);
  if (!d || !D || !(*d > 0) || !(*D > *d)) return std::nullopt;
  return (*d + *D) / 2.0;
}

std::string ModifiedLifeModel::BearingText(int bearing) const {
  const ShaftInputs shaft = source_.ShaftSystem();
  const int type = bearing == 1 ? shaft.cboTypeB : shaft.cboTypeA;
  const auto& boxes = bearing == 1 ? shaft.txtBearingB : shaft.txtBearingA;
  std::string text(BearingTypeText(type));
  text += life::KindOfType(type) == life::RollingKind::Ball ? "（球轴承）" : "（滚子轴承）";
  text += "  Cr = " + (boxes[4].empty() ? std::string("—") : boxes[4]) + " kN";
  return text;
}

std::string ModifiedLifeModel::DiameterText(int bearing) const {
  const auto dm = Diameter(bearing);
  return "dm = " + (dm ? Number(*dm) : std::string("—")) + " mm";
}

std::string ModifiedLifeModel::CuText(int bearing) const {
  const BearingInputs& b = in_.bearings[bearing == 1 ? 1 : 0];
  if (!b.cuEstimated) return {};
  const auto dm = Diameter(bearing);
  const auto C0 = ParseNumber(b.C0, locale_);
  if (!dm || !C0 || !(*C0 > 0)) return "Cu ≈ — kN";
  const ShaftInputs shaft = source_.ShaftSystem();
  const int type = bearing == 1 ? shaft.cboTypeB : shaft.cboTypeA;
  return "Cu ≈ " + Rounded(life::EstimatedFatigueLoadLimit(life::KindOfType(type), *C0, *dm), 3, locale_) + " kN";
}

std::string ModifiedLifeModel::ViscosityText(int bearing) const {
  const BearingInputs& b = in_.bearings[bearing == 1 ? 1 : 0];
  if (!b.viscosityFromGrades) return {};
  const auto nu40 = ParseNumber(b.nu40, locale_);
  const auto nu100 = ParseNumber(b.nu100, locale_);
  const auto t = ParseNumber(b.temperature, locale_);
  std::optional<double> nu;
  if (nu40 && nu100 && t) nu = life::ViscosityAt(*nu40, *nu100, *t);
  return "ν = " + (nu ? Rounded(*nu, 2, locale_) : std::string("—")) + " mm²/s";
}

std::string ModifiedLifeModel::CleanlinessRangeText(int bearing) const {
  const BearingInputs& b = in_.bearings[bearing == 1 ? 1 : 0];
  if (!b.eCFromTable) return "0 … 1";
  const auto dm = Diameter(bearing);
  const life::Range r = life::CleanlinessRange(b.cleanliness, dm.value_or(0));
  return Number(r.low) + " … " + Number(r.high) + (dm ? "" : "（dm < 100 mm）");
}

// --------------------------------------------------------- reactions --

void ModifiedLifeModel::InputChanged(suitemodel::Parts parts) {
  // Whatever the inputs are now, the results shown came from others.
  if (current_) {
    current_ = false;
    parts |= kResults;
  }
  problemBox_.reset();
  Changed(parts | kShaft | kEnabled);
}

void ModifiedLifeModel::SetDefaultEc(int bearing, std::optional<double> dmBefore) {
  BearingInputs& b = in_.bearings[bearing == 1 ? 1 : 0];
  if (!b.eCFromTable) return;
  const auto dm = Diameter(bearing);
  const double middle = life::CleanlinessRange(b.cleanliness, dm.value_or(0)).Middle();
  if (dmBefore) {
    // The size class changed: a value the user left at the middle of the
    // old range moves to the middle of the new one; one typed stays.
    const double before = life::CleanlinessRange(b.cleanliness, *dmBefore).Middle();
    if (b.eC != Number(before)) return;
  }
  b.eC = Number(middle);
}

void ModifiedLifeModel::TypeText(const Box& box, std::string text) {
  Reaction reaction(*this);
  std::string* target = Slot(box);
  if (!target || *target == text) return;
  const auto dmBefore = Diameter(box.bearing);
  *target = std::move(text);
  if (box.field == Field::Bore || box.field == Field::Outside) {
    const auto dmAfter = Diameter(box.bearing);
    const bool classBefore = dmBefore.value_or(0) >= life::kLargeBearingDiameter;
    const bool classAfter = dmAfter.value_or(0) >= life::kLargeBearingDiameter;
    if (classBefore != classAfter) SetDefaultEc(box.bearing, dmBefore.value_or(0.0));
  }
  InputChanged(kTexts);
}

void ModifiedLifeModel::ChooseReliability(int row) {
  Reaction reaction(*this);
  if (row < 0 || row >= static_cast<int>(life::kReliabilityRows.size()) || row == in_.reliability) return;
  in_.reliability = row;
  InputChanged(kChoices);
}

void ModifiedLifeModel::SetWithAiso(bool on) {
  Reaction reaction(*this);
  if (on == in_.withAiso) return;
  in_.withAiso = on;
  InputChanged(kChoices);
}

void ModifiedLifeModel::ChooseCuEstimated(int bearing, bool estimated) {
  Reaction reaction(*this);
  BearingInputs& b = in_.bearings[bearing == 1 ? 1 : 0];
  if (b.cuEstimated == estimated) return;
  b.cuEstimated = estimated;
  InputChanged(kChoices);
}

void ModifiedLifeModel::ChooseViscosityFromGrades(int bearing, bool fromGrades) {
  Reaction reaction(*this);
  BearingInputs& b = in_.bearings[bearing == 1 ? 1 : 0];
  if (b.viscosityFromGrades == fromGrades) return;
  b.viscosityFromGrades = fromGrades;
  InputChanged(kChoices);
}

void ModifiedLifeModel::ChooseEcFromTable(int bearing, bool fromTable) {
  Reaction reaction(*this);
  BearingInputs& b = in_.bearings[bearing == 1 ? 1 : 0];
  if (b.eCFromTable == fromTable) return;
  b.eCFromTable = fromTable;
  // Back on the table, the value is the chosen level's middle.
  if (fromTable) SetDefaultEc(bearing, std::nullopt);
  InputChanged(kChoices | kTexts);
}

void ModifiedLifeModel::ChooseCleanliness(int bearing, int level) {
  Reaction reaction(*this);
  BearingInputs& b = in_.bearings[bearing == 1 ? 1 : 0];
  if (level < 0 || level >= static_cast<int>(life::kCleanlinessLevels.size()) || level == b.cleanliness) return;
  b.cleanliness = level;
  SetDefaultEc(bearing, std::nullopt);
  InputChanged(kChoices | kTexts);
}

void ModifiedLifeModel::ChooseCurveOverPower(bool overPower) {
  Reaction reaction(*this);
  if (overPower == in_.curveOverPower) return;
  in_.curveOverPower = overPower;
  // The range follows the quantity: half to twice the shaft system's.
  const life::Condition c = life::ShaftCondition(source_.ShaftSystem());
  const double middle = overPower ? c.P1 : c.n;
  if (middle > 0) {
    in_.curveFrom = Shortest(middle / 2.0, locale_.decimal);
    in_.curveTo = Shortest(middle * 2.0, locale_.decimal);
  }
  InputChanged(kChoices | kTexts);
}

void ModifiedLifeModel::AddRow() {
  Reaction reaction(*this);
  if (!AddRowEnabled()) return;
  in_.duty.push_back({});
  InputChanged(kRows | kTexts);
}

void ModifiedLifeModel::RemoveRow(int row) {
  Reaction reaction(*this);
  if (!RemoveRowEnabled() || row < 0 || static_cast<std::size_t>(row) >= in_.duty.size()) return;
  in_.duty.erase(in_.duty.begin() + row);
  InputChanged(kRows | kTexts);
}

void ModifiedLifeModel::Paste(int row, int column, std::string_view text) {
  Reaction reaction(*this);
  if (row < 0 || column < 0 || column >= static_cast<int>(kDutyColumns.size())) return;
  std::vector<std::vector<std::string>> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', from);
      cells.emplace_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
      if (tab == std::string_view::npos) break;
      from = tab + 1;
    }
    lines.push_back(std::move(cells));
    if (end == text.size()) break;
    start = end + 1;
  }
  // A spreadsheet ends its copy with a line end.
  if (!lines.empty() && lines.back().size() == 1 && lines.back()[0].empty()) lines.pop_back();
  if (lines.empty()) return;

  std::size_t leftRows = 0, leftCells = 0;
  bool changed = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t at = static_cast<std::size_t>(row) + i;
    if (at >= kMostConditions) {
      ++leftRows;
      continue;
    }
    while (in_.duty.size() <= at) {
      in_.duty.push_back({});
      changed = true;
    }
    for (std::size_t j = 0; j < lines[i].size(); ++j) {
      const std::size_t col = static_cast<std::size_t>(column) + j;
      if (col >= kDutyColumns.size()) {
        leftCells += lines[i][j].empty() ? 0 : 1;
        continue;
      }
      std::string& cell = *Slot({kDutyColumns[col], 0, static_cast<int>(at)});
      if (cell != lines[i][j]) {
        cell = lines[i][j];
        changed = true;
      }
    }
  }
  if (changed) InputChanged(kRows | kTexts);
  if (leftRows > 0 || leftCells > 0) {
    std::string text2 = "粘贴的数据超出工况表：";
    if (leftRows > 0) text2 += "多出的 " + std::to_string(leftRows) + " 行未粘贴（最多 20 个工况）";
    if (leftRows > 0 && leftCells > 0) text2 += "，";
    if (leftCells > 0) text2 += "多出的 " + std::to_string(leftCells) + " 个单元格未粘贴（每行功率、转速、时间份额三列）";
    Inform(text2 + "。");
  }
}

void ModifiedLifeModel::SetInputs(const ModifiedLifeInputs& inputs) {
  Reaction reaction(*this);
  in_ = inputs;
  if (in_.duty.empty()) in_.duty.push_back({});
  if (in_.duty.size() > kMostConditions) in_.duty.resize(kMostConditions);
  in_.reliability = std::clamp(in_.reliability, 0, static_cast<int>(life::kReliabilityRows.size()) - 1);
  for (BearingInputs& b : in_.bearings) b.cleanliness = std::clamp(b.cleanliness, 0, 6);
  InputChanged(kTexts | kChoices | kRows);
}

void ModifiedLifeModel::ShaftSystemChanged() {
  Reaction reaction(*this);
  if (current_) {
    current_ = false;
    Changed(kResults);
  }
  Changed(kShaft);
}

void ModifiedLifeModel::Inform(const std::string& text) {
  Ask({std::string(kMessageTitle), text, suitemodel::Icon::Information, suitemodel::Buttons::Ok});
}

void ModifiedLifeModel::Refuse(const std::optional<Box>& box, const std::string& message) {
  problemBox_ = box;
  if (current_) {
    current_ = false;
  }
  Changed(kResults);
  Inform(message);
}

bool ModifiedLifeModel::Compute() {
  Reaction reaction(*this);
  const ShaftInputs shaft = source_.ShaftSystem();
  ReadCase read = Read(in_, shaft, locale_);
  if (!read.ok()) {
    Refuse(read.problemBox, read.problem);
    return false;
  }
  life::DutyOutcome out = life::EvaluateDutyCycle(shaft, read.duty);
  if (out.failed) {
    const std::size_t k = *out.failed;
    const life::ConditionOutcome& c = out.conditions[k];
    const std::string at = "工况 " + std::to_string(k + 1) + "：";
    const std::string bearing(kBearingPrefix[c.bearing == 1 ? 1 : 0]);
    switch (c.trouble) {
      case ConditionTrouble::ShaftCalculation: {
        std::string why = c.message;
        while (!why.empty() && why.back() == ' ') why.pop_back();
        Refuse(Box{Field::Power, 0, static_cast<int>(k)}, at + "主窗口的计算不能进行（" + why + "）。");
        break;
      }
      case ConditionTrouble::LifeNotFormed:
        Refuse(Box{Field::Power, 0, static_cast<int>(k)},
               at + bearing + "的基本额定寿命无法计算（额定动载荷与当量动载荷符号相反或为零）。");
        break;
      case ConditionTrouble::KappaTooLow: {
        const life::BearingAtCondition& b = c.bearings[c.bearing == 1 ? 1u : 0u];
        const BearingInputs& bi = in_.bearings[c.bearing == 1 ? 1 : 0];
        const Box box{bi.viscosityFromGrades ? Field::Temperature : Field::Nu, c.bearing};
        Refuse(box, at + bearing + "的粘度比 κ = ν/ν1 = " + Rounded(b.kappa, 3, locale_) + "（ν1 = " +
                        Rounded(b.nu1, 2, locale_) +
                        " mm²/s）小于 0.1，超出 ISO 281 修正寿命计算方法的范围。请检查润滑油粘度。");
        break;
      }
      case ConditionTrouble::None:
        Refuse(std::nullopt, at + "寿命无法合成。");
        break;
    }
    return false;
  }
  if (read.curve) {
    curve_ = life::LifeCurve(shaft, read.duty, in_.curveOverPower ? life::CurveVariable::Power
                                                                    : life::CurveVariable::Speed,
                             read.curve->first, read.curve->second, life::ShaftCondition(shaft));
  } else {
    curve_.clear();
  }
  curveOverPower_ = in_.curveOverPower;
  ShowResults(read, shaft, std::move(out));
  problemBox_.reset();
  current_ = true;
  Changed(kResults);
  return true;
}

void ModifiedLifeModel::ShowResults(const ReadCase& read, const ShaftInputs& shaft, life::DutyOutcome outcome) {
  ShownResults s;
  const auto hours = [this](double h) { return Rounded(h, 0, locale_); };
  // The conditions and bearings ("2A") each note concerns.
  std::vector<std::string> wide, light, capped;
  const bool aiso = read.duty.withAiso;
  for (std::size_t k = 0; k < outcome.conditions.size(); ++k) {
    const life::Condition& c = read.duty.conditions[k];
    std::vector<std::string> row = {std::to_string(k + 1),
                                    c.P2 == c.P1 ? Number(c.P1) : Number(c.P1) + "/" + Number(c.P2), Number(c.n),
                                    Rounded(c.share * 100.0, 3, locale_)};
    for (std::size_t b = 0; b < 2; ++b) {
      const life::BearingAtCondition& at = outcome.conditions[k].bearings[b];
      row.push_back(numtext::GeneralNumberText(static_cast<float>(at.P), locale_));
      row.push_back(hours(at.L10h));
      row.push_back(aiso ? Rounded(at.kappa, 3, locale_) : std::string("—"));
      row.push_back(aiso ? Rounded(at.aiso, 3, locale_) : std::string("1"));
      row.push_back(hours(at.Lnmh));
      const std::string who = std::to_string(k + 1) + std::string(kBearingTag[b]);
      if (aiso && at.kappa > life::kHighestViscosityRatio) wide.push_back(who);
      if (aiso && at.belowFatigueLimit) light.push_back(who);
      if (aiso && at.aiso >= life::kHighestAiso) capped.push_back(who);
    }
    s.rows.push_back(std::move(row));
  }
  const auto& rel = life::kReliabilityRows[static_cast<std::size_t>(
      std::clamp(in_.reliability, 0, static_cast<int>(life::kReliabilityRows.size()) - 1))];
  for (std::size_t b = 0; b < 2; ++b) {
    const std::string prefix = std::string(kBearingPrefix[b]) + ":";
    s.combinedL10[b] = LifeCaption(prefix, static_cast<float>(outcome.L10h[b]), locale_);
    s.combinedLnm[b] = LifeCaption(prefix, static_cast<float>(outcome.Lnmh[b]), locale_);
    std::string f = "a1 = " + Number(rel.a1) + "（可靠度 " + std::string(rel.percent) + " %）";
    if (aiso) {
      const life::BearingService& sv = read.duty.bearings[b];
      f += "，eC = " + Number(sv.eC) + "，Cu = " + Rounded(sv.Cu, 3, locale_) + " kN，ν = " +
           Rounded(sv.nu, 2, locale_) + " mm²/s，dm = " + Number(sv.dm) + " mm";
    } else {
      f += "，aISO = 1（不计润滑与污染）";
    }
    s.factors[b] = f;
    if (read.requiredLife) {
      const bool enough = outcome.Lnmh[b] >= *read.requiredLife;
      s.verdict[b] = std::string(kBearingPrefix[b]) + (enough ? "：满足要求（Lnm ≥ " : "：不满足要求（Lnm < ") +
                     Number(*read.requiredLife) + " h）";
    }
  }
  if (std::fabs(read.shareSum - 100.0) > 1e-9)
    s.notes.push_back("时间份额之和为 " + Number(read.shareSum) + " %，已按比例折算为 100 %。");
  const auto listed = [](const std::vector<std::string>& which) {
    std::string text;
    for (const std::string& w : which) text += (text.empty() ? "" : "、") + w;
    return text;
  };
  if (!wide.empty()) s.notes.push_back("κ > 4，按 4 计（工况与轴承）：" + listed(wide) + "。");
  if (!light.empty()) s.notes.push_back("P ≤ Cu，载荷不超过疲劳载荷极限：" + listed(light) + "。");
  if (!capped.empty()) s.notes.push_back("aISO 取上限 50：" + listed(capped) + "。");
  shown_ = std::move(s);
  computedCase_ = read;
  computedShaft_ = shaft;
  outcome_ = std::move(outcome);
}

std::string ModifiedLifeModel::CurvePointText(std::size_t point) const {
  if (point >= curve_.size()) return {};
  const life::CurvePoint& p = curve_[point];
  std::string text = curveOverPower_ ? "P = " + Rounded(p.x, 3, locale_) + " kW"
                                     : "n = " + Rounded(p.x, 2, locale_) + " r/min";
  for (std::size_t b = 0; b < 2; ++b)
    text += "  " + std::string(kBearingPrefix[b]) + " Lnm = " +
            (p.Lnmh[b] ? Rounded(*p.Lnmh[b], 0, locale_) + " h" : std::string("—"));
  return text;
}

std::string ModifiedLifeModel::ConditionPointText(std::size_t k) const {
  if (!outcome_ || k >= outcome_->conditions.size()) return {};
  const std::vector<std::string>& row = shown_.rows[k];
  return "工况 " + row[0] + "：P = " + row[1] + " kW，n = " + row[2] + " r/min  A轴承 Lnm = " + row[8] +
         " h  B轴承 Lnm = " + row[13] + " h";
}

}  // namespace taliset::lifemodel
