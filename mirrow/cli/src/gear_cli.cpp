/*
 * Exposes the gear calculation to designcalc in two modes, both driven through a `Window` that
 * holds every box text, one `GearState`, read flags and the messages shown. Quantity mode fills
 * the eight input boxes without reactions and runs the transverse step once. It then types the
 * chosen shift coefficients over their boxes if given, computes, and reports numbers and box
 * texts. Form mode types each given box in keyboard order, so every change to an input box reruns
 * the transverse step and clears the geometry, as the window does, and only then computes. `Gear`
 * describes the inputs, results and columns and hands each mode to its function.
 */
#include "mirrow/gear_cli.h"

#include <array>
#include <map>

#include "designcalc/form_typing.h"
#include "designcalc/reader.h"
#include "mirrow/gear_geometry.h"
#include "mirrow/gear_texts.h"
#include "numtext/gbk.h"

namespace mirrow {

namespace {

using designcalc::CaseReader;
using designcalc::CaseResult;
using designcalc::Json;
using designcalc::OrderedJson;
using designcalc::Settings;
using Value = std::optional<double> GearState::*;

// The eight inputs in the order the transverse step reads them.
struct Input {
  const char* control;
  const char* quantity;
  const char* fallback;
  const char* unit;
  const char* meaning;
};
// `RunTransverse` passes these texts to `CalcTransverse` by position (Mn, Alpha, Beta, Z1, Z2,
// Han, Cn, B), so this order must match that parameter list.
constexpr std::array<Input, 8> kInputs{{
    {"Text1", "Mn", "1", "mm", "normal module"},
    {"Text2", "Alpha", "20", "degree", "normal pressure angle"},
    {"Text5", "Beta", "23", "degree", "helix angle"},
    {"Text8", "Z1", "10", "", "tooth number of gear 1"},
    {"Text9", "Z2", "20", "", "tooth number of gear 2"},
    {"Text10", "Han", "1", "", "normal addendum coefficient (Han*)"},
    {"Text11", "Cn", "0.35", "", "normal bottom clearance coefficient (Cn*)"},
    {"Text3", "B", "12", "mm", "face width"},
}};

// A box of items 1 to 20 and the value it shows.
struct Shown {
  const char* control;
  const char* quantity;
  // Pointer to the `GearState` member the box shows; `ShownOf`, the quantity output and `Describe`
  // all read through it.
  Value value;
  bool angle;  // held in radians, shown in degrees
  const char* meaning;
};
// `RunTransverse` writes these boxes in this order and reads Text15 and Text16 back as it reaches
// them, after the six items before them are written.
constexpr std::array<Shown, 8> kTransverse{{
    {"Text4", "Mt", &GearState::Mt, false, "item 1: transverse module"},
    {"Text6", "Alphat", &GearState::Alphat, true, "item 2: transverse pressure angle"},
    {"Text7", "Hat", &GearState::Hat, false, "item 3: transverse addendum coefficient"},
    {"Text12", "Ct", &GearState::Ct, false, "item 4: transverse bottom clearance coefficient"},
    {"Text13", "Ztmin", &GearState::Ztmin, false, "item 5: minimum transverse tooth number"},
    {"Text14", "Xtmin", &GearState::Xtmin, false, "item 6: minimum shift coefficient"},
    {"Text15", "Xn1", &GearState::Xn1, false, "item 7: chosen shift coefficient of gear 1"},
    {"Text16", "Xn2", &GearState::Xn2, false, "item 7: chosen shift coefficient of gear 2"},
}};
// `ComputeQuantities` and `Describe` both slip EpsAlpha and EpsBeta in right after the Ste2 entry,
// so outputs and described results keep one order.
constexpr std::array<Shown, 24> kGeometry{{
    {"Text17", "Xt1", &GearState::Xt1, false, "item 8: shift coefficient reduced by cos(Beta), gear 1"},
    {"Text18", "Xt2", &GearState::Xt2, false, "item 8: the same, gear 2"},
    {"Text19", "D1", &GearState::D1, false, "item 9: reference circle diameter, gear 1"},
    {"Text20", "D2", &GearState::D2, false, "item 9: reference circle diameter, gear 2"},
    {"Text21", "A0", &GearState::A0, false, "item 10: standard centre distance"},
    {"Text23", "Da1", &GearState::Da1, false, "item 11: tip circle diameter, gear 1"},
    {"Text24", "Da2", &GearState::Da2, false, "item 11: tip circle diameter, gear 2"},
    {"Text25", "Df1", &GearState::Df1, false, "item 12: root circle diameter, gear 1"},
    {"Text26", "Df2", &GearState::Df2, false, "item 12: root circle diameter, gear 2"},
    {"Text27", "St1", &GearState::St1, false, "item 13: transverse tooth thickness, gear 1"},
    {"Text28", "St2", &GearState::St2, false, "item 13: transverse tooth thickness, gear 2"},
    {"Text29", "Do1", &GearState::Do1, false, "item 14: base circle diameter, gear 1"},
    {"Text30", "Do2", &GearState::Do2, false, "item 14: base circle diameter, gear 2"},
    {"Text31", "Alphate1", &GearState::Alphate1, true, "item 15: pressure angle at the tip circle, gear 1"},
    {"Text32", "Alphate2", &GearState::Alphate2, true, "item 15: pressure angle at the tip circle, gear 2"},
    {"Text33", "Ste1", &GearState::Ste1, false, "item 16: tooth thickness at the tip circle, gear 1"},
    {"Text34", "Ste2", &GearState::Ste2, false, "item 16: tooth thickness at the tip circle, gear 2"},
    {"Text35", "Epshilon", &GearState::Epshilon, false, "item 17: total contact ratio"},
    {"Text37", "Z1p", &GearState::Z1p, false, "item 18: virtual tooth number, gear 1"},
    {"Text38", "Z2p", &GearState::Z2p, false, "item 18: virtual tooth number, gear 2"},
    {"Text39", "K1", &GearState::K1, false, "item 19: span number, gear 1"},
    {"Text40", "K2", &GearState::K2, false, "item 19: span number, gear 2"},
    {"Text41", "Wkn1", &GearState::Wkn1, false, "item 20: base tangent length, gear 1"},
    {"Text42", "Wkn2", &GearState::Wkn2, false, "item 20: base tangent length, gear 2"},
}};

// The boxes in the window's keyboard order.
constexpr std::array<const char*, 40> kTabOrder{
    "Text1",  "Text2",  "Text8",  "Text9",  "Text10", "Text11", "Text3",  "Text5",  "Text17", "Text18",
    "Text19", "Text20", "Text21", "Text23", "Text24", "Text25", "Text26", "Text27", "Text28", "Text29",
    "Text30", "Text31", "Text32", "Text33", "Text34", "Text35", "Text37", "Text38", "Text39", "Text40",
    "Text41", "Text42", "Text16", "Text15", "Text14", "Text13", "Text12", "Text7",  "Text6",  "Text4"};

std::string ShownOf(const GearState& s, const Shown& box) {
  // Angle members hold radians, so only these go through the degree text.
  return box.angle ? ShownAngleText(s.*box.value) : ShownText(s.*box.value);
}

// Form1 without Qt: every box, GearState, and the window's reactions.
class Window {
 public:
  Window() {
    // Input boxes start with their fallback texts; `operator[]` creates every shown box empty, so
    // later `at()` calls find all forty names.
    for (const Input& in : kInputs) boxes_[in.control] = in.fallback;
    for (const Shown& s : kTransverse) boxes_[s.control];
    for (const Shown& s : kGeometry) boxes_[s.control];
    // Computes items 1 to 7 from the fallbacks and proposes Xn1 = Xtmin and Xn2 = -Xtmin before
    // anything is typed.
    RunTransverse();  // Form_Load
  }

