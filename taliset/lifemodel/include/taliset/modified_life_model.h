// The modified-life window (修正寿命) without Qt: its inputs, the duty-cycle
// table, what it shows of the shaft system on screen, the results per
// condition and combined with whether they are current, the curve, and
// every reaction to what a user does.  The window shows this model and
// forwards events to it; designcalc and the tests drive it directly.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/duty_cycle.h"
#include "engine/shaft_state.h"
#include "numtext/numtext.h"
#include "suitemodel/form_model.h"

namespace taliset::lifemodel {

// ------------------------------------------------------------ inputs --

// One bearing's inputs, as typed and chosen.
struct BearingInputs {
  std::string d;                     // bore, mm
  std::string D;                     // outside diameter, mm
  std::string C0;                    // basic static load rating, kN
  bool cuEstimated = true;           // Cu estimated from C0 and dm, else typed
  std::string Cu;                    // fatigue load limit, kN
  bool viscosityFromGrades = false;  // ν from ν40, ν100 and the temperature, else typed
  std::string nu;                    // operating viscosity, mm²/s
  std::string nu40;                  // mm²/s
  std::string nu100;                 // mm²/s
  std::string temperature;           // operating temperature, °C
  bool eCFromTable = true;           // eC from a level of cleanliness, else typed freely
  int cleanliness = 2;               // row of the guide table (一般清洁)
  std::string eC;

  bool operator==(const BearingInputs&) const = default;
};

// One row of the duty-cycle table.
struct DutyRow {
  std::string power;  // kW, "P" or "P1/P2" as in the main window's power box
  std::string speed;  // r/min
  std::string share;  // % of the operating time

  bool operator==(const DutyRow&) const = default;
};

// Everything the window's user enters, in one plain structure: what a saved
// case keeps of this window.
struct ModifiedLifeInputs {
  int reliability = 0;       // row of the a1 table (90 %)
  bool withAiso = true;      // false: aISO = 1
  std::string requiredLife;  // h; empty: no verdict
  std::array<BearingInputs, 2> bearings;
  std::vector<DutyRow> duty;
  bool curveOverPower = false;  // the curve's abscissa: speed, or power
  std::string curveFrom;
  std::string curveTo;

  bool operator==(const ModifiedLifeInputs&) const = default;
};

inline constexpr std::size_t kMostConditions = 20;

// ------------------------------------------------------------ boxes --

// The text boxes of the window; a bearing's boxes exist for A (0) and B
// (1), the table's for each row.
enum class Field {
  RequiredLife,
  Bore, Outside, C0, Cu, Nu, Nu40, Nu100, Temperature, EC,
  Power, Speed, Share,
  CurveFrom, CurveTo,
};

struct Box {
  Field field = Field::RequiredLife;
  int bearing = 0;  // bearing boxes
  int row = 0;      // table cells
  bool operator==(const Box&) const = default;
};

// The box's object name ("txtC0A"); empty for a table cell.
std::string BoxName(const Box& box);
// How a message names the box ("A轴承 C0", "工况 3 转速 n").
std::string BoxLabel(const Box& box);
// The caption in front of a bearing box or above a table column ("C0").
std::string_view FieldCaption(Field field);
// The unit shown after it ("kN"), empty where there is none.
std::string_view FieldUnit(Field field);

// The column of the duty-cycle table that holds `field`.
int DutyColumn(Field field);
inline constexpr std::array<Field, 3> kDutyColumns = {Field::Power, Field::Speed, Field::Share};

// ------------------------------------------------------------ shaft --

// What the window takes from the shaft system on screen: the main window's
// inputs as they are now.  The bearings' types and ratings, the powers and
// the speed come from there, and every condition runs through the main
// window's own calculation with them.
class ShaftSystemSource {
 public:
  virtual ~ShaftSystemSource() = default;
  virtual ShaftInputs ShaftSystem() const = 0;
};

// A source that holds a copy (designcalc, tests).
class FixedShaftSystem : public ShaftSystemSource {
 public:
  explicit FixedShaftSystem(ShaftInputs inputs) : inputs_(std::move(inputs)) {}
  ShaftInputs ShaftSystem() const override { return inputs_; }
  ShaftInputs& Inputs() { return inputs_; }

 private:
  ShaftInputs inputs_;
};

// ------------------------------------------------------------ reading --

// A case read from the inputs: the numbers the engine takes, or the first
// box that holds what it cannot take, with what is wrong.
struct ReadCase {
  life::DutyCycle duty;
  std::optional<double> requiredLife;  // h
  std::optional<std::pair<double, double>> curve;  // from, to
  double shareSum = 100;               // the shares as typed, %
  std::optional<Box> problemBox;
  std::string problem;                 // the message, naming the box
  bool ok() const { return problem.empty(); }
};

// Reads `in` with the user's number conventions (`locale`'s decimal sign,
// no thousands separators) for the shaft system `shaft`.  The one home of
// every reading rule and range of the window.
ReadCase Read(const ModifiedLifeInputs& in, const ShaftInputs& shaft, const numtext::NumberLocale& locale);

// ------------------------------------------------------------ results --

// What the window shows after a computation, as texts in the user's number
// conventions.
struct ShownResults {
  // The table of results: one row a condition; the columns of kResultHeader.
  std::vector<std::vector<std::string>> rows;
  std::array<std::string, 2> combinedL10;  // "A轴承:4859 万小时", the basic rating life combined
  std::array<std::string, 2> combinedLnm;  // "A轴承:…", the modified life combined
  std::array<std::string, 2> factors;      // "a1 = 1  eC = 0.55  Cu = 2.27 kN"
  std::array<std::string, 2> verdict;      // empty without a required life
  std::vector<std::string> notes;          // normalised shares, loads below Cu, limits taken
};

// The result table's columns.
inline constexpr std::array<std::string_view, 14> kResultHeader = {
    "工况",   "P (kW)",  "n (r/min)", "份额 (%)", "P_A (N)", "L10h_A (h)", "κ_A",
    "aISO_A", "Lnm_A (h)", "P_B (N)", "L10h_B (h)", "κ_B", "aISO_B", "Lnm_B (h)",
};

// The window's title and the menu command that opens it.
inline constexpr std::string_view kWindowTitle = "修正寿命";
inline constexpr std::string_view kCommandCaption = "修正寿命…";

// ------------------------------------------------------------ the model --

class ModifiedLifeModel : public suitemodel::FormModel {
 public:
  // Parts of the model the view mirrors.
  static constexpr suitemodel::Parts kTexts = 1;      // the text boxes and the table's cells
  static constexpr suitemodel::Parts kChoices = 2;    // lists, options, check box
  static constexpr suitemodel::Parts kEnabled = 4;    // which boxes take input
  static constexpr suitemodel::Parts kRows = 8;       // the table's rows added or removed
  static constexpr suitemodel::Parts kShaft = 16;     // what is shown of the shaft system and derived
  static constexpr suitemodel::Parts kResults = 32;   // results, curve and whether they are current

