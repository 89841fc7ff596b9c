#include "taliset/life_cli.h"

#include "designcalc/reader.h"
#include "files/data_folder.h"
#include "engine/bearing_type.h"
#include "records/lookups.h"
#include "records/record_files.h"
#include "reports/reports.h"
#include "taliset/main_window_model.h"
#include "taliset/modified_life_cli.h"

namespace taliset {

namespace {

using cli::Bearing;
using cli::MainWindowModel;
using designcalc::CaseReader;
using designcalc::CaseResult;
using designcalc::Json;
using designcalc::OrderedJson;
using designcalc::Settings;

// ---------------------------------------------------------------- controls --

// A control of frmMain that a form fills or its result shows.
struct Control {
  enum class Kind { Text, List, Check, Assemble, Direction, Caption } kind;
  std::string name;
  std::string* (*text)(MainWindowModel&) = nullptr;  // Text
  int which = 0;   // List: 0 A, 1 B; Assemble: 1 A, 0 B; Direction: gear * 2 + index - 2
};

// The controls in the window's tab order, the lists in their places, the
// captions last.
const std::vector<Control>& Controls() {
  static const std::vector<Control> controls = [] {
    using K = Control::Kind;
    std::vector<Control> c;
    const auto text = [&](std::string name, std::string* (*get)(MainWindowModel&)) {
      c.push_back({K::Text, std::move(name), get, 0});
    };
    text("txtParameter_0", [](MainWindowModel& m) { return &m.boxes.txtParameter[0]; });
    text("txtParameter_1", [](MainWindowModel& m) { return &m.boxes.txtParameter[1]; });
    text("txtParameter_2", [](MainWindowModel& m) { return &m.boxes.txtParameter[2]; });
    text("txtParameter_3", [](MainWindowModel& m) { return &m.boxes.txtParameter[3]; });
    text("txtParameter_4", [](MainWindowModel& m) { return &m.boxes.txtParameter[4]; });
    text("txtGear_0", [](MainWindowModel& m) { return &m.boxes.txtGear[0]; });
    text("txtGear_1", [](MainWindowModel& m) { return &m.boxes.txtGear[1]; });
    text("txtGear_2", [](MainWindowModel& m) { return &m.boxes.txtGear[2]; });
    text("txtGear_3", [](MainWindowModel& m) { return &m.boxes.txtGear[3]; });
    text("txtGear_4", [](MainWindowModel& m) { return &m.boxes.txtGear[4]; });
    text("txtGear_5", [](MainWindowModel& m) { return &m.boxes.txtGear[5]; });
    text("txtGear_6", [](MainWindowModel& m) { return &m.boxes.txtGear[6]; });
    text("txtGear_7", [](MainWindowModel& m) { return &m.boxes.txtGear[7]; });
    text("txtBearingA_0", [](MainWindowModel& m) { return &m.boxes.txtBearingA[0]; });
    c.push_back({K::List, "cboTypeA", nullptr, 0});
    text("txtBearingA_1", [](MainWindowModel& m) { return &m.boxes.txtBearingA[1]; });
    text("txtBearingA_2", [](MainWindowModel& m) { return &m.boxes.txtBearingA[2]; });
    text("txtBearingA_3", [](MainWindowModel& m) { return &m.boxes.txtBearingA[3]; });
    text("txtBearingA_4", [](MainWindowModel& m) { return &m.boxes.txtBearingA[4]; });
    text("txtBearingB_0", [](MainWindowModel& m) { return &m.boxes.txtBearingB[0]; });
    c.push_back({K::List, "cboTypeB", nullptr, 1});
    text("txtBearingB_1", [](MainWindowModel& m) { return &m.boxes.txtBearingB[1]; });
    text("txtBearingB_2", [](MainWindowModel& m) { return &m.boxes.txtBearingB[2]; });
    text("txtBearingB_3", [](MainWindowModel& m) { return &m.boxes.txtBearingB[3]; });
    text("txtBearingB_4", [](MainWindowModel& m) { return &m.boxes.txtBearingB[4]; });
    c.push_back({K::Check, "chkWeight", nullptr, 0});
    text("txtWeight", [](MainWindowModel& m) { return &m.boxes.txtWeight; });
    c.push_back({K::Assemble, "optAssembleA", nullptr, 1});
    c.push_back({K::Assemble, "optAssembleB", nullptr, 0});
    c.push_back({K::Direction, "optDirection1_0", nullptr, 0});
    c.push_back({K::Direction, "optDirection1_1", nullptr, 1});
    c.push_back({K::Direction, "optDirection2_0", nullptr, 2});
    c.push_back({K::Direction, "optDirection2_1", nullptr, 3});
    c.push_back({K::Caption, "lblResultA", nullptr, 0});
    c.push_back({K::Caption, "lblResultB", nullptr, 1});
    return c;
  }();
  return controls;
}

bool OptionState(const MainWindowModel& m, const Control& c) {
  switch (c.kind) {
    case Control::Kind::Check: return m.boxes.chkWeight;
    case Control::Kind::Assemble: return c.which ? m.boxes.optAssembleA : m.boxes.optAssembleB;
    case Control::Kind::Direction:
      return (c.which < 2 ? m.boxes.optDirection1 : m.boxes.optDirection2) == c.which % 2;
    default: return false;
  }
}

// Every control with what it shows now.
void AddControls(OrderedJson& out, MainWindowModel& m) {
  for (const Control& c : Controls()) {
    switch (c.kind) {
      case Control::Kind::Text: designcalc::Append(out, c.name, *c.text(m)); break;
      case Control::Kind::List:
        designcalc::Append(out, c.name, c.which == 0 ? m.boxes.cboTypeA : m.boxes.cboTypeB);
        break;
      case Control::Kind::Caption: designcalc::Append(out, c.name, c.which == 0 ? m.lblResultA : m.lblResultB); break;
      default: designcalc::Append(out, c.name, OptionState(m, c)); break;
    }
  }
}

// ----------------------------------------------------------------- results --

std::string_view MessageCode(std::string_view message) {
  if (message == kMsgNumberEmpty) return "number_empty";
  if (message == kMsgZeroInputs) return "zero_inputs";
  if (message == kMsgChooseDirection) return "choose_direction";
  if (message == kMsgModelEmpty) return "model_empty";
  if (message == kMsgOverflow) return "overflow";
  if (message == kMsgDivideByZero) return "divide_by_zero";
  return "failed";
}

struct NamedValue {
  const char* key;
  float ShaftSystemState::*value;
};
constexpr NamedValue kResults[] = {
    {"T1", &ShaftSystemState::T1},     {"T2", &ShaftSystemState::T2},     {"Ft1", &ShaftSystemState::Ft1},
    {"Fr1", &ShaftSystemState::Fr1},   {"Fa1", &ShaftSystemState::Fa1},   {"Ft2", &ShaftSystemState::Ft2},
    {"Fr2", &ShaftSystemState::Fr2},   {"Fa2", &ShaftSystemState::Fa2},   {"Ft2y", &ShaftSystemState::Ft2y},
    {"Ft2z", &ShaftSystemState::Ft2z}, {"Fr2y", &ShaftSystemState::Fr2y}, {"Fr2z", &ShaftSystemState::Fr2z},
    {"M2y", &ShaftSystemState::M2y},   {"M2z", &ShaftSystemState::M2z},   {"RxzA", &ShaftSystemState::RxzA},
    {"RxzB", &ShaftSystemState::RxzB}, {"RxyA", &ShaftSystemState::RxyA}, {"RxyB", &ShaftSystemState::RxyB},
    {"RA", &ShaftSystemState::RA},     {"RB", &ShaftSystemState::RB},     {"Sa", &ShaftSystemState::Sa},
    {"Sb", &ShaftSystemState::Sb},     {"FA", &ShaftSystemState::FA},     {"FB", &ShaftSystemState::FB},
    {"PA", &ShaftSystemState::PA},     {"PB", &ShaftSystemState::PB},
};

// After 计  算: the results (named quantities) or the window's controls
// (forms), the error of a run that did not complete, and the document.
void Finish(CaseResult& result, MainWindowModel& m, LifeRunOutcome outcome, const Settings& settings,
            designcalc::FormLog* log) {
  const bool completed = outcome == LifeRunOutcome::Completed;
  if (log) {
    AddControls(result.output, m);
    log->messages = m.messages;
    log->AddTo(result.output);
  } else if (completed) {
    const ShaftSystemState& s = m.State();
    OrderedJson& out = result.output;
    for (const NamedValue& v : kResults) designcalc::Append(out, v.key, designcalc::SingleNumber(s.*v.value));
    designcalc::Append(out, "LhA", s.LifeSkippedA ? OrderedJson() : designcalc::SingleNumber(s.LhA));
    designcalc::Append(out, "LhB", s.LifeSkippedB ? OrderedJson() : designcalc::SingleNumber(s.LhB));
    designcalc::Append(out, "lblResultA", m.lblResultA);
    designcalc::Append(out, "lblResultB", m.lblResultB);
  }
  if (!completed) {
    const std::string message = m.messages.empty() ? std::string() : m.messages.back();
    designcalc::MarkFailed(result, MessageCode(message), message);
    return;
  }
  if (settings.document == designcalc::Document::None) return;
  const std::string& number = m.boxes.txtParameter[0];
  result.document = settings.detailed
                        ? reports::DetailedExportBytes(m.State(), number, m.boxes.optAssembleA, m.boxes.optAssembleB)
                        : reports::ResultReportBytes(m.State(), number, settings.date);
}

// -------------------------------------------------------- named quantities --

const std::vector<std::string_view> kTypeNames = {"spherical_roller", "tapered_single", "tapered_paired",
                                                  "cylindrical_roller", "angular_contact_ball"};
const std::vector<std::string_view> kDirections = {"none", "left", "right"};
const std::vector<std::string_view> kMountings = {"none", "A", "B"};

CaseResult ComputeQuantities(const Json& input, const Settings& settings) {
  CaseReader in(input);
  MainWindowModel m(settings.locale);
  std::string trouble;
  auto key = [&](std::string& box, std::string_view name, std::string text, std::size_t maxBytes) {
    if (!m.TypeInto(box, text) && trouble.empty())
      trouble = "\"" + std::string(name) + "\" must take at most " + std::to_string(maxBytes) +
                " bytes in GBK, of characters GBK holds";
  };

  // The types first, as the window's lists set up the rest around them.
  const int typeA = in.Code("typeA", 0, 4, kTypeNames, 0);
  m.SelectBearingType(Bearing::A, typeA);
  const int typeB = in.Code("typeB", 0, 4, kTypeNames, m.boxes.cboTypeB);
  m.ChooseType(Bearing::B, typeB);

  key(m.boxes.txtParameter[0], "number", in.Text("number"), cli::kNumberBoxBytes);
  std::string power = in.NumberText("P1");
  if (in.Has("P2")) power += "/" + in.NumberText("P2");
  m.boxes.txtParameter[1] = power;
  m.boxes.txtParameter[2] = in.NumberText("n");
  m.boxes.txtParameter[3] = in.NumberText("L");
  m.boxes.txtParameter[4] = in.NumberText("ALFA", "180");
  const char* gearKeys[8] = {"L1", "d1", "BTA1", "ALFA1", "L2", "d2", "BTA2", "ALFA2"};
  for (std::size_t k = 0; k < 8; ++k) m.boxes.txtGear[k] = in.NumberText(gearKeys[k], k % 4 == 3 ? "20" : "");
  m.boxes.optDirection1 = in.Choice("direction1", kDirections, 0) - 1;
  m.boxes.optDirection2 = in.Choice("direction2", kDirections, 0) - 1;

  for (Bearing b : {Bearing::A, Bearing::B}) {
    const bool a = b == Bearing::A;
    auto& texts = a ? m.boxes.txtBearingA : m.boxes.txtBearingB;
    const auto& enabled = a ? m.enabledA : m.enabledB;
    const std::string tag = a ? "A" : "B";
    key(texts[0], "model" + tag, in.Text("model" + tag), cli::kModelBoxBytes);
    const std::string factors[4] = {"e" + tag, "Y1" + tag, "Y2" + tag, "Cr" + tag};
    for (std::size_t i = 1; i <= 4; ++i) {
      const std::string text = in.NumberText(factors[i - 1]);
      // A factor the bearing type does not use stays out, as its box is
      // emptied and disabled in the window.
      if (enabled[i]) texts[i] = text;
    }
  }

  const int mounting = in.Choice("mounting", kMountings, -1);
  if (mounting >= 0) m.SetMounting(mounting == 1, mounting == 2);
  if (in.Has("weight")) {
    m.ClickWeight();
    m.boxes.txtWeight = in.NumberText("weight");
  }
  std::optional<CaseReader::Trouble> modifiedTrouble;
  const auto modified = ReadModifiedLife(in, settings.locale, modifiedTrouble);
  if (auto problem = in.Problem()) return designcalc::Failure(problem->code, problem->message);
  if (modifiedTrouble) return designcalc::Failure(modifiedTrouble->code, modifiedTrouble->message);
  if (!trouble.empty()) return designcalc::Failure("bad_value", trouble);

  CaseResult result;
  const LifeRunOutcome outcome = m.Compute();
  Finish(result, m, outcome, settings, nullptr);
  if (modified && outcome == LifeRunOutcome::Completed) AddModifiedLife(result, *modified, m.boxes, settings.locale);
  return result;
}

// -------------------------------------------------------------------- form --

CaseResult EnterForm(const Json& input, const Settings& settings) {
  CaseReader in(input);
  struct Given {
    const Control* control;
    std::optional<std::string> text;
    std::optional<bool> flag;
    std::optional<int> index;
  };
  std::vector<Given> given;
  for (const Control& c : Controls()) {
    Given g{&c, {}, {}, {}};
    switch (c.kind) {
      case Control::Kind::Text: g.text = in.Entry(c.name); break;
      case Control::Kind::List: g.index = in.Index(c.name, kBearingTypeCount); break;
      case Control::Kind::Caption: break;  // shown, not entered: an unknown key if given
      default: g.flag = in.Flag(c.name); break;
    }
    given.push_back(g);
  }
  std::optional<CaseReader::Trouble> modifiedTrouble;
  const auto modified = ReadModifiedLife(in, settings.locale, modifiedTrouble);
  if (auto problem = in.Problem()) return designcalc::Failure(problem->code, problem->message);
  if (modifiedTrouble) return designcalc::Failure(modifiedTrouble->code, modifiedTrouble->message);

  MainWindowModel m(settings.locale);
  designcalc::FormLog log;
  // The lists first, then the boxes and the check box in tab order, then
  // the options.
  for (const Given& g : given)
    if (g.index) m.ChooseType(g.control->which == 0 ? Bearing::A : Bearing::B, *g.index);
  for (const Given& g : given) {
    if (g.text && !m.TypeInto(*g.control->text(m), *g.text)) log.Refused(g.control->name);
    if (g.flag && g.control->kind == Control::Kind::Check && *g.flag != m.boxes.chkWeight) m.ClickWeight();
  }
  for (const Given& g : given) {
    if (!g.flag || !*g.flag) continue;
    if (g.control->kind == Control::Kind::Assemble) m.ClickAssemble(g.control->which == 1);
    if (g.control->kind == Control::Kind::Direction)
      m.ClickDirection(g.control->which < 2 ? 1 : 2, g.control->which % 2);
  }
  // A click selects an option but cannot clear one.
  for (const Given& g : given)
    if (g.flag && OptionState(m, *g.control) != *g.flag) log.Refused(g.control->name);

  CaseResult result;
  const LifeRunOutcome outcome = m.Compute();
  Finish(result, m, outcome, settings, &log);
  if (modified && outcome == LifeRunOutcome::Completed) AddModifiedLife(result, *modified, m.boxes, settings.locale);
  return result;
}

// ----------------------------------------------------------- the program --

std::vector<designcalc::KeyInfo> InputKeys() {
  return {
      {"number", "", "", "at most 15 GBK bytes", "record number (编号), shown in capitals; must not be empty"},
      {"P1", "kW", "", "single", "power at gear 1 (功率 P); must not be 0"},
      {"P2", "kW", "P1", "single", "power at gear 2, when it differs (P1/P2)"},
      {"n", "rpm", "", "single", "shaft speed (转速); must not be 0"},
      {"L", "mm", "", "-32768..32767, whole", "span between bearings A and B (跨距); must not be 0"},
      {"ALFA", "degree", "180", "-32768..32767, whole", "angle between the planes of gear 1 and gear 2 (夹角)"},
      {"L1", "mm", "", "-32768..32767, whole", "distance of gear 1 from bearing A; must not be 0"},
      {"d1", "mm", "", "-32768..32767, whole", "pitch diameter of gear 1; must not be 0"},
      {"BTA1", "degree", "0", "-32768..32767, whole", "helix angle of gear 1 (β1)"},
      {"ALFA1", "degree", "20", "-32768..32767, whole", "pressure angle of gear 1 (α1)"},
      {"direction1", "", "none", "none, left, right", "axial force of gear 1: towards A (left) or B (right)"},
      {"L2", "mm", "0", "-32768..32767, whole", "distance of gear 2 from bearing B; 0: no gear 2"},
      {"d2", "mm", "0", "-32768..32767, whole", "pitch diameter of gear 2; 0: no gear 2"},
      {"BTA2", "degree", "0", "-32768..32767, whole", "helix angle of gear 2 (β2)"},
      {"ALFA2", "degree", "20", "-32768..32767, whole", "pressure angle of gear 2 (α2)"},
      {"direction2", "", "none", "none, left, right", "axial force of gear 2"},
      {"modelA", "", "", "at most 12 GBK bytes", "bearing A model (型号), shown in capitals; must not be empty"},
      {"typeA", "", "0", "0..4 or a name", "bearing A type: 0 spherical_roller, 1 tapered_single, "
                                            "2 tapered_paired, 3 cylindrical_roller, 4 angular_contact_ball"},
      {"eA", "", "0", "single", "bearing A e (types 0, 1, 2)"},
      {"Y1A", "", "0", "single", "bearing A Y1 (types 0, 1, 2)"},
      {"Y2A", "", "0", "single", "bearing A Y2 (type 0)"},
      {"CrA", "kN", "", "single", "bearing A dynamic load rating; must not be 0"},
      {"modelB", "", "", "at most 12 GBK bytes", "bearing B model"},
      {"typeB", "", "as A's type sets it", "0..4 or a name",
       "bearing B type; choosing A's type sets B's as the window does (2 gives 3, 3 gives 2)"},
      {"eB", "", "0", "single", "bearing B e"},
      {"Y1B", "", "0", "single", "bearing B Y1"},
      {"Y2B", "", "0", "single", "bearing B Y2"},
      {"CrB", "kN", "", "single", "bearing B dynamic load rating; must not be 0"},
      {"mounting", "", "as A's type sets it", "none, A, B",
       "A: face to face (types 1, 4) or bearing A floating; B: back to back or bearing B floating"},
      {"weight", "kg", "not considered", "-32768..32767, whole", "own weight acting axially (考虑轴向自重影响)"},
  };
}

std::vector<designcalc::KeyInfo> ResultKeys() {
  std::vector<designcalc::KeyInfo> keys = {
      {"T1", "N·m", "", "", "torque at gear 1"},          {"T2", "N·m", "", "", "torque at gear 2"},
      {"Ft1", "N", "", "", "tangential force of gear 1"},  {"Fr1", "N", "", "", "radial force of gear 1"},
      {"Fa1", "N", "", "", "axial force of gear 1"},       {"Ft2", "N", "", "", "tangential force of gear 2"},
      {"Fr2", "N", "", "", "radial force of gear 2"},      {"Fa2", "N", "", "", "axial force of gear 2"},
      {"Ft2y", "N", "", "", "gear 2 tangential force, Y"}, {"Ft2z", "N", "", "", "gear 2 tangential force, Z"},
      {"Fr2y", "N", "", "", "gear 2 radial force, Y"},     {"Fr2z", "N", "", "", "gear 2 radial force, Z"},
      {"M2y", "mm", "", "", "lever arm of Fa2, X-Y plane"}, {"M2z", "mm", "", "", "lever arm of Fa2, X-Z plane"},
      {"RxzA", "N", "", "", "reaction at A, X-Z plane"},   {"RxzB", "N", "", "", "reaction at B, X-Z plane"},
      {"RxyA", "N", "", "", "reaction at A, X-Y plane"},   {"RxyB", "N", "", "", "reaction at B, X-Y plane"},
      {"RA", "N", "", "", "radial load on bearing A"},     {"RB", "N", "", "", "radial load on bearing B"},
      {"Sa", "N", "", "", "induced axial force of A (types 1, 4 at A)"},
      {"Sb", "N", "", "", "induced axial force of B (types 1, 4 at A)"},
      {"FA", "N", "", "", "axial load on bearing A"},      {"FB", "N", "", "", "axial load on bearing B"},
      {"PA", "N", "", "", "equivalent dynamic load of A"}, {"PB", "N", "", "", "equivalent dynamic load of B"},
      {"LhA", "h", "", "", "rated life of bearing A; null when it cannot be formed"},
      {"LhB", "h", "", "", "rated life of bearing B"},
      {"lblResultA", "", "", "", "caption \"A轴承:... 万小时\" (10,000 h)"},
      {"lblResultB", "", "", "", "caption \"B轴承:... 万小时\""},
  };
  return keys;
}

class Life : public designcalc::Calculation {
 public:
  std::string_view Name() const override { return "taliset"; }
  std::string_view Summary() const override {
    return "rolling-bearing life of a shaft with up to two gears on two bearings";
  }
  std::string_view DocumentName() const override {
    return "the result report (保存结果)";
  }