  // `at()` throws `std::out_of_range` for a name that is not one of the forty boxes.
  std::string& Box(const std::string& name) { return boxes_.at(name); }
  const GearState& State() const { return state_; }
  std::vector<std::string>& Messages() { return messages_; }

  // Typing over a box, the window reacting to every change.
  void Type(const std::string& name, std::string_view text) {
    designcalc::TypingRules rules;
    // Routes each change that `TypeOver` reports to this box's reaction, so an input box reruns
    // the transverse step per keystroke.
    rules.changed = [&](const std::string&) { Changed(name); };
    designcalc::TypeOver(boxes_.at(name), text, rules);
  }
  // A text set at once (one change), as a paste does.
  void Set(const std::string& name, const std::string& text) {
    // An unchanged text triggers no reaction, so results and the coefficient flags stay as they
    // were.
    if (boxes_.at(name) == text) return;
    boxes_.at(name) = text;
    Changed(name);
  }
  // A text set without the change reaction; RunTransverse reads them all.
  void SetQuietly(const std::string& name, const std::string& text) { boxes_.at(name) = text; }

  // 计算: true when the geometry is shown.
  bool Compute() {
    // Refuses when the last transverse run failed or either coefficient box last failed to read;
    // the message is added either way.
    if (!transverseCurrent_ || !xn1Read_ || !xn2Read_) {
      Wrong();
      return false;
    }
    if (!CalcGeometry(state_)) {
      // `CalcGeometry` may stop partway after storing some items; clearing them keeps a partial
      // geometry out of the boxes and the printout.
      ForgetResults();
      Wrong();
      return false;
    }
    // Geometry boxes are written only after a full success.
    for (const Shown& s : kGeometry) boxes_[s.control] = ShownOf(state_, s);
    return true;
  }

