// A model of the chain drive sheet for the state-machine test of its window:
// the texts of the boxes and labels, the state the sheet keeps (assumed speed
// band, locked and unlocked boxes, the key rule's read-only state, step nine,
// the reference pictures) and the reactions of the sheet to what the user
// does, all worked out with the chain drive core and nothing of the window.
//
// The user's actions arrive already resolved to the sheet's terms: a focus
// move names the control that gets the focus, a key names the typed
// character and the text the focused box would then hold if it takes the
// key (the test reads caret and selection off the box).
//
// Results that no longer belong to the inputs: the results of the buttons
// (Pc, the speed message, F1 and with it Fq, the verdict) and the ratio box
// the speed box filled are cleared; z2, Lp, a and Kf, which the sheet keeps
// by its own rules, are struck out, and so is a verdict that rests on a
// struck-out or missing a or Kf.  The parameter file leaves struck-out
// values out.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "corvane/chain_drive.h"
#include "corvane/main_parameters.h"
#include "numtext/numtext.h"

namespace corvane::model {

// Every box of the sheet by its name, in the order of the sheet.
inline constexpr std::array<const char*, 23> kBoxes = {
    "Textp",  "Textn1", "Textzp", "Textn2",    "Texti",    "Textv",  "Textz1", "Textz2",
    "Texta",  "Textlp", "Textka", "Textkz",    "Textkm",   "Textpc", "Textjieju",
    "Textshia", "Textf1", "Textfq", "TextQ",   "Textqq",   "Textjiao", "Textkf", "Texts"};
// The boxes only the program writes.
inline constexpr std::array<const char*, 7> kResultBoxes = {
    "Textz2", "Textlp", "Textpc", "Textshia", "Textf1", "Textfq", "Textkf"};
// The boxes under the numeric key rule.
inline constexpr std::array<const char*, 14> kNumericBoxes = {
    "Textp", "Textn1", "Textn2", "Textv", "Textz1", "Texti",  "Texta",
    "Textka", "Textkz", "Textkm", "Textjieju", "TextQ", "Textqq", "Texts"};
// What may be struck out.
inline constexpr std::array<const char*, 5> kKeptResults = {"Textz2", "Textlp", "Textshia",
                                                            "Textkf", "Label35"};

// The fields of the parameter file from what a sheet shows: `shown` gives a
// box's text, or nothing for a value struck out.
MainParameterFields ParameterFields(const std::function<std::string(const char* box)>& shown);

bool IsResultBox(const std::string& name);
bool IsNumericBox(const std::string& name);
// The controls inside the frame of step nine.
bool InStepNine(const std::string& name);

class Sheet {
 public:
  explicit Sheet(numtext::NumberLocale locale);

  // ---- what the user does
  // The focus moves to `control` inside the window (a click, Tab, or the
  // program); leaving 验算V and entering the speed box react.
  void MoveFocus(const std::string& control);
  // A key pressed in the focused box: `character` as the key rule sees it
  // (none for keys that type nothing, Delete or Home), `edited` the text the
  // box holds after the key if the box takes it.
  void Key(std::optional<char32_t> character, const std::string& edited);
  // A mouse click on a control (focus first, then the click's reaction).
  // Returns false when the control is disabled and nothing happened.
  bool Click(const std::string& control);
  void ChooseTable(int entry);  // after the click on the list
  // The window comes back from another application with the focus on
  // `focus`: not a move inside the window, nothing reacts.
  void WindowActivated(const std::string& focus);
  void HoverClearCharts();

  // ---- what the screen shows
  const std::string& Text(const std::string& name) const;
  bool ReadOnly(const std::string& name) const;
  bool Enabled(const std::string& name) const;
  // Whether a kept result (or the verdict) is shown struck out.
  bool StruckOut(const std::string& name) const;
  const std::string& Label(const std::string& name) const;
  const std::string& Focus() const { return focus_; }
  bool StepNineOpen() const { return stepNine_; }
  int ListIndex() const { return listIndex_; }
  bool TableShown(int table) const { return shown_[static_cast<std::size_t>(table)]; }
  // The checked option of the load kinds ("Option1".."Option3") and of the
  // lubrication methods ("Option4".."Option7"), empty while none is.
  const std::string& LoadKindChecked() const { return loadKind_; }
  const std::string& LubricationChecked() const { return lubrication_; }
  SpeedBand AssumedBand() const { return band_; }

  // The parameter file the save button writes now, byte for byte (or the
  // fault that keeps it from being written).
  Outcome<std::string> ParameterFile() const;

 private:
  void UserEdit(const std::string& box, const std::string& text);
  void ProgramWrite(const std::string& box, const std::string& text);
  void React(const std::string& box);
  void CompleteRatio();
  void PressButton(const std::string& button);
  void Review();
  bool Current(const std::string& box) const;
  const std::string& T(const char* name) const { return texts_.at(name); }

  numtext::NumberLocale locale_;
  std::map<std::string, std::string> texts_;
  std::map<std::string, std::string> labels_;
  std::map<std::string, bool> readOnly_;  // the numeric boxes as the key rule left them
  bool z1Unlocked_ = false;
  bool kaUnlocked_ = false;
  SpeedBand band_ = kInitialAssumedBand;
  bool stepNine_ = false;
  std::optional<std::string> ratioFill_;  // "Textn1", "Textn2" or "Texti"
  std::string focus_ = "Textp";
  int listIndex_ = -1;
  std::array<bool, 5> shown_{};
  std::string loadKind_;
  std::string lubrication_;
};

}  // namespace corvane::model