  designcalc::Description Describe() const override {
    designcalc::Description d;
    d.note =
        "Each quantity is handed to the calculation as the window's box would hold it, so the window's\n"
        "reading rules apply: whole numbers are rounded, the number and the models are shown in capitals,\n"
        "and an empty number or model, or P1, n, L, L1, d1, CrA or CrB of 0, gives the window's message.";
    d.inputs = InputKeys();
    d.results = ResultKeys();
    // The modified life: one object of its own beside the shaft system's
    // quantities or form.
    for (auto& k : ModifiedLifeInputKeys()) d.inputs.push_back(k);
    for (auto& k : ModifiedLifeResultKeys()) d.results.push_back(k);
    for (const Control& c : Controls()) {
      switch (c.kind) {
        case Control::Kind::Text: d.formInputs.push_back({c.name, "", "", "text", ""}); break;
        case Control::Kind::List:
          d.formInputs.push_back({c.name, "", "0", "0..4", "bearing type list entry (chosen first)"});
          break;
        case Control::Kind::Caption: d.formShown.push_back({c.name, "", "", "", "result caption"}); break;
        default: d.formInputs.push_back({c.name, "", "false", "true, false", "clicked when true"}); break;
      }
    }
    d.formInputs.push_back({std::string(kModifiedKey), "", "not computed", "object",
                            "the modified life, with the same keys as among the named quantities"});
    d.formInputs[4].fallback = "180";
    d.formInputs[8].fallback = d.formInputs[12].fallback = "20";
    return d;
  }