  void RunTransverse() {
    std::array<std::string, 8> texts;
    // `CalcTransverse` takes string views, so the texts are copied out first and stay alive for
    // the call.
    for (std::size_t i = 0; i < kInputs.size(); ++i) texts[i] = boxes_[kInputs[i].control];
    transverseCurrent_ =
        CalcTransverse(state_, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7]).ok();
    // On failure the transverse boxes keep their old texts, while `GearState` may hold some newly
    // read inputs.
    if (!transverseCurrent_) {
      Wrong();
      return;
    }
    for (const Shown& s : kTransverse) {
      boxes_[s.control] = ShownOf(state_, s);
      // The two coefficients are read back from the texts just written.
      if (s.value == &GearState::Xn1 || s.value == &GearState::Xn2) CoefficientChanged(s.control);
    }
  }

 private:
  void Changed(const std::string& name) {
    // Coefficient boxes only reread their value; result boxes get no reaction at all.
    if (name == "Text15" || name == "Text16") return CoefficientChanged(name);
    for (const Input& in : kInputs) {
      if (name == in.control) {
        // An input change clears the geometry, then the rerun overwrites both coefficient boxes
        // with a new proposal, discarding any typed coefficient.
        ForgetResults();
        RunTransverse();
      }
    }
  }
  // Text15 holds Xn1, Text16 Xn2; each is read whenever its text changes.
  void CoefficientChanged(const std::string& box) {
    // The shown geometry belonged to the old coefficient, so it goes even if the new text fails to
    // read.
    ForgetResults();
    const bool first = box == "Text15";
    bool& read = first ? xn1Read_ : xn2Read_;
    // A failed read leaves the previous Xn value in the state, but the cleared flag makes
    // `Compute` refuse.
    read = (first ? StoreXn1(state_, boxes_[box]) : StoreXn2(state_, boxes_[box])).ok();
    if (!read) Wrong();
  }
  void ForgetResults() {
    ForgetGeometry(state_);
    for (const Shown& s : kGeometry) boxes_[s.control].clear();
  }
  // One message per failure; messages accumulate for the whole run and are reported in form mode.
  void Wrong() { messages_.emplace_back(kInputDataWrongMessage); }