  // Opens on the shaft system of `source`: one condition at its power and
  // speed (100 %), the curve over half to twice its speed.
  ModifiedLifeModel(const ShaftSystemSource& source, const numtext::NumberLocale& locale);

  // ---- what the window shows
  const ModifiedLifeInputs& Inputs() const { return in_; }
  const numtext::NumberLocale& Locale() const { return locale_; }
  const std::string& Text(const Box& box) const;
  bool Enabled(const Box& box) const;
  // The bearings' options and lists take input only with aISO.
  bool BearingChoicesEnabled() const { return in_.withAiso; }
  bool CleanlinessListEnabled(int bearing) const;
  bool AddRowEnabled() const { return in_.duty.size() < kMostConditions; }
  bool RemoveRowEnabled() const { return in_.duty.size() > 1; }

  // Of the shaft system and derived from the inputs as they stand:
  // "调心滚子轴承（滚子轴承） Cr = 100 kN", "dm = 65 mm", "Cu ≈ 2.27 kN",
  // "ν = 19.8 mm²/s", "eC 范围 0.5 … 0.6".
  std::string BearingText(int bearing) const;
  std::string DiameterText(int bearing) const;
  std::string CuText(int bearing) const;
  std::string ViscosityText(int bearing) const;
  std::string CleanlinessRangeText(int bearing) const;

  // The last computation's results; empty before the first.  Current while
  // no input of this window or of the main window changed since.
  bool HasResults() const { return outcome_.has_value(); }
  bool ResultsCurrent() const { return HasResults() && current_; }
  const ShownResults& Results() const { return shown_; }
  // The numbers behind them, and the case they were computed for.
  const std::optional<life::DutyOutcome>& Outcome() const { return outcome_; }
  const ReadCase& ComputedCase() const { return computedCase_; }
  const ShaftInputs& ComputedShaft() const { return computedShaft_; }
  const std::vector<life::CurvePoint>& Curve() const { return curve_; }
  bool CurveOverPower() const { return curveOverPower_; }
  // The box the last refusal named, where the window puts the focus.
  const std::optional<Box>& ProblemBox() const { return problemBox_; }
  // The values of curve point `point` as the pointer shows them.
  std::string CurvePointText(std::size_t point) const;
  // The values of condition `k` as its mark on the curve shows them.
  std::string ConditionPointText(std::size_t k) const;

  // ---- the user
  // Text typed into a box (the table's cells too); every keystroke's text.
  void TypeText(const Box& box, std::string text);
  void ChooseReliability(int row);
  void SetWithAiso(bool on);
  void ChooseCuEstimated(int bearing, bool estimated);
  void ChooseViscosityFromGrades(int bearing, bool fromGrades);
  void ChooseEcFromTable(int bearing, bool fromTable);
  void ChooseCleanliness(int bearing, int level);
  void ChooseCurveOverPower(bool overPower);
  void AddRow();               // an empty row at the end
  void RemoveRow(int row);     // the row given (the current one)
  // Tab-separated lines pasted at (row, column): cells to the right and
  // rows below are filled, rows added as far as 20; the rest is left out
  // with a message.
  void Paste(int row, int column, std::string_view text);
  // 计  算: reads, refuses with a message naming the box, or computes and
  // shows current results.  True when it computed.
  bool Compute();

  // ---- the main window
  // An input of the shaft system changed: the results are no longer current.
  void ShaftSystemChanged();

  // ---- the program
  // Puts a saved case's inputs into the window, raising the reactions.
  void SetInputs(const ModifiedLifeInputs& inputs);

 private:
  std::string* Slot(const Box& box);  // null for a cell the table does not have
  void InputChanged(suitemodel::Parts parts);
  void Refuse(const std::optional<Box>& box, const std::string& message);
  void ShowResults(const ReadCase& read, const ShaftInputs& shaft, life::DutyOutcome outcome);
  void SetDefaultEc(int bearing, std::optional<double> dmBefore);
  std::optional<double> Diameter(int bearing) const;
  std::string Number(double x) const;
  void Inform(const std::string& text);

  const ShaftSystemSource& source_;
  numtext::NumberLocale locale_;
  ModifiedLifeInputs in_;
  std::optional<Box> problemBox_;
  bool current_ = false;
  std::optional<life::DutyOutcome> outcome_;
  ReadCase computedCase_;
  ShaftInputs computedShaft_;
  ShownResults shown_;
  std::vector<life::CurvePoint> curve_;
  bool curveOverPower_ = false;
};

}  // namespace taliset::lifemodel
