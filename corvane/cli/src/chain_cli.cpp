/*
 * Runs the roller chain calculation for designcalc in two ways. RunQuantities takes named JSON
 * quantities and works through the steps of the sheet, each step running once its inputs are
 * present. RunForm replays a user's entries, in the fixed order of kSteps, into Sheet, a model of
 * the window, so the key rule, the locks, the focus reactions and the step-nine gate all apply.
 * Both paths can end by building the main-parameter file from the box texts through ParameterFile.
 * All arithmetic goes through chain_drive functions, which take box texts and return them; Chain
 * describes the inputs and columns and hands each case to one of the two paths.
 */
#include "corvane/chain_cli.h"

#include <algorithm>
#include <array>
#include <map>

#include "corvane/chain_drive.h"
#include "corvane/key_filter.h"
#include "corvane/main_parameters.h"
#include "designcalc/form_typing.h"
#include "designcalc/reader.h"
#include "numtext/gbk.h"

namespace corvane {

namespace {

using designcalc::CaseReader;
using designcalc::CaseResult;
using designcalc::Json;
using designcalc::OrderedJson;
using designcalc::Settings;

// The boxes of the sheet, step by step.
constexpr std::array<const char*, 23> kBoxes{
    "Textp", "Textn1",   "Textzp",   "Textn2", "Texti",  "Textv",  "Textz1", "Textz2",
    "Texta", "Textlp",   "Textka",   "Textkz", "Textkm", "Textpc", "Textjieju", "Textshia",
    "Textf1", "Textfq",  "TextQ",    "Textqq", "Textjiao", "Textkf", "Texts"};
// The boxes under the numeric key rule.
constexpr std::array<const char*, 14> kNumeric{"Textp",  "Textn1", "Textn2", "Textv",     "Textz1",
                                               "Texti",  "Texta",  "Textka", "Textkz",    "Textkm",
                                               "Textjieju", "TextQ", "Textqq", "Texts"};
// The boxes only the program writes.
constexpr std::array<const char*, 7> kComputed{"Textz2", "Textlp", "Textpc", "Textshia",
                                               "Textf1", "Textfq", "Textkf"};
// The step-nine boxes and the Command4 button; Reachable refuses every one of them until stepNine_
// is set.
constexpr std::array<const char*, 6> kStepNine{"TextQ", "Textqq", "Textjiao", "Textkf", "Texts", "Command4"};
// The position in this array is the option index that Click and Option use: 0 to 2 are the load
// kinds and 3 to 6 the lubrication methods, so the order must not change.
constexpr std::array<const char*, 7> kOptions{"Option1", "Option2", "Option3", "Option4",
                                              "Option5", "Option6", "Option7"};
// The labels the sheet writes: Label5 and Label6 hold the speed and tooth advice, Label14 the ka
// range, Label22 the speed check, Label35 the static verdict and Label42 the lubrication text.
constexpr std::array<const char*, 6> kLabels{"Label5", "Label6", "Label14", "Label22", "Label35", "Label42"};

// Each C string is compared as a string_view, so a name matches by its characters and not by its
// pointer.
template <std::size_t N>
bool Among(const std::array<const char*, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// ------------------------------------------------------------- the sheet --

// FormLian without Qt: the texts, the key rule's read-only states, the
// assumed speed band, the locked boxes, step nine, the focus, and the
// reactions of the window to typing, focus and clicks.
class Sheet {
 public:
  // Every listed box gets an empty text here, so Text's at() never throws for a box in kBoxes; the
  // labels start from the assumed Middle band.
  explicit Sheet(const numtext::NumberLocale& locale) : locale_(locale) {
    for (const char* box : kBoxes) text_[box];
    readOnly_["Textz1"] = readOnly_["Textka"] = true;  // locked until their steps open them
    labels_["Label5"] = std::string(kInitialSpeedAdvice);
    labels_["Label6"] = std::string(ToothAdviceText(kInitialAssumedBand));
    for (const char* label : {"Label14", "Label22", "Label35", "Label42"}) labels_[label];
  }

  const std::string& Text(const std::string& box) const { return text_.at(box); }
  const std::string& Label(const std::string& label) const { return labels_.at(label); }
  // Option1..3 the load kinds, Option4..7 the lubrication methods.
  bool Option(int k) const { return k < 3 ? k == loadKind_ : k - 3 == lubrication_; }
  bool StepNineOpen() const { return stepNine_; }

  // Clicks into a box and types over it; false when a character (or the
  // whole box) was refused.
  bool Type(const std::string& box, std::string_view typed) {
    // This check comes before the reachability test, so typing a box's current text is accepted
    // even when the box is a closed step-nine box.
    if (typed == text_[box]) return true;  // nothing to type
    if (!Reachable(box)) return false;
    // Focus moves before any character is typed, so the reactions to leaving the old box and
    // entering this one, such as ratio completion on Textv, run first.
    Focus(box);
    designcalc::TypingRules rules;
    // Each character is judged by Takes against the text as it stands; the bool argument is
    // ignored.
    rules.accepts = [&](std::string_view current, bool, const designcalc::Character& c) {
      return Takes(box, current, c);
    };
    // Each accepted change runs the box's reactions, and these may Set other boxes in a chain.
    rules.changed = [&](const std::string&) { Changed(box); };
    return designcalc::TypeOver(text_[box], typed, rules);
  }

  // A click on an option or a button; false when it is disabled.
  bool Click(const std::string& name) {
    // Buttons and options go through the same gate, so Command4 is refused until step nine is
    // open.
    if (!Reachable(name)) return false;
    Focus(name);
    const auto option = std::find(kOptions.begin(), kOptions.end(), name);
    if (option != kOptions.end()) {
      const int k = static_cast<int>(option - kOptions.begin());
      if (k < 3) {
        loadKind_ = k;
        labels_["Label14"] = std::string(ServiceFactorRange(static_cast<LoadKind>(k)));
        // Any load-kind click unlocks Textka, but only the first one clears its read-only state.
        Unlock("Textka", kaUnlocked_);
      } else {
        lubrication_ = k - 3;
        labels_["Label42"] = std::string(LubricationText(static_cast<LubricationMethod>(k - 3)));
      }
    } else if (name == "Command1") {
      // On a fault Textpc keeps its text; this holds for every button below.
      const auto pc = DesignPower(Text("Textka"), Text("Textp"), Text("Textkm"), Text("Textkz"));
      if (pc.ok()) Set("Textpc", pc.value);
    } else if (name == "Command2") {
      // The check uses band_ from the last change to Textv. On a mismatch the focus moves to
      // Textv, and entering Textv can complete the ratio.
      const auto check = CheckChainSpeed(band_, Text("Textn1"), Text("Textz1"), Text("Textjieju"), locale_);
      if (check.ok()) {
        labels_["Label22"] = check.value.message;
        if (!check.value.matches) Focus("Textv");
      }
    } else if (name == "Command3") {
      const auto f1 = WorkingTension(Text("Textp"), Text("Textn1"), Text("Textz1"), Text("Textjieju"));
      if (f1.ok()) Set("Textf1", f1.value);
    } else if (name == "Command4") {
      // Textkf and Textshia enter as their boxes show them, so Kf and the rounded centre distance
      // come from earlier reactions.
      const auto verdict = StaticSafety(Text("Textn1"), Text("Textz1"), Text("Textjieju"), Text("TextQ"),
                                        Text("Textka"), Text("Textp"), Text("Textkf"), Text("Textqq"),
                                        Text("Textshia"), Text("Textzp"), Text("Texts"));
      if (verdict.ok()) {
        labels_["Label35"] = verdict.value.verdict;
        if (!verdict.value.satisfied) Focus("Textzp");
      }
    }
    // A fault still counts as a click; only an unreachable name returns false.
    return true;
  }

 private:
  bool Reachable(const std::string& name) const { return stepNine_ || !Among(kStepNine, name); }

  // Whether the box takes the character, as the key rule leaves it.
  bool Takes(const std::string& box, std::string_view current, const designcalc::Character& c) {
    // Boxes the program writes refuse every typed character.
    if (Among(kComputed, box)) return false;
    if (!Among(kNumeric, box)) return true;  // strand number and angle: any text
    // Characters beyond ASCII come only from an input method, which these
    // boxes do not take.
    if (c.code > 0x7f) return false;
    // A locked box keeps readOnly_ true, as set in the constructor. An open numeric box
    // re-evaluates the filter for each character from the current text, so its read-only state can
    // switch both on and off while typing goes on.
    const bool locked = (box == "Textz1" && !z1Unlocked_) || (box == "Textka" && !kaUnlocked_);
    if (!locked) readOnly_[box] = FilterNumericKey(current, c.code) == KeyEntry::ReadOnly;
    return !readOnly_[box];
  }

  void Focus(const std::string& name) {
    // Reactions run only on a real move, so clicking the focused control again does nothing.
    if (name == focus_) return;
    const std::string left = focus_;
    focus_ = name;
    // Leaving Command2 re-evaluates step nine from Textv; a false result closes it again, and a
    // fault leaves it as it was.
    if (left == "Command2") {
      const auto open = StaticCheckAvailable(Text("Textv"));
      if (open.ok()) stepNine_ = open.value;
    }
    // Entering Textv fills whichever of n1, n2 and i is the single empty one; Changed has no
    // reaction for those three boxes.
    if (name == "Textv") {
      const auto fill = CompleteRatio(Text("Textn1"), Text("Textn2"), Text("Texti"));
      if (fill.ok() && fill.value) {
        const char* box = fill.value->field == RatioField::N1   ? "Textn1"
                          : fill.value->field == RatioField::N2 ? "Textn2"
                                                                : "Texti";
        Set(box, fill.value->text);
      }
    }
  }

  // A text written by the program: the same reactions as typing, when the
  // text changes.
  void Set(const std::string& box, const std::string& text) {
    // An unchanged text is skipped, so reactions do not run again or loop, for example Textlp
    // leading to Textshia.
    if (text_[box] == text) return;
    text_[box] = text;
    Changed(box);
  }

  // z1 opens with the first estimate, ka with the first load kind; once
  // open they stay open.
  void Unlock(const char* box, bool& unlocked) {
    // Only the first unlock clears readOnly_; after that, Takes alone decides it.
    if (!unlocked) readOnly_[box] = false;
    unlocked = true;
  }

  void Changed(const std::string& box) {
    // Textz1 opens on any change of the estimate, even when SpeedBandOf fails and the band and
    // advice stay as they were.
    if (box == "Textv") {
      const auto advice = SpeedBandOf(Text("Textv"));
      if (advice.ok()) {
        band_ = advice.value.band;
        labels_["Label5"] = std::string(advice.value.speedAdvice);
        labels_["Label6"] = std::string(advice.value.toothAdvice);
      }
      Unlock("Textz1", z1Unlocked_);
    } else if (box == "Textz1") {
      // A new z1 gives z2, and the link count follows only once a centre distance has been shown.
      // With the sheet order the first Lp therefore comes from typing Texta.
      const auto z2 = DrivenTeeth(Text("Texti"), Text("Textz1"));
      if (!z2.ok()) return;
      Set("Textz2", z2.value);
      if (Text("Textshia").empty()) return;
      const auto lp = LinkCount(Text("Textz1"), Text("Textz2"), Text("Texta"));
      if (lp.ok()) Set("Textlp", lp.value);
    } else if (box == "Texta") {
      // An A of 0, or an empty A, keeps the link count that was there.
      if (!HasCentreDistance(Text("Texta"))) return;
      const auto lp = LinkCount(Text("Textz1"), Text("Textz2"), Text("Texta"));
      if (lp.ok()) Set("Textlp", lp.value);
    } else if (box == "Textlp" || box == "Textjieju") {
      // A new Lp updates a only after an a exists, but a new pitch always updates it. Typing
      // Textjieju after Texta is what first fills Textshia.
      if (box == "Textlp" && Text("Textshia").empty()) return;
      const auto a = ActualCentreDistance(Text("Textjieju"), Text("Textlp"), Text("Textz1"), Text("Textz2"));
      if (a.ok()) Set("Textshia", a.value);
    } else if (box == "Textf1") {
      const auto fq = ShaftLoad(Text("Textka"), Text("Textf1"));
      if (fq.ok()) Set("Textfq", fq.value);
    } else if (box == "Textjiao") {
      // Only the tabulated angle texts write Textkf; any other text leaves it unchanged.
      if (const auto kf = SagFactorText(Text("Textjiao"))) Set("Textkf", *kf);
    }
  }

  numtext::NumberLocale locale_;
  std::map<std::string, std::string> text_;
  std::map<std::string, bool> readOnly_;
  std::map<std::string, std::string> labels_;
  // This band stays until an estimate in Textv parses.
  SpeedBand band_ = kInitialAssumedBand;
  bool z1Unlocked_ = false;
  bool kaUnlocked_ = false;
  bool stepNine_ = false;
  // -1 means no load kind is selected; lubrication_ uses the same value.
  int loadKind_ = -1;
  int lubrication_ = -1;
  // The focus starts on Textp, the first box typed, so typing it causes no focus move.
  std::string focus_ = "Textp";
};

// ---------------------------------------------------- the parameter file --

std::optional<std::string> ParameterFile(const std::map<std::string, std::string>& t, std::string_view method) {
  // Fields are filled from box texts: a comes from Textshia and p from Textjieju, and the method
  // is the lubrication label text.
  MainParameterFields f;
  f.P = t.at("Textp");
  f.n1 = t.at("Textn1");
  f.n2 = t.at("Textn2");
  f.zp = t.at("Textzp");
  f.z1 = t.at("Textz1");
  f.z2 = t.at("Textz2");
  f.i = t.at("Texti");
  f.a = t.at("Textshia");
  f.Lp = t.at("Textlp");
  f.p = t.at("Textjieju");
  f.F1 = t.at("Textf1");
  f.Fq = t.at("Textfq");
  const auto lines = MainParameterLines(f, method);
  // A failure of MainParameterLines gives nothing; both callers then report it as
  // speed_out_of_range.
  if (!lines.ok()) return std::nullopt;
  return MainParameterFileImage(lines.value);
}

// The message recorded when ParameterFile gives nothing.
constexpr const char* kSpeedOutOfRange = "链速超出数值范围，无法写入参数文件。";

// ------------------------------------------------------------------ form --

// What a user does, step by step down the sheet.
struct Action {
  // Type enters a text, Click selects an option only when its flag is true, and Press always
  // presses the button.
  enum class Kind { Type, Click, Press } kind;
  const char* name;
};
// The replay order. Each button is pressed right after the boxes it reads, such as Command2 after
// Textjieju. When options are clicked in turn, the last one whose flag is true is the one
// selected.
constexpr Action kSteps[] = {
    {Action::Kind::Type, "Textp"},      {Action::Kind::Type, "Textzp"},    {Action::Kind::Type, "Textn1"},
    {Action::Kind::Type, "Textn2"},     {Action::Kind::Type, "Texti"},     {Action::Kind::Type, "Textv"},
    {Action::Kind::Type, "Textz1"},     {Action::Kind::Type, "Texta"},     {Action::Kind::Click, "Option1"},
    {Action::Kind::Click, "Option2"},   {Action::Kind::Click, "Option3"},  {Action::Kind::Type, "Textka"},
    {Action::Kind::Type, "Textkz"},     {Action::Kind::Type, "Textkm"},    {Action::Kind::Press, "Command1"},
    {Action::Kind::Type, "Textjieju"},  {Action::Kind::Press, "Command2"}, {Action::Kind::Press, "Command3"},
    {Action::Kind::Click, "Option4"},   {Action::Kind::Click, "Option5"},  {Action::Kind::Click, "Option6"},
    {Action::Kind::Click, "Option7"},   {Action::Kind::Type, "TextQ"},     {Action::Kind::Type, "Textqq"},
    {Action::Kind::Type, "Textjiao"},   {Action::Kind::Type, "Texts"},     {Action::Kind::Press, "Command4"},
};

// Boxes, then labels, then options, the order that OutputColumns lists for form mode.
void AddSheet(OrderedJson& out, const Sheet& sheet) {
  for (const char* box : kBoxes) out[box] = sheet.Text(box);
  for (const char* label : kLabels) out[label] = sheet.Label(label);
  for (int k = 0; k < 7; ++k) out[kOptions[static_cast<std::size_t>(k)]] = sheet.Option(k);
}

std::map<std::string, std::string> Texts(const Sheet& sheet) {
  std::map<std::string, std::string> t;
  for (const char* box : kBoxes) t[box] = sheet.Text(box);
  return t;
}

// Every entry is read before any replay, so a malformed input fails the case before the sheet is
// touched.
CaseResult EnterForm(const Json& input, const Settings& settings) {
  CaseReader in(input);
  std::map<std::string, std::string> typed;
  std::map<std::string, bool> clicked;
  for (const Action& a : kSteps) {
    if (a.kind == Action::Kind::Type) {
      if (auto text = in.Entry(a.name)) typed[a.name] = *text;
    } else if (a.kind == Action::Kind::Click) {
      if (auto flag = in.Flag(a.name)) clicked[a.name] = *flag;
    }
  }
  if (auto trouble = in.Problem()) return designcalc::Failure(trouble->code, trouble->message);

  Sheet sheet(settings.locale);
  designcalc::FormLog log;
  for (const Action& a : kSteps) {
    switch (a.kind) {
      case Action::Kind::Type:
        // A refused entry is logged by box name; the box keeps whatever TypeOver left in it.
        if (typed.contains(a.name) && !sheet.Type(a.name, typed[a.name])) log.Refused(a.name);
        break;
      case Action::Kind::Click:
        // A false flag means no click at all.
        if (clicked.contains(a.name) && clicked[a.name]) sheet.Click(a.name);
        break;
      // Buttons are pressed on every replay, even when none of their inputs were given.
      case Action::Kind::Press: sheet.Click(a.name); break;
    }
  }
  // A click selects an option but cannot clear one.
  for (const auto& [name, flag] : clicked) {
    // Every name in clicked comes from a Click step, and all of those are in kOptions, so k is 0
    // to 6.
    const auto k = std::find(kOptions.begin(), kOptions.end(), name) - kOptions.begin();
    if (sheet.Option(static_cast<int>(k)) != flag) log.Refused(name);
  }

  CaseResult result;
  AddSheet(result.output, sheet);
  log.AddTo(result.output);
  if (settings.document != designcalc::Document::None) {
    // The lubrication label serves as the method text of the file.
    if (auto file = ParameterFile(Texts(sheet), sheet.Label("Label42"))) {
      result.document = *file;
    } else {
      designcalc::MarkFailed(result, "speed_out_of_range", kSpeedOutOfRange);
    }
  }
  return result;
}

// ------------------------------------------------------ named quantities --

const std::vector<std::string_view> kLoadKinds = {"smooth", "moderate", "heavy"};
// The choice index is cast straight to LoadKind or LubricationMethod, so these lists follow the
// order of those enums.
const std::vector<std::string_view> kMethods = {"I", "II", "III", "IV"};

// Text for the error message built in fail; any fault other than the two named gets the general
// text.
std::string_view FaultText(numtext::Fault fault) {
  switch (fault) {
    case numtext::Fault::DivideByZero: return "除数为零";
    case numtext::Fault::Overflow: return "数值溢出";
    default: return "无效运算";
  }
}

// Machine codes that go with FaultText.
std::string_view FaultCode(numtext::Fault fault) {
  switch (fault) {
    case numtext::Fault::DivideByZero: return "divide_by_zero";
    case numtext::Fault::Overflow: return "overflow";
    default: return "invalid_operation";
  }
}

// The steps of the calculation, each run once the quantities it reads are
// given (or computed by an earlier step), in the order of the sheet.
CaseResult ComputeQuantities(const Json& input, const Settings& settings) {
  CaseReader in(input);
  std::map<std::string, std::string> t;
  std::map<std::string, bool> given;
  // Each input key is mapped to its box, so every step works on the same texts the sheet would
  // hold.
  const std::pair<const char*, const char*> numbers[] = {
      {"P", "Textp"},   {"n1", "Textn1"}, {"zp", "Textzp"}, {"n2", "Textn2"},  {"i", "Texti"},
      {"ve", "Textv"},  {"z1", "Textz1"}, {"A", "Texta"},   {"ka", "Textka"},  {"Kz", "Textkz"},
      {"Km", "Textkm"}, {"p", "Textjieju"}, {"Q", "TextQ"}, {"q", "Textqq"},   {"theta", "Textjiao"},
      {"s", "Texts"}};
  for (const char* box : kBoxes) t[box];
  for (const auto& [key, box] : numbers) {
    // Presence is kept apart from the text, because the steps are gated on given and not on the
    // text.
    given[box] = in.Has(key);
    t[box] = in.NumberText(key);
  }
  // -1 when absent, which leaves the matching label empty.
  const int load = in.Choice("load", kLoadKinds, -1);
  const int method = in.Choice("lubrication", kMethods, -1);
  if (auto trouble = in.Problem()) return designcalc::Failure(trouble->code, trouble->message);

  CaseResult result;
  OrderedJson& out = result.output;
  OrderedJson texts = OrderedJson::object();
  // A box counts when it was given or was set by an earlier step, which marks it given.
  auto has = [&](std::initializer_list<const char*> boxes) {
    return std::all_of(boxes.begin(), boxes.end(), [&](const char* b) { return given[b]; });
  };
  // A step that failed ends the case with its error.
  bool failed = false;
  // Only the first fault is recorded, with the result key it stopped. Later steps still run, but
  // their faults are ignored.
  auto fail = [&](const char* key, const char* what, numtext::Fault fault) {
    if (failed) return;
    failed = true;
    designcalc::MarkFailed(result, FaultCode(fault), "无法计算" + std::string(what) + "：" + std::string(FaultText(fault)));
    out["error"]["key"] = key;
  };
  auto number = [&](const char* key, const OrderedJson& value) { out[key] = value; };

  // Step two: the speed band of the estimate, and the ratio completed.
  SpeedBand band = kInitialAssumedBand;
  std::string speedAdvice(kInitialSpeedAdvice), toothAdvice(ToothAdviceText(band));
  // Without ve, the initial band and its advice stay in place.
  if (given["Textv"]) {
    const auto advice = SpeedBandOf(t["Textv"]);
    band = advice.value.band;
    speedAdvice = advice.value.speedAdvice;
    toothAdvice = advice.value.toothAdvice;
  }
  // The ratio is completed whatever was given; nothing to fill leaves all three as they are.
  const auto fill = CompleteRatio(t["Textn1"], t["Textn2"], t["Texti"]);
  // The ratio results start as the given numbers, and each absent one is nulled. A completed field
  // then gets its full-precision value rather than its text.
  OrderedJson ratio[3] = {in.Number("n1").value_or(0), in.Number("n2").value_or(0), in.Number("i").value_or(0)};
  for (int k = 0; k < 3; ++k)
    if (!given[k == 0 ? "Textn1" : k == 1 ? "Textn2" : "Texti"]) ratio[k] = nullptr;
  if (!fill.ok()) {
    fail("i", "传动比i", fill.fault);
  } else if (fill.value) {
    const int k = fill.value->field == RatioField::N1 ? 0 : fill.value->field == RatioField::N2 ? 1 : 2;
    const char* box = k == 0 ? "Textn1" : k == 1 ? "Textn2" : "Texti";
    t[box] = fill.value->text;
    // Marking the filled field as given lets later steps such as z2 use it.
    given[box] = true;
    ratio[k] = designcalc::DoubleNumber(fill.value->value);
  }
  number("n1", ratio[0]);
  number("n2", ratio[1]);
  number("i", ratio[2]);

  // z2, the link count, the design power, the centre distance.
  OrderedJson z2, lp, pc, a, v, f1, fq, kf, safety;
  bool speedMatches = false, satisfied = false;
  std::string speedMessage, verdict;
  if (has({"Textz1", "Texti"})) {
    const auto r = DrivenTeeth(t["Texti"], t["Textz1"]);
    if (!r.ok()) fail("z2", "从动轮齿数z2", r.fault);
    // z2 is reported as an integer parsed from the text that DrivenTeeth wrote.
    if (r.ok()) t["Textz2"] = r.value, given["Textz2"] = true, z2 = std::stoi(r.value);
  }
  // Unlike the sheet, this step does not wait for a shown centre distance; it needs only a
  // non-zero A.
  if (has({"Textz2", "Texta"}) && HasCentreDistance(t["Texta"])) {
    const auto r = LinkCount(t["Textz1"], t["Textz2"], t["Texta"]);
    if (!r.ok()) fail("Lp", "链节数Lp", r.fault);
    if (r.ok()) t["Textlp"] = r.value, given["Textlp"] = true, lp = std::stod(r.value);
  }
  if (has({"Textka", "Textp", "Textkm", "Textkz"})) {
    const auto r = DesignPowerValue(t["Textka"], t["Textp"], t["Textkm"], t["Textkz"]);
    if (!r.ok()) fail("Pc", "计算功率Pc", r.fault);
    // The box text comes from a second DesignPower call, while the result keeps the full-precision
    // number.
    if (r.ok()) t["Textpc"] = DesignPower(t["Textka"], t["Textp"], t["Textkm"], t["Textkz"]).value, pc = r.value;
  }
  if (has({"Textjieju", "Textlp"})) {
    const auto r = ActualCentreDistance(t["Textjieju"], t["Textlp"], t["Textz1"], t["Textz2"]);
    if (!r.ok()) fail("a", "实际中心距", r.fault);
    if (r.ok()) t["Textshia"] = r.value, given["Textshia"] = true, a = std::stod(r.value);
  }
  // Step six: the chain speed against the band assumed from the estimate.
  if (has({"Textn1", "Textz1", "Textjieju"})) {
    const auto r = CheckChainSpeed(band, t["Textn1"], t["Textz1"], t["Textjieju"], settings.locale);
    if (!r.ok()) fail("v", "链速", r.fault);
    if (r.ok()) v = designcalc::SingleNumber(r.value.speed), speedMatches = r.value.matches, speedMessage = r.value.message;
  }
  // Step seven: tension and shaft load (from the tension as its box shows it).
  if (has({"Textp", "Textn1", "Textz1", "Textjieju"})) {
    const auto r = WorkingTensionValue(t["Textp"], t["Textn1"], t["Textz1"], t["Textjieju"]);
    if (!r.ok()) fail("F1", "工作拉力F1", r.fault);
    if (r.ok()) {
      // The rounded box text is what ShaftLoad below reads, so Fq's text follows F1 as shown.
      t["Textf1"] = WorkingTension(t["Textp"], t["Textn1"], t["Textz1"], t["Textjieju"]).value;
      given["Textf1"] = true;
      f1 = r.value;
    }
  }
  if (has({"Textf1", "Textka"})) {
    const auto r = ShaftLoadValue(t["Textka"], t["Textf1"]);
    if (!r.ok()) fail("Fq", "轴上载荷Fq", r.fault);
    if (r.ok()) t["Textfq"] = ShaftLoad(t["Textka"], t["Textf1"]).value, fq = r.value;
  }
  // Step nine: the sag factor of a tabulated angle, the static safety.
  if (given["Textjiao"]) {
    // An angle outside the table leaves Kf not given, which skips the static safety step.
    if (const auto r = SagFactorText(t["Textjiao"])) t["Textkf"] = *r, given["Textkf"] = true, kf = std::stod(*r);
  }
  // All eleven inputs must be present. Unlike the sheet, no gate from the estimate applies here.
  if (has({"Textn1", "Textz1", "Textjieju", "TextQ", "Textka", "Textp", "Textkf", "Textqq", "Textshia", "Textzp",
           "Texts"})) {
    const auto r = StaticSafety(t["Textn1"], t["Textz1"], t["Textjieju"], t["TextQ"], t["Textka"], t["Textp"],
                                t["Textkf"], t["Textqq"], t["Textshia"], t["Textzp"], t["Texts"]);
    if (!r.ok()) fail("S", "静强度安全系数", r.fault);
    if (r.ok()) safety = designcalc::SingleNumber(r.value.safety), satisfied = r.value.satisfied, verdict = r.value.verdict;
  }
  // Any fault drops every result already written, the ratio included, leaving only the error, and
  // no document is built.
  if (failed) {
    const OrderedJson error = out["error"];
    out = OrderedJson::object();
    out["error"] = error;
    return result;
  }

  number("z2", z2);
  number("Lp", lp);
  number("Pc", pc);
  number("a", a);
  number("v", v);
  // speed_matches is null when v was not computed; static_satisfied follows S the same way.
  out["speed_matches"] = v.is_null() ? OrderedJson() : OrderedJson(speedMatches);
  number("F1", f1);
  number("Fq", fq);
  number("Kf", kf);
  number("S", safety);
  out["static_satisfied"] = safety.is_null() ? OrderedJson() : OrderedJson(satisfied);
  for (const char* box : {"Textn1", "Textn2", "Texti", "Textz2", "Textlp", "Textpc", "Textshia", "Textf1", "Textfq",
                          "Textkf"})
    out[box] = t[box];
  out["Label5"] = speedAdvice;
  out["Label6"] = toothAdvice;
  // Label14 is empty when no load kind was chosen.
  out["Label14"] = load >= 0 ? std::string(ServiceFactorRange(static_cast<LoadKind>(load))) : std::string();
  out["Label22"] = speedMessage;
  out["Label35"] = verdict;
  const std::string methodText =
      method >= 0 ? std::string(LubricationText(static_cast<LubricationMethod>(method))) : std::string();
  out["Label42"] = methodText;

  if (settings.document != designcalc::Document::None) {
    if (auto file = ParameterFile(t, methodText)) {
      result.document = *file;
    } else {
      designcalc::MarkFailed(result, "speed_out_of_range", kSpeedOutOfRange);
    }
  }
  return result;
}

// ------------------------------------------------------------ description --

class Chain : public designcalc::Calculation {
 public:
  std::string_view Name() const override { return "corvane"; }
  std::string_view Summary() const override { return "roller chain drive design in nine steps"; }
  std::string_view DocumentName() const override { return "the parameter file (cs.txt)"; }

  // The lists here feed OutputColumns for the quantities mode, so adding a result adds a column.
  designcalc::Description Describe() const override {
    designcalc::Description d;
    d.note =
        "Each step is computed once every quantity it reads is given or computed by an earlier step;\n"
        "the sheet's locks (z1 before an estimate, ka before a load kind, step nine only for an\n"
        "estimate below 3 m/s) hold for forms only.";
    d.inputs = {
        {"P", "kW", "", "", "transmitted power (step 1)"},
        {"n1", "r/min", "", "", "speed of the driving sprocket (step 1; completed from n2 and i)"},
        {"zp", "", "", "", "number of chain strands (step 1)"},
        {"n2", "r/min", "", "", "speed of the driven sprocket (step 1; completed from n1 and i)"},
        {"i", "", "", "", "transmission ratio n1/n2 (step 2; completed from n1 and n2)"},
        {"ve", "m/s", "", "", "estimated chain speed: its band is the one the speed check expects "
                              "(3 to 8 m/s assumed when not given)"},
        {"z1", "", "", "", "teeth of the driving sprocket (step 2)"},
        {"A", "pitches", "", "not 0", "initial centre distance, 30 to 50 pitches advised (step 3)"},
        {"load", "", "", "smooth, moderate, heavy", "kind of load: shows the advised range of ka"},
        {"ka", "", "", "", "service factor (step 4)"},
        {"Kz", "", "", "", "small-sprocket tooth factor, table 1 (step 4)"},
        {"Km", "", "", "", "multi-strand factor, table 2 (step 4)"},
        {"p", "mm", "", "", "chain pitch, table 4 (step 5)"},
        {"lubrication", "", "", "I, II, III, IV", "lubrication method, table 5 (step 8)"},
        {"Q", "N", "", "", "ultimate tensile load of one strand, table 4 (step 9)"},
        {"q", "kg/m", "", "", "chain mass per metre, table 4 (step 9)"},
        {"theta", "degree", "", "0, 20, 40, 60, 80, 90", "inclination of the line of centres (step 9)"},
        {"s", "", "", "", "required static safety factor, 4 to 8 advised (step 9)"},
    };
    d.results = {
        {"n1", "r/min", "", "", "speed of the driving sprocket, given or completed"},
        {"n2", "r/min", "", "", "speed of the driven sprocket, given or completed"},
        {"i", "", "", "", "transmission ratio, given or completed"},
        {"z2", "", "", "", "teeth of the driven sprocket, from i and z1"},
        {"Lp", "", "", "", "number of links, from z1, z2 and A"},
        {"Pc", "kW", "", "", "design power, from ka, P, Km and Kz"},
        {"a", "mm", "", "", "actual centre distance, from p, Lp, z1 and z2"},
        {"v", "m/s", "", "", "chain speed, single precision, from n1, z1 and p"},
        {"speed_matches", "", "", "", "whether v lies in the band of the estimate ve"},
        {"F1", "N", "", "", "working tension, from P, n1, z1 and p"},
        {"Fq", "N", "", "", "load on the shafts, from ka and F1"},
        {"Kf", "", "", "", "sag factor of the angle theta"},
        {"S", "", "", "", "static safety factor, single precision (not shown by the window)"},
        {"static_satisfied", "", "", "", "whether s is at most S"},
    };
    for (const char* box : {"Textn1", "Textn2", "Texti", "Textz2", "Textlp", "Textpc", "Textshia", "Textf1",
                            "Textfq", "Textkf"})
      d.results.push_back({box, "", "", "", "text of the box"});
    for (const char* label : kLabels) d.results.push_back({label, "", "", "", "advice, message or verdict"});
    // Form inputs are taken from kSteps, so they are described in replay order, and each typed box
    // is described by the key rule that applies to it.
    for (const Action& a : kSteps) {
      if (a.kind == Action::Kind::Type)
        d.formInputs.push_back({a.name, "", "", Among(kNumeric, a.name) ? "digits and one point" : "text",
                                Among(kStepNine, a.name) ? "typed only once step nine is open" : ""});
      if (a.kind == Action::Kind::Click) d.formInputs.push_back({a.name, "", "false", "true, false", "clicked when true"});
      if (a.kind == Action::Kind::Press) d.formInputs.push_back({a.name, "", "", "", "pressed at this point"});
    }
    for (const char* box : kComputed) d.formShown.push_back({box, "", "", "", "computed box"});
    for (const char* label : kLabels) d.formShown.push_back({label, "", "", "", "advice, message or verdict"});
    return d;
  }

  designcalc::Columns OutputColumns(designcalc::Mode mode) const override {
    designcalc::Columns columns;
    // The form columns follow AddSheet, followed by the columns for the log's messages and refused
    // names.
    if (mode == designcalc::Mode::Form) {
      for (const char* box : kBoxes) columns.push_back(box);
      for (const char* label : kLabels) columns.push_back(label);
      for (const char* option : kOptions) columns.push_back(option);
      columns.insert(columns.end(), {"messages", "refused"});
    } else {
      // n1, n2 and i appear among both inputs and results, and the check keeps only one column for
      // each.
      for (const auto& k : Describe().inputs) columns.push_back(k.key);
      for (const auto& k : Describe().results)
        if (std::find(columns.begin(), columns.end(), k.key) == columns.end()) columns.push_back(k.key);
    }
    // error comes last in both modes.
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

const designcalc::Calculation& ChainCalculation() {
  // A function-local static is built on the first call and shared by every later call.
  static const Chain calculation;
  return calculation;
}

}  // namespace corvane
