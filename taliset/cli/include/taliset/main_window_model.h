// taliset's main window without Qt, for the command line: the boxes, lists,
// options and captions of frmMain, and what the window does when a user
// chooses, types and clicks, when its look-ups fill it from the record
// files, and when 计  算 runs.  The window keeps its own code; the tests
// hold the two against each other.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/life_engine.h"
#include "engine/shaft_state.h"
#include "numtext/numtext.h"

namespace taliset::cli {

enum class Bearing { A, B };

// The key boxes (record number 15, models 12): the bytes of their texts in
// GBK, and whether a box of `maxBytes` takes `text` as it is typed.
inline constexpr std::size_t kNumberBoxBytes = 15;
inline constexpr std::size_t kModelBoxBytes = 12;
bool KeyBoxTakes(std::string_view text, std::size_t maxBytes);

class MainWindowModel : private LifeReporter {
 public:
  // The window as it has loaded: both bearings of type 0, no option
  // selected, "180" and the two "20"s, the result captions bare.
  explicit MainWindowModel(const numtext::NumberLocale& locale);

  // ---- what the window shows
  ShaftInputs boxes;  // texts, list positions, options, check box
  std::array<bool, 5> enabledA{true, true, true, true, true};
  std::array<bool, 5> enabledB{true, true, true, true, true};
  bool weightEnabled = false;
  std::string lblResultA = "A轴承";
  std::string lblResultB = "B轴承";
  bool resultCommands = false;  // the report and the export are offered
  std::vector<std::string> messages;
  const ShaftSystemState& State() const { return state_; }

  // ---- the user
  // A list entry chosen: the list reacts only when the entry changes.
  void ChooseType(Bearing bearing, int code);
  // Types `text` over a box (txtParameter, txtGear, txtBearingA/B, or
  // txtWeight) and moves on, so a key box shows its text in capitals.
  // False when the box is disabled or refused a character.
  bool TypeInto(std::string& box, std::string_view text);
  // An option clicked: it becomes the selected one of its group.
  void ClickAssemble(bool a);
  void ClickDirection(int gear, int index);
  void ClickWeight();
  // 计  算.
  LifeRunOutcome Compute();

  // ---- the program
  void SelectBearingType(Bearing bearing, int code);  // reacts even when unchanged
  void SetMounting(bool assembleA, bool assembleB);
  void Clear();
  // Fills the window with a stored shaft system and its catalogue bearings,
  // as the number look-up does once it has found the record.  A catalogue
  // that does not exist is not created: its models are not found.
  void ShowShaftRecord(const ShaftRecord& record, const std::filesystem::path& folder);

 private:
  void OnTypeAChanged(int code);
  void OnTypeBChanged(int code);
  void ApplyFieldPattern(Bearing bearing, int code);
  void ShowBearing(Bearing bearing, const BearingRecord& record);
  bool IsKeyBox(const std::string& box) const;
  bool IsEnabled(const std::string& box) const;

  void ShowInformation(std::string_view text) override;
  void SetLifeCaption(LifeOf bearing, std::string_view caption) override;
  void OfferResult(ResultUse use) override;

  numtext::NumberLocale locale_;
  ShaftSystemState state_;
};

}  // namespace taliset::cli
