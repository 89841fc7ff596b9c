/*
 * Carries out the sheet's reactions with the chain drive core. MoveFocus, Key and Click change
 * texts through UserEdit or ProgramWrite, and each of those runs React to fill the boxes that
 * follow from the changed one. Every action then ends in Review, which clears results the present
 * inputs no longer give. Struck-out state is not stored: StruckOut and Current recompute it from
 * the texts on each call. Because ProgramWrite calls React, one write cascades, for example z1
 * writes z2 and Lp, and Lp writes a.
 */
#include "sheet_model.h"

#include <algorithm>
#include <stdexcept>

#include "corvane/key_filter.h"

namespace corvane::model {

namespace {

// Because name is a std::string, name == n compares contents rather than pointers, so any literal
// spelling the same name matches.
template <std::size_t N>
bool Among(const std::array<const char*, N>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

// A result that is there and that its computation gives for the texts now.
bool Gives(const std::string& shown, const Outcome<std::string>& now) {
  // An empty shown text never counts as given, even when the computation also yields an empty
  // text.
  return !shown.empty() && now.ok() && now.value == shown;
}

}  // namespace

// Note the mapping: the file's a comes from the actual centre distance box "Textshia", not
// "Texta", and p comes from "Textjieju".
MainParameterFields ParameterFields(const std::function<std::string(const char* box)>& shown) {
  MainParameterFields f;
  f.P = shown("Textp");
  f.n1 = shown("Textn1");
  f.n2 = shown("Textn2");
  f.zp = shown("Textzp");
  f.z1 = shown("Textz1");
  f.z2 = shown("Textz2");
  f.i = shown("Texti");
  f.a = shown("Textshia");
  f.Lp = shown("Textlp");
  f.p = shown("Textjieju");
  f.F1 = shown("Textf1");
  f.Fq = shown("Textfq");
  return f;
}

bool IsResultBox(const std::string& name) { return Among(kResultBoxes, name); }
bool IsNumericBox(const std::string& name) { return Among(kNumericBoxes, name); }
// The list holds a button and a label beside the boxes, so Enabled shuts every control of the
// frame, not only its boxes.
bool InStepNine(const std::string& name) {
  static constexpr std::array<const char*, 7> kStepNine = {"TextQ",  "Textqq",   "Textjiao", "Textkf",
                                                           "Texts", "Command4", "Label35"};
  return Among(kStepNine, name);
}

// texts_ and labels_ get an entry for every name up front, so the at() lookups in Text, Label and
// T throw only for names outside the sheet.
Sheet::Sheet(numtext::NumberLocale locale) : locale_(std::move(locale)) {
  for (const char* box : kBoxes) texts_[box] = "";
  for (const char* box : kNumericBoxes) readOnly_[box] = false;
  readOnly_["Textz1"] = true;  // locked until the speed estimate is typed
  readOnly_["Textka"] = true;  // locked until a load kind is chosen
  labels_["Label5"] = std::string(kInitialSpeedAdvice);
  labels_["Label6"] = std::string(ToothAdviceText(kInitialAssumedBand));
  // These labels start empty, and their emptiness is what Review and StruckOut test to tell
  // whether a result is on show.
  for (const char* label : {"Label14", "Label22", "Label35", "Label42"}) labels_[label] = "";
}

// ------------------------------------------------------------ the screen --

const std::string& Sheet::Text(const std::string& name) const { return texts_.at(name); }
const std::string& Sheet::Label(const std::string& name) const { return labels_.at(name); }

// Result boxes are read only whatever else holds, numeric boxes report the key rule's last state,
// and any other box is writable.
bool Sheet::ReadOnly(const std::string& name) const {
  if (IsResultBox(name)) return true;
  if (IsNumericBox(name)) return readOnly_.at(name);
  return false;  // Textzp and Textjiao take any text
}

// While step nine is shut, its seven controls are disabled; every other control is always enabled.
bool Sheet::Enabled(const std::string& name) const { return stepNine_ || !InStepNine(name); }

// Each kept result is recomputed from the present inputs and compared with its shown text. The
// checks chain, so Lp is current only if z2 is, and a only if Lp is. A change to Texti that makes
// z2 stale therefore makes Lp and a stale too, even if their own formulas still match.
bool Sheet::Current(const std::string& box) const {
  const std::string& z1 = T("Textz1");
  if (box == "Textz2") return Gives(T("Textz2"), DrivenTeeth(T("Texti"), z1));
  if (box == "Textlp") {
    return Current("Textz2") && Gives(T("Textlp"), LinkCount(z1, T("Textz2"), T("Texta")));
  }
  if (box == "Textshia") {
    return Current("Textlp") &&
           Gives(T("Textshia"), ActualCentreDistance(T("Textjieju"), T("Textlp"), z1, T("Textz2")));
  }
  if (box == "Textkf") {
    const auto kf = SagFactorText(T("Textjiao"));
    return !T("Textkf").empty() && kf && *kf == T("Textkf");
  }
  // Callers must pass one of the four kept boxes; Label35 is handled in StruckOut before Current
  // is reached.
  throw std::logic_error("not a kept result: " + box);
}

// A shown verdict is struck out once a or Kf is not current. A kept box is struck out when it is
// non-empty and not current, and any other name never is.
bool Sheet::StruckOut(const std::string& name) const {
  if (name == "Label35") {
    return !labels_.at("Label35").empty() && !(Current("Textshia") && Current("Textkf"));
  }
  if (!Among(kKeptResults, name)) return false;
  return !texts_.at(name).empty() && !Current(name);
}

// Struck-out boxes contribute empty text, so the file keeps only their label and unit. The
// lubrication line comes from Label42, and any fault from MainParameterLines, such as Overflow,
// passes through.
Outcome<std::string> Sheet::ParameterFile() const {
  const auto lines = MainParameterLines(
      ParameterFields([&](const char* box) { return StruckOut(box) ? std::string() : T(box); }),
      labels_.at("Label42"));
  if (!lines.ok()) return Outcome<std::string>::Fail(lines.fault);
  return {MainParameterFileImage(lines.value)};
}

// ----------------------------------------------------------- the actions --

void Sheet::MoveFocus(const std::string& control) {
  // Moving to the control that already has the focus does nothing, so Review is not run again.
  if (control == focus_) return;
  const std::string left = focus_;
  focus_ = control;
  // Leaving the speed check opens or shuts step nine by the estimate.
  if (left == "Command2") {
    // stepNine_ is recomputed whatever control receives the focus, including a move the program
    // makes from PressButton.
    stepNine_ = StaticCheckOpens(T("Textv"));
  }
  // Entering the speed box fills the missing one of n1, n2 and i before Review checks everything.
  if (control == "Textv") CompleteRatio();
  Review();
}

// Only the focus is recorded; neither React nor Review runs.
void Sheet::WindowActivated(const std::string& focus) { focus_ = focus; }

// The core fills at most one of n1, n2 and i. The box it filled is remembered in ratioFill_ so
// Review can clear it later, and a fault or nothing to fill leaves every box as it was.
void Sheet::CompleteRatio() {
  const auto fill = corvane::CompleteRatio(T("Textn1"), T("Textn2"), T("Texti"));
  if (!fill.ok() || !fill.value) return;
  const char* box = fill.value->field == RatioField::N1   ? "Textn1"
                    : fill.value->field == RatioField::N2 ? "Textn2"
                                                          : "Texti";
  ratioFill_ = box;
  ProgramWrite(box, fill.value->text);
}

// Ignored when the focus is not a text box. For a numeric box the key rule judges the text before
// the key: with "1.5" in Textn1, a '.' makes the box read only and the edit is dropped, and a
// later backspace (8) makes it editable again.
void Sheet::Key(std::optional<char32_t> character, const std::string& edited) {
  if (!texts_.count(focus_)) return;  // a button, an option or the list: no text to edit
  const std::string box = focus_;
  if (IsNumericBox(box) && character) {
    // Textz1 and Textka keep their initial lock until React on Textv or a load-kind click unlocks
    // them, and the key rule cannot undo it.
    const bool locked = (box == "Textz1" && !z1Unlocked_) || (box == "Textka" && !kaUnlocked_);
    if (!locked) readOnly_[box] = FilterNumericKey(texts_[box], *character) == KeyEntry::ReadOnly;
  }
  // The read-only state is set first, so the very key that makes a box read only is itself
  // refused.
  if (ReadOnly(box) || edited == texts_[box]) return;
  UserEdit(box, edited);
  Review();
}

// A disabled control returns false without moving the focus. Otherwise the focus moves first, so
// leaving Command2 can shut step nine under a step-nine control; the click then does nothing more
// but still returns true.
bool Sheet::Click(const std::string& control) {
  if (!Enabled(control)) return false;
  MoveFocus(control);
  if (!Enabled(control)) return true;  // leaving 验算V shut the step under the mouse
  if (control == "Option1" || control == "Option2" || control == "Option3") {
    // The kind comes from the option's last digit, so "Option1" to "Option3" give 0 to 2. Likewise
    // "Option4" to "Option7" below give 0 to 3.
    const auto kind = static_cast<LoadKind>(control.back() - '1');
    labels_["Label14"] = std::string(ServiceFactorRange(kind));
    loadKind_ = control;
    // Unlocked only on the first choice; after that Textka's read-only state belongs to the key
    // rule.
    if (!kaUnlocked_) readOnly_["Textka"] = false;
    kaUnlocked_ = true;
  } else if (control == "Option4" || control == "Option5" || control == "Option6" ||
             control == "Option7") {
    const auto method = static_cast<LubricationMethod>(control.back() - '4');
    labels_["Label42"] = std::string(LubricationText(method));
    lubrication_ = control;
  } else if (control.rfind("Command", 0) == 0) {
    PressButton(control);
  }
  Review();
  return true;
}

// A computation that fails leaves boxes and labels unchanged. Command6 has no branch here and does
// nothing.
void Sheet::PressButton(const std::string& button) {
  if (button == "Command1") {
    const auto pc = DesignPower(T("Textka"), T("Textp"), T("Textkm"), T("Textkz"));
    if (pc.ok()) ProgramWrite("Textpc", pc.value);
  } else if (button == "Command2") {
    const auto check = CheckChainSpeed(band_, T("Textn1"), T("Textz1"), T("Textjieju"), locale_);
    if (!check.ok()) return;
    labels_["Label22"] = check.value.message;
    // Click has already moved the focus onto Command2, so this move leaves Command2 and recomputes
    // stepNine_. It also completes the ratio and runs a nested Review.
    if (!check.value.matches) MoveFocus("Textv");
  } else if (button == "Command3") {
    const auto f1 = WorkingTension(T("Textp"), T("Textn1"), T("Textz1"), T("Textjieju"));
    if (f1.ok()) ProgramWrite("Textf1", f1.value);
  } else if (button == "Command4") {
    const auto verdict = StaticSafety(T("Textn1"), T("Textz1"), T("Textjieju"), T("TextQ"),
                                      T("Textka"), T("Textp"), T("Textkf"), T("Textqq"),
                                      T("Textshia"), T("Textzp"), T("Texts"));
    if (!verdict.ok()) return;
    labels_["Label35"] = verdict.value.verdict;
    if (!verdict.value.satisfied) MoveFocus("Textzp");
  }
  // Command6 (the save) is the test's: the dialogs answer there.
}

// entry must be 0 to 4. A table stays marked shown until HoverClearCharts clears them all.
void Sheet::ChooseTable(int entry) {
  listIndex_ = entry;
  shown_[static_cast<std::size_t>(entry)] = true;
}

void Sheet::HoverClearCharts() {
  shown_ = {};
  listIndex_ = -1;
}

// ----------------------------------------------------- changes and chains --

void Sheet::UserEdit(const std::string& box, const std::string& text) {
  // Once typed over, the box is no longer cleared by Review's ratio check.
  if (ratioFill_ == box) ratioFill_.reset();  // typed over: the user's own value now
  texts_[box] = text;
  React(box);
}

void Sheet::ProgramWrite(const std::string& box, const std::string& text) {
  // A program write raises the box's change reaction, whether or not the
  // text differs from the one it replaces.
  texts_[box] = text;
  React(box);
}

// Textv sets the band and advice labels and unlocks z1 once. z1 writes z2, and writes Lp only when
// a is already shown. Texta writes Lp only when HasCentreDistance holds. A change of Lp recomputes
// a only when a is already shown, while a change of pitch always does. An empty F1 empties Fq, and
// Textjiao writes Kf when SagFactorText gives one.
void Sheet::React(const std::string& box) {
  if (box == "Textv") {
    const BandAdvice advice = AssumedSpeedBand(T("Textv"));
    band_ = advice.band;
    labels_["Label5"] = std::string(advice.speedAdvice);
    labels_["Label6"] = std::string(advice.toothAdvice);
    if (!z1Unlocked_) readOnly_["Textz1"] = false;
    z1Unlocked_ = true;
  } else if (box == "Textz1") {
    const auto z2 = DrivenTeeth(T("Texti"), T("Textz1"));
    if (!z2.ok()) return;
    ProgramWrite("Textz2", z2.value);
    if (T("Textshia").empty()) return;
    const auto lp = LinkCount(T("Textz1"), T("Textz2"), T("Texta"));
    if (lp.ok()) ProgramWrite("Textlp", lp.value);
  } else if (box == "Texta") {
    if (!HasCentreDistance(T("Texta"))) return;
    const auto lp = LinkCount(T("Textz1"), T("Textz2"), T("Texta"));
    if (lp.ok()) ProgramWrite("Textlp", lp.value);
  } else if (box == "Textlp" || box == "Textjieju") {
    if (box == "Textlp" && T("Textshia").empty()) return;
    const auto a = ActualCentreDistance(T("Textjieju"), T("Textlp"), T("Textz1"), T("Textz2"));
    if (a.ok()) ProgramWrite("Textshia", a.value);
  } else if (box == "Textf1") {
    if (T("Textf1").empty()) {
      ProgramWrite("Textfq", "");
      return;
    }
    const auto fq = ShaftLoad(T("Textka"), T("Textf1"));
    if (fq.ok()) ProgramWrite("Textfq", fq.value);
  } else if (box == "Textjiao") {
    if (const auto kf = SagFactorText(T("Textjiao"))) ProgramWrite("Textkf", *kf);
  }
}

// The loop repeats until a pass clears nothing, because one clear can make another box stale
// through ProgramWrite and React. Cleared labels do not set cleared, since labels feed no
// computation here. The kept results z2, Lp, a and Kf are never cleared, only struck out.
void Sheet::Review() {
  bool cleared = true;
  while (cleared) {
    cleared = false;
    const auto clear = [&](const char* box) {
      ProgramWrite(box, "");
      cleared = true;
    };
    // The fill is recomputed with its own box blanked. If n2 was filled from n1 and i and the user
    // then changes i, the new n2 differs from the shown one, so the fill is dropped and n2 is
    // emptied.
    if (ratioFill_) {
      const std::string box = *ratioFill_;
      const auto fill = corvane::CompleteRatio(box == "Textn1" ? "" : T("Textn1"),
                                               box == "Textn2" ? "" : T("Textn2"),
                                               box == "Texti" ? "" : T("Texti"));
      const bool holds = fill.ok() && fill.value && fill.value->text == texts_[box];
      if (!holds) {
        ratioFill_.reset();
        // The string is mapped back to a literal because clear takes a const char*.
        clear(box == "Textn1" ? "Textn1" : box == "Textn2" ? "Textn2" : "Texti");
      }
    }
    // Only a non-empty box is cleared, and only when its computation no longer gives its text.
    const auto clearUnless = [&](const char* box, const Outcome<std::string>& now) {
      if (!T(box).empty() && !Gives(T(box), now)) clear(box);
    };
    clearUnless("Textpc", DesignPower(T("Textka"), T("Textp"), T("Textkm"), T("Textkz")));
    const auto check = CheckChainSpeed(band_, T("Textn1"), T("Textz1"), T("Textjieju"), locale_);
    // locale_ is passed as in PressButton, so a message still valid formats identically and
    // survives.
    if (!labels_["Label22"].empty() && !(check.ok() && check.value.message == labels_["Label22"])) {
      labels_["Label22"].clear();
    }
    clearUnless("Textf1", WorkingTension(T("Textp"), T("Textn1"), T("Textz1"), T("Textjieju")));
    // With no F1, any Fq is cleared rather than recomputed.
    if (T("Textf1").empty()) {
      if (!T("Textfq").empty()) clear("Textfq");
    } else {
      clearUnless("Textfq", ShaftLoad(T("Textka"), T("Textf1")));
    }
    const auto verdict = StaticSafety(T("Textn1"), T("Textz1"), T("Textjieju"), T("TextQ"),
                                      T("Textka"), T("Textp"), T("Textkf"), T("Textqq"),
                                      T("Textshia"), T("Textzp"), T("Texts"));
    if (!labels_["Label35"].empty() &&
        !(verdict.ok() && verdict.value.verdict == labels_["Label35"])) {
      labels_["Label35"].clear();
    }
  }
}

}  // namespace corvane::model