  std::map<std::string, std::string> boxes_;
  GearState state_;
  // Starts false but the constructor's `RunTransverse` sets it; the read flags start true because
  // nothing has failed yet.
  bool transverseCurrent_ = false;
  bool xn1Read_ = true;
  bool xn2Read_ = true;
  std::vector<std::string> messages_;
};

void Document(CaseResult& result, const Window& w, const Settings& settings) {
  if (settings.document == designcalc::Document::None) return;
  // The printout is built in UTF-8 and handed over in GBK.
  result.document = numtext::Utf8ToGbk(PrintReport(w.State(), settings.locale));
}

void Fail(CaseResult& result) {
  designcalc::MarkFailed(result, "input_data_wrong", kInputDataWrongMessage);
}

CaseResult ComputeQuantities(const Json& input, const Settings& settings) {
  CaseReader in(input);
  Window w;
  // Quiet setting avoids rerunning the transverse step once per input; an absent quantity takes
  // the box's fallback text.
  for (const Input& i : kInputs) w.SetQuietly(i.control, in.NumberText(i.quantity, i.fallback));
  const bool xn1 = in.Has("Xn1"), xn2 = in.Has("Xn2");
  const std::string xn1Text = in.NumberText("Xn1"), xn2Text = in.NumberText("Xn2");
  // Reader problems are checked only after every read, and end the case before any computation.
  if (auto trouble = in.Problem()) return designcalc::Failure(trouble->code, trouble->message);

  CaseResult result;
  // One run with all eight inputs stores items 1 to 7 and writes the proposed coefficients into
  // Text15 and Text16.
  w.RunTransverse();
  // Without Xn1 or Xn2 the proposal stays, matching the "Xtmin" and "-Xtmin" fallbacks that
  // `Describe` gives; a text equal to the proposal causes no reaction.
  if (xn1) w.Set("Text15", xn1Text);
  if (xn2) w.Set("Text16", xn2Text);
  // A failed case carries only the failure mark, no numbers and no printout.
  if (!w.Compute()) {
    Fail(result);
    return result;
  }
  const GearState& s = w.State();
  auto number = [&](const Shown& box) {
    // `Compute` succeeded, so items 1 to 20 are all set here.
    const double v = *(s.*box.value);
    result.output[box.quantity] = designcalc::DoubleNumber(box.angle ? ToDegrees(v) : v);
  };
  for (const Shown& box : kTransverse) number(box);
  for (const Shown& box : kGeometry) {
    number(box);
    // The two contact-ratio terms sit right after Ste2, the place `Describe` gives them.
    if (box.value == &GearState::Ste2) {
      result.output["EpsAlpha"] = designcalc::DoubleNumber(*s.EpsAlpha);
      result.output["EpsBeta"] = designcalc::DoubleNumber(*s.EpsBeta);
    }
  }
  // The shown texts are output too, under their box names.
  for (const Shown& box : kTransverse) result.output[box.control] = w.Box(box.control);
  for (const Shown& box : kGeometry) result.output[box.control] = w.Box(box.control);
  Document(result, w, settings);
  return result;
}

CaseResult EnterForm(const Json& input, const Settings& settings) {
  CaseReader in(input);
  std::vector<std::pair<std::string, std::string>> typed;
  // Entries are typed in keyboard order, not input order; Text15 and Text16 follow all eight
  // inputs, so a typed coefficient is not overwritten by a later transverse rerun.
  for (const char* control : kTabOrder)
    if (auto text = in.Entry(control)) typed.emplace_back(control, *text);
  if (auto trouble = in.Problem()) return designcalc::Failure(trouble->code, trouble->message);

  Window w;
  for (const auto& [control, text] : typed) w.Type(control, text);
  // Pressing compute once, after all typing.
  const bool computed = w.Compute();

  CaseResult result;
  // Every box and the message log are output even when the computation fails.
  for (const Input& i : kInputs) result.output[i.control] = w.Box(i.control);
  for (const Shown& box : kTransverse) result.output[box.control] = w.Box(box.control);
  for (const Shown& box : kGeometry) result.output[box.control] = w.Box(box.control);
  designcalc::FormLog log;
  log.messages = w.Messages();
  log.AddTo(result.output);
  if (!computed) {
    Fail(result);
    return result;
  }
  Document(result, w, settings);
  return result;
}

class Gear : public designcalc::Calculation {
 public:
  std::string_view Name() const override { return "mirrow"; }
  std::string_view Summary() const override { return "geometry of a profile-shifted cylindrical gear pair"; }
  std::string_view DocumentName() const override { return "the printout (打印)"; }

