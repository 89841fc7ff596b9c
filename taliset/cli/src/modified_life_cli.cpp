#include "taliset/modified_life_cli.h"

#include "engine/modified_life.h"

namespace taliset {

namespace {

using designcalc::CaseReader;
using designcalc::OrderedJson;
using lifemodel::Box;
using lifemodel::Field;
using lifemodel::ModifiedLifeModel;

const std::vector<std::string_view> kLevelNames = {"extreme", "high", "normal", "slight", "typical", "severe",
                                                    "very_severe"};
const std::vector<std::string_view> kCurveVariables = {"speed", "power"};
constexpr std::string_view kTags[2] = {"A", "B"};

// A reader of a nested object whose troubles name the object's path.
struct Nested {
  std::string path;
  CaseReader reader;
  Nested(std::string p, const designcalc::Json& value) : path(std::move(p)), reader(value) {}

  void Pass(std::optional<CaseReader::Trouble>& trouble) const {
    if (trouble) return;
    if (auto problem = reader.Problem()) trouble = CaseReader::Trouble{problem->code, path + ": " + problem->message};
  }
};

std::optional<std::string> NumberOf(CaseReader& in, std::string_view key, const numtext::NumberLocale& loc) {
  if (!in.Has(key)) return std::nullopt;
  return in.NumberText(key, {}, loc.decimal);
}

bool IsObject(const designcalc::Json* v) { return v && v->is_object(); }

}  // namespace

std::vector<designcalc::KeyInfo> ModifiedLifeInputKeys() {
  std::vector<designcalc::KeyInfo> keys = {
      {"modified", "", "not computed", "object",
       "the modified rating life Lnm = a1 · aISO · L10 (ISO 281:2007) of both bearings over a duty cycle; "
       "the keys below are inside it"},
      {"modified.reliability", "%", "90", "90, 95, 96, 97, 98, 99, 99.2, 99.4, 99.6, 99.8, 99.9, 99.92, 99.94, 99.95",
       "reliability, which gives a1"},
      {"modified.aISO", "", "true", "true, false", "false: aISO = 1 (Lnm = a1 · L10)"},
      {"modified.requiredLife", "h", "none", "> 0", "required life; gives a verdict per bearing"},
  };
  for (std::string_view tag : kTags) {
    const std::string p = "modified." + std::string(tag) + ".";
    const std::string b = "bearing " + std::string(tag) + ": ";
    keys.push_back({p + "d", "mm", "", "> 0", b + "bore (the pitch diameter dm = (d + D) / 2)"});
    keys.push_back({p + "D", "mm", "", "> d", b + "outside diameter"});
    keys.push_back({p + "C0", "kN", "", "> 0", b + "basic static load rating"});
    keys.push_back({p + "Cu", "kN", "estimated from C0 and dm (ISO 281:2007 Annex B)", "> 0, at most C0",
                    b + "fatigue load limit"});
    keys.push_back({p + "nu", "mm²/s", "", "> 0", b + "operating viscosity of the lubricant"});
    keys.push_back({p + "nu40", "mm²/s", "", "> nu100", b + "viscosity at 40 °C (instead of nu)"});
    keys.push_back({p + "nu100", "mm²/s", "", "≥ 2", b + "viscosity at 100 °C"});
    keys.push_back({p + "t", "°C", "", "-50..200", b + "operating temperature (ASTM D341)"});
    keys.push_back({p + "cleanliness", "", "normal", "extreme, high, normal, slight, typical, severe, very_severe",
                    b + "level of cleanliness (ISO 281:2007 Table 13)"});
    keys.push_back({p + "eC", "", "the middle of the level's range", "0..1",
                    b + "contamination factor; without cleanliness: entered freely"});
  }
  keys.push_back({"modified.duty", "", "one condition at P1/P2 and n", "array of up to 20 objects",
                  "duty cycle: {\"P\": kW, \"P2\": kW (when gear 2's power differs), \"n\": r/min, \"q\": %}; "
                  "shares not adding up to 100 % are scaled to 100 %"});
  keys.push_back({"modified.curve", "", "no curve", "object",
                  "life curve at 200 points: {\"over\": \"speed\" or \"power\", \"from\", \"to\"}, the other "
                  "quantity at the shaft system's"});
  return keys;
}

std::vector<designcalc::KeyInfo> ModifiedLifeResultKeys() {
  return {
      {"modifiedLife", "", "", "object",
       "a1, reliability; per bearing A and B: kind, dm (mm), Cu (kN), nu (mm²/s), eC, the combined lives L10h "
       "and Lnm (h), caption (as the window), verdict; conditions: P1, P2 (kW), n (r/min), share, and per "
       "bearing P (N), L10h (h), nu1 (mm²/s), kappa, aISO, Lnm (h); notes; curve: x, LnmA, LnmB (h)"},
  };
}

std::optional<ModifiedLifeRequest> ReadModifiedLife(CaseReader& in, const numtext::NumberLocale& locale,
                                                    std::optional<CaseReader::Trouble>& trouble) {
  const designcalc::Json* value = in.Value(kModifiedKey);
  if (!value) return std::nullopt;
  if (!value->is_object()) {
    trouble = CaseReader::Trouble{"bad_value", "\"modified\" must be an object"};
    return std::nullopt;
  }
  ModifiedLifeRequest request;
  Nested top("modified", *value);
  CaseReader& m = top.reader;
  if (m.Has("reliability")) {
    const std::string percent = m.NumberText("reliability");
    for (std::size_t i = 0; i < life::kReliabilityRows.size(); ++i)
      if (life::kReliabilityRows[i].percent == percent) request.reliability = static_cast<int>(i);
    if (!request.reliability && !trouble)
      trouble = CaseReader::Trouble{"bad_value", "modified: \"reliability\" must be one of the table's 90 … 99.95"};
  }
  request.withAiso = m.Flag("aISO");
  request.requiredLife = NumberOf(m, "requiredLife", locale);

  for (std::size_t b = 0; b < 2; ++b) {
    const designcalc::Json* given = m.Value(kTags[b]);
    if (!given) continue;
    if (!given->is_object()) {
      if (!trouble) trouble = CaseReader::Trouble{"bad_value", "modified: \"" + std::string(kTags[b]) + "\" must be an object"};
      continue;
    }
    Nested nested("modified." + std::string(kTags[b]), *given);
    CaseReader& r = nested.reader;
    BearingRequest& br = request.bearings[b];
    br.d = NumberOf(r, "d", locale);
    br.D = NumberOf(r, "D", locale);
    br.C0 = NumberOf(r, "C0", locale);
    br.Cu = NumberOf(r, "Cu", locale);
    br.nu = NumberOf(r, "nu", locale);
    br.nu40 = NumberOf(r, "nu40", locale);
    br.nu100 = NumberOf(r, "nu100", locale);
    br.temperature = NumberOf(r, "t", locale);
    if (r.Has("cleanliness")) br.cleanliness = r.Code("cleanliness", 0, 6, kLevelNames, 2);
    br.eC = NumberOf(r, "eC", locale);
    nested.Pass(trouble);
  }

  if (const designcalc::Json* duty = m.Value("duty")) {
    if (!duty->is_array() || duty->empty() || duty->size() > lifemodel::kMostConditions) {
      if (!trouble) trouble = CaseReader::Trouble{"bad_value", "modified: \"duty\" must be an array of 1 to 20 conditions"};
    } else {
      std::vector<lifemodel::DutyRow> rows;
      for (std::size_t k = 0; k < duty->size(); ++k) {
        const designcalc::Json& item = (*duty)[k];
        if (!item.is_object()) {
          if (!trouble) trouble = CaseReader::Trouble{"bad_value", "modified.duty[" + std::to_string(k) + "] must be an object"};
          continue;
        }
        Nested nested("modified.duty[" + std::to_string(k) + "]", item);
        CaseReader& r = nested.reader;
        lifemodel::DutyRow row;
        row.power = r.NumberText("P", {}, locale.decimal);
        if (r.Has("P2")) row.power += "/" + r.NumberText("P2", {}, locale.decimal);
        row.speed = r.NumberText("n", {}, locale.decimal);
        row.share = r.NumberText("q", "100", locale.decimal);
        nested.Pass(trouble);
        rows.push_back(std::move(row));
      }
      request.duty = std::move(rows);
    }
  }

  if (const designcalc::Json* curve = m.Value("curve")) {
    if (!IsObject(curve)) {
      if (!trouble) trouble = CaseReader::Trouble{"bad_value", "modified: \"curve\" must be an object"};
    } else {
      Nested nested("modified.curve", *curve);
      CaseReader& r = nested.reader;
      request.curve = true;
      request.curveOverPower = r.Choice("over", kCurveVariables, 0) == 1;
      request.curveFrom = NumberOf(r, "from", locale);
      request.curveTo = NumberOf(r, "to", locale);
      nested.Pass(trouble);
    }
  }
  top.Pass(trouble);
  return request;
}

namespace {

// The request entered into the window's model as a user would: choices
// first, then the boxes they open.
void Enter(ModifiedLifeModel& m, const ModifiedLifeRequest& r) {
  if (r.reliability) m.ChooseReliability(*r.reliability);
  if (r.withAiso) m.SetWithAiso(*r.withAiso);
  if (r.requiredLife) m.TypeText({Field::RequiredLife}, *r.requiredLife);
  for (int b = 0; b < 2; ++b) {
    const BearingRequest& br = r.bearings[static_cast<std::size_t>(b)];
    const auto type = [&](Field f, const std::optional<std::string>& text) {
      if (text) m.TypeText({f, b}, *text);
    };
    type(Field::Bore, br.d);
    type(Field::Outside, br.D);
    type(Field::C0, br.C0);
    if (br.Cu) {
      m.ChooseCuEstimated(b, false);
      type(Field::Cu, br.Cu);
    }
    if (br.nu40 || br.nu100 || br.temperature) {
      m.ChooseViscosityFromGrades(b, true);
      type(Field::Nu40, br.nu40);
      type(Field::Nu100, br.nu100);
      type(Field::Temperature, br.temperature);
    } else {
      type(Field::Nu, br.nu);
    }
    if (br.cleanliness) {
      m.ChooseCleanliness(b, *br.cleanliness);
    } else if (br.eC) {
      m.ChooseEcFromTable(b, false);
    }
    type(Field::EC, br.eC);
  }
  if (r.duty) {
    while (m.Inputs().duty.size() < r.duty->size()) m.AddRow();
    for (std::size_t k = 0; k < r.duty->size(); ++k) {
      const int row = static_cast<int>(k);
      m.TypeText({Field::Power, 0, row}, (*r.duty)[k].power);
      m.TypeText({Field::Speed, 0, row}, (*r.duty)[k].speed);
      m.TypeText({Field::Share, 0, row}, (*r.duty)[k].share);
    }
  }
  if (r.curve) {
    m.ChooseCurveOverPower(r.curveOverPower);
    if (r.curveFrom) m.TypeText({Field::CurveFrom}, *r.curveFrom);
    if (r.curveTo) m.TypeText({Field::CurveTo}, *r.curveTo);
  } else {
    m.TypeText({Field::CurveFrom}, "");
    m.TypeText({Field::CurveTo}, "");
  }
}

OrderedJson Number(double x) { return designcalc::DoubleNumber(x); }

}  // namespace

void AddModifiedLife(designcalc::CaseResult& result, const ModifiedLifeRequest& request, const ShaftInputs& shaft,
                     const numtext::NumberLocale& locale) {
  lifemodel::FixedShaftSystem source(shaft);
  ModifiedLifeModel m(source, locale);
  suitemodel::RecordingPort port;
  m.SetUserPort(&port);
  Enter(m, request);
  if (!m.Compute()) {
    designcalc::MarkFailed(result, "modified_life", port.asked.empty() ? std::string() : port.asked.back().text);
    return;
  }
  const life::DutyOutcome& out = *m.Outcome();
  const lifemodel::ReadCase& read = m.ComputedCase();
  const lifemodel::ShownResults& shown = m.Results();
  const auto& rel = life::kReliabilityRows[static_cast<std::size_t>(m.Inputs().reliability)];
  OrderedJson life = OrderedJson::object();
  designcalc::Append(life, "reliability", std::string(rel.percent));
  designcalc::Append(life, "a1", Number(rel.a1));
  for (std::size_t b = 0; b < 2; ++b) {
    OrderedJson bearing = OrderedJson::object();
    const int type = b == 0 ? shaft.cboTypeA : shaft.cboTypeB;
    designcalc::Append(bearing, "kind", life::KindOfType(type) == life::RollingKind::Ball ? "ball" : "roller");
    if (read.duty.withAiso) {
      const life::BearingService& s = read.duty.bearings[b];
      designcalc::Append(bearing, "dm", Number(s.dm));
      designcalc::Append(bearing, "Cu", Number(s.Cu));
      designcalc::Append(bearing, "nu", Number(s.nu));
      designcalc::Append(bearing, "eC", Number(s.eC));
    }
    designcalc::Append(bearing, "L10h", Number(out.L10h[b]));
    designcalc::Append(bearing, "Lnm", Number(out.Lnmh[b]));
    designcalc::Append(bearing, "caption", shown.combinedLnm[b]);
    designcalc::Append(bearing, "verdict", shown.verdict[b].empty() ? OrderedJson() : OrderedJson(shown.verdict[b]));
    designcalc::Append(life, std::string(kTags[b]), std::move(bearing));
  }
  OrderedJson conditions = OrderedJson::array();
  for (std::size_t k = 0; k < out.conditions.size(); ++k) {
    const life::Condition& c = read.duty.conditions[k];
    OrderedJson row = OrderedJson::object();
    designcalc::Append(row, "P1", Number(c.P1));
    designcalc::Append(row, "P2", Number(c.P2));
    designcalc::Append(row, "n", Number(c.n));
    designcalc::Append(row, "share", Number(c.share));
    for (std::size_t b = 0; b < 2; ++b) {
      const life::BearingAtCondition& at = out.conditions[k].bearings[b];
      OrderedJson bearing = OrderedJson::object();
      designcalc::Append(bearing, "P", designcalc::SingleNumber(static_cast<float>(at.P)));
      designcalc::Append(bearing, "L10h", designcalc::SingleNumber(static_cast<float>(at.L10h)));
      if (read.duty.withAiso) {
        designcalc::Append(bearing, "nu1", Number(at.nu1));
        designcalc::Append(bearing, "kappa", Number(at.kappa));
      }
      designcalc::Append(bearing, "aISO", Number(at.aiso));
      designcalc::Append(bearing, "Lnm", Number(at.Lnmh));
      designcalc::Append(row, std::string(kTags[b]), std::move(bearing));
    }
    conditions.push_back(std::move(row));
  }
  designcalc::Append(life, "conditions", std::move(conditions));
  designcalc::Append(life, "notes", shown.notes);
  if (!m.Curve().empty()) {
    OrderedJson curve = OrderedJson::array();
    for (const life::CurvePoint& p : m.Curve()) {
      OrderedJson point = OrderedJson::object();
      designcalc::Append(point, "x", Number(p.x));
      designcalc::Append(point, "LnmA", p.Lnmh[0] ? Number(*p.Lnmh[0]) : OrderedJson());
      designcalc::Append(point, "LnmB", p.Lnmh[1] ? Number(*p.Lnmh[1]) : OrderedJson());
      curve.push_back(std::move(point));
    }
    designcalc::Append(life, "curve", std::move(curve));
  }
  designcalc::Append(result.output, std::string(kModifiedLifeKey), std::move(life));
}

}  // namespace taliset