  designcalc::Columns OutputColumns(designcalc::Mode mode) const override {
    designcalc::Columns columns;
    if (mode == designcalc::Mode::Form) {
      for (const Control& c : Controls()) columns.push_back(c.name);
      columns.insert(columns.end(), {"messages", "refused"});
    } else {
      for (const auto& k : InputKeys()) columns.push_back(k.key);
      for (const auto& k : ResultKeys()) columns.push_back(k.key);
    }
    columns.push_back(std::string(kModifiedLifeKey));
    columns.push_back("error");
    return columns;
  }

  CaseResult RunQuantities(const Json& input, const Settings& settings) const override {
    return ComputeQuantities(input, settings);
  }
  CaseResult RunForm(const Json& input, const Settings& settings) const override {
    return EnterForm(input, settings);
  }
};

// One stored shaft system, shown in a fresh window and computed.
CaseResult ComputeRecord(const ShaftRecord& record, std::size_t k, const Settings& settings) {
  CaseResult result;
  result.output["record"] = k;
  result.output["number"] = records::LoadedShaftTexts(record).number;
  MainWindowModel m(settings.locale);
  m.ShowShaftRecord(record, settings.dataFolder);
  designcalc::FormLog log;
  Finish(result, m, m.Compute(), settings, settings.mode == designcalc::Mode::Form ? &log : nullptr);
  return result;
}

std::optional<CaseResult> MissingGearFile(const Settings& settings) {
  const auto path = records::GearPath(settings.dataFolder);
  if (std::filesystem::exists(path)) return std::nullopt;
  return designcalc::Failure("no_record_file", "no record file " + path.string());
}

}  // namespace

const designcalc::Calculation& LifeCalculation() {
  static const Life calculation;
  return calculation;
}

std::filesystem::path DefaultDataFolder() { return files::UserDataFolder("taliset"); }

designcalc::Columns RecordColumns(designcalc::Mode mode) {
  designcalc::Columns columns = {"record", "number"};
  const designcalc::Columns rest = LifeCalculation().OutputColumns(mode);
  for (const std::string& c : rest) {
    bool input = false;
    if (mode == designcalc::Mode::Quantities)
      for (const auto& k : InputKeys()) input |= k.key == c;
    if (!input) columns.push_back(c);
  }
  return columns;
}

CaseResult RunRecord(const Settings& settings, std::string_view number) {
  if (auto missing = MissingGearFile(settings)) return *missing;
  const std::string key = records::FoldKey(number);
  const auto found = records::FindShaft(settings.dataFolder, key, records::KeyMatch::Folded);
  if (!found) return designcalc::Failure("record_file", found.error.Message());
  if (!records::ShaftFound(found.value))
    return designcalc::Failure("no_such_record", "no shaft system numbered \"" + key + "\" in " +
                                                     records::GearPath(settings.dataFolder).string());
  const auto at = records::LocateShaft(records::GearPath(settings.dataFolder), key, records::KeyMatch::Folded);
  return ComputeRecord(found.value, at ? at.value : 0, settings);
}

void RunAllRecords(const Settings& settings, const std::function<void(const CaseResult&)>& each) {
  if (auto missing = MissingGearFile(settings)) return each(*missing);
  const auto all = records::ReadAllShafts(records::GearPath(settings.dataFolder));
  if (!all) return each(designcalc::Failure("record_file", all.error.Message()));
  for (std::size_t k = 0; k < all.value.size(); ++k) each(ComputeRecord(all.value[k], k + 1, settings));
}

}  // namespace taliset