  designcalc::Description Describe() const override {
    designcalc::Description d;
    for (const Input& i : kInputs) d.inputs.push_back({i.quantity, i.unit, i.fallback, "a number", i.meaning});
    // The coefficients are not boxes read by the transverse step; their fallbacks name the
    // proposal they keep when absent.
    d.inputs.push_back({"Xn1", "", "Xtmin", "a number", "chosen shift coefficient of gear 1 (item 7)"});
    d.inputs.push_back({"Xn2", "", "-Xtmin", "a number", "chosen shift coefficient of gear 2 (item 7)"});
    auto result = [&](const Shown& s) {
      d.results.push_back({s.quantity, s.angle ? "degree" : "", "", "", s.meaning});
    };
    for (const Shown& s : kTransverse) result(s);
    for (const Shown& s : kGeometry) {
      result(s);
      if (s.value == &GearState::Ste2) {
        d.results.push_back({"EpsAlpha", "", "", "", "transverse contact ratio"});
        d.results.push_back({"EpsBeta", "", "", "", "overlap ratio"});
      }
    }
    for (const Shown& s : kTransverse) d.results.push_back({s.control, "", "", "", "text shown for " + std::string(s.quantity)});
    for (const Shown& s : kGeometry) d.results.push_back({s.control, "", "", "", "text shown for " + std::string(s.quantity)});
    for (const char* control : kTabOrder) {
      // Boxes outside the inputs keep this meaning unless matched below; typed results are
      // overwritten by a successful compute.
      std::string fallback, meaning = "a result box (overwritten)";
      for (const Input& i : kInputs)
        if (std::string_view(control) == i.control) fallback = i.fallback, meaning = i.meaning;
      if (std::string_view(control) == "Text15") meaning = "Xn1, read when typed";
      if (std::string_view(control) == "Text16") meaning = "Xn2, read when typed";
      d.formInputs.push_back({control, "", fallback, "text", meaning});
    }
    return d;
  }

  designcalc::Columns OutputColumns(designcalc::Mode mode) const override {
    designcalc::Columns columns;
    if (mode == designcalc::Mode::Form) {
      for (const Input& i : kInputs) columns.push_back(i.control);
      for (const Shown& s : kTransverse) columns.push_back(s.control);
      for (const Shown& s : kGeometry) columns.push_back(s.control);
      // Form columns mirror `EnterForm`'s outputs: the forty boxes, then the form log's keys.
      columns.insert(columns.end(), {"messages", "refused"});
    } else {
      for (const Input& i : kInputs) columns.push_back(i.quantity);
      // Reusing `Describe` keeps these columns in the same order as the quantity outputs.
      for (const auto& k : Describe().results) columns.push_back(k.key);
    }
    // Both modes end with the error column.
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

}  // namespace

const designcalc::Calculation& GearCalculation() {
  // Built on first call and shared by every later caller.
  static const Gear calculation;
  return calculation;
}

}  // namespace mirrow
