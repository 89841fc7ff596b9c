/*
 * Exposes the drive-shaft checks to designcalc in two modes. In quantity mode ComputeQuantities
 * reads the thirteen inputs by quantity name, falling back to each box's starting text, and
 * reports the numeric results and the shown texts. In form mode EnterForm types the given entries
 * over the starting texts of the boxes and reports every box as text. Both go through Analyse,
 * which tries the checks on a copy before it touches the boxes, and through Fail, which names the
 * refused box by quantity key or by control name. The kBoxes table drives the reading, the output,
 * the description and the columns alike.
 */
#include "quenby/shaft_cli.h"

#include <array>

#include "designcalc/form_typing.h"
#include "designcalc/reader.h"
#include "quenby/drive_shaft.h"

namespace quenby {

namespace {

using designcalc::CaseReader;
using designcalc::CaseResult;
using designcalc::Json;
using designcalc::KeyInfo;
using designcalc::OrderedJson;
using designcalc::Settings;

// Every box of the window in its tab order (the inputs, then the results),
// the two verdicts last, with the quantity each stands for.
struct Named {
  // Of finds rows by this field and takes the first match.
  Quantity which;
  // The key in form mode and for the shown texts in either mode.
  const char* control;
  // The key and column name in quantity mode; empty for the two verdicts, which are reported only
  // by control.
  const char* quantity;
  const char* unit;
  const char* meaning;
  const char* fallback;  // the window's text at start
};
// The ranges are fixed by position: rows 0 to 12 are the inputs, 13 to 17 the numeric results, and
// 18 and 19 the verdicts, so kInputCount and kBoxCount must follow any reordering. Unlike the
// Quantity enumeration, tau and sigma come before the shaft verdict here, so rows are reached
// through Of or their which field, not by casting a Quantity to an index.
constexpr std::array<Named, 20> kBoxes{{
    {Quantity::ne, "Text1_0", "ne", "r/min", "highest engine speed", "2600"},
    {Quantity::T, "Text2_0", "T", "N·m", "maximum engine torque", "452"},
    {Quantity::i1, "Text3_0", "i1", "", "first-gear ratio", "7.31"},
    {Quantity::itop, "Text4_0", "itop", "", "top-gear ratio", "1"},
    {Quantity::L, "Text5_0", "L", "mm", "distance between the two universal-joint centres", "1380"},
    {Quantity::D, "Text6_0", "D", "mm", "outer diameter of the tube", "89"},
    {Quantity::t, "Text7_0", "t", "mm", "wall thickness of the tube", "4"},
    {Quantity::k, "Text10_0", "k", "", "highest engine speed over the speed at maximum power", "1.2"},
    {Quantity::d, "Text1_1", "d", "mm", "spline root diameter", "39"},
    {Quantity::z, "Text2_1", "z", "", "number of spline teeth", "14"},
    {Quantity::Ls, "Text3_1", "Ls", "mm", "shortest working length of the teeth", "100"},
    {Quantity::m, "Text4_1", "m", "", "spline module", "3.0"},
    {Quantity::phi, "Text5_1", "phi", "", "load distribution factor over the teeth", "0.8"},
    {Quantity::nmax, "Text8", "nmax", "r/min", "highest working speed of the shaft, ne * 1.15 / itop", ""},
    {Quantity::nk, "Text9", "nk", "r/min", "critical speed, 1e8 * k * sqrt((D - 2t)^2 + D^2) / L^2", ""},
    {Quantity::nsafe, "Text11", "nsafe", "r/min", "critical safe speed, nk / 1.43", ""},
    {Quantity::tau, "Text12", "tau", "N/mm^2", "torsional stress of the spline shaft", ""},
    {Quantity::sigma, "Text13", "sigma", "N/mm^2", "crushing stress on the spline flanks", ""},
    {Quantity::shaftVerdict, "Label10_0", "", "", "verdict of the shaft", ""},
    {Quantity::splineVerdict, "Label10_1", "", "", "verdict of the spline", ""},
}};
constexpr std::size_t kInputCount = 13;
// Rows below this hold numbers; the verdict rows are only written and shown, and EnterForm takes
// no typed entry for them.
constexpr std::size_t kBoxCount = 18;  // the verdicts are labels

// Linear search over the rows; every Quantity value has a row, so the kBoxes[0] return is reached
// only for a value outside the enumeration.
const Named& Of(Quantity quantity) {
  for (const Named& n : kBoxes)
    if (n.which == quantity) return n;
  return kBoxes[0];
}

// One fixed code per Reason for the error output; "failed" covers a value outside the enumeration.
std::string_view ReasonCode(Reason reason) {
  switch (reason) {
    case Reason::EmptyInput: return "empty_input";
    case Reason::NotANumber: return "not_a_number";
    case Reason::ZeroDivisor: return "zero_divisor";
    case Reason::InputBeyondRange: return "input_beyond_range";
    case Reason::ResultBeyondRange: return "result_beyond_range";
  }
  return "failed";
}

// 计算分析: both checks on a copy first; a refused input clears every result
// and tells why, else the checks write their boxes and verdicts.
std::optional<Problem> Analyse(HeldTexts& boxes, const Settings& settings, designcalc::FormLog& log) {
  // TryChecks works on its own copy, so on a problem the inputs here stay as given and only rows
  // 13 to 19 are emptied, leaving no result of earlier inputs beside the refused ones.
  if (const std::optional<Problem> problem = TryChecks(boxes, settings.locale)) {
    for (std::size_t i = kInputCount; i < kBoxes.size(); ++i) boxes.SetText(kBoxes[i].which, {});
    log.messages.push_back(ProblemMessage(*problem, settings.locale));
    return problem;
  }
  // These run again for real on boxes; the texts are the ones TryChecks just passed, so their
  // returned problems can be ignored.
  ShaftCheck(boxes, settings.locale);
  SplineCheck(boxes, settings.locale);
  return std::nullopt;
}

// For a result that could not be computed, the named box is that result, for example nk rather
// than one of its inputs.
void Fail(CaseResult& result, const Problem& problem, const Settings& settings, bool form) {
  designcalc::MarkFailed(result, ReasonCode(problem.reason), ProblemMessage(problem, settings.locale));
  const Named& at = Of(problem.quantity);
  result.output["error"][form ? "control" : "key"] = form ? at.control : at.quantity;
}

CaseResult ComputeQuantities(const Json& input, const Settings& settings) {
  CaseReader in(input);
  HeldTexts boxes;
  // Reader problems are collected during the loop and checked once after it.
  for (std::size_t i = 0; i < kInputCount; ++i)
    boxes.SetText(kBoxes[i].which, in.NumberText(kBoxes[i].quantity, kBoxes[i].fallback));
  if (auto trouble = in.Problem()) return designcalc::Failure(trouble->code, trouble->message);

  CaseResult result;
  designcalc::FormLog log;
  if (const auto problem = Analyse(boxes, settings, log)) {
    Fail(result, *problem, settings, false);
    return result;
  }
  // The five results are parsed back from the texts the checks wrote with the full stop; with the
  // defaults nmax = 2600 * 1.15 / 1 = 2990, tau is about 283.68 and sigma = 6608240 / 141120,
  // about 46.83.
  for (std::size_t i = kInputCount; i < kBoxCount; ++i)
    result.output[kBoxes[i].quantity] = numtext::ParseLeadingNumber(boxes.Text(kBoxes[i].which)).value;
  // The shown texts of the results and verdicts, keyed by control, so quantity mode reports the
  // verdict sentences too.
  for (std::size_t i = kInputCount; i < kBoxes.size(); ++i)
    result.output[kBoxes[i].control] = boxes.Text(kBoxes[i].which);
  return result;
}

CaseResult EnterForm(const Json& input, const Settings& settings) {
  CaseReader in(input);
  // A nullopt slot means the case gave no entry for that control, and that box keeps its text.
  std::array<std::optional<std::string>, kBoxCount> typed;
  for (std::size_t i = 0; i < kBoxCount; ++i) typed[i] = in.Entry(kBoxes[i].control);
  if (auto trouble = in.Problem()) return designcalc::Failure(trouble->code, trouble->message);

  HeldTexts boxes;
  // Results and verdicts start empty, as in the window before its first analysis.
  for (std::size_t i = kInputCount; i < kBoxes.size(); ++i) boxes.SetText(kBoxes[i].which, {});
  for (std::size_t i = 0; i < kBoxCount; ++i) {
    if (!typed[i]) continue;
    // Typing goes over the box's current text, which for an input is its starting value.
    std::string text = boxes.Text(kBoxes[i].which);
    designcalc::TypeOver(text, *typed[i]);
    boxes.SetText(kBoxes[i].which, text);
  }
  designcalc::FormLog log;
  // A refused form still reports every box: the inputs as typed and the results emptied by
  // Analyse.
  const auto problem = Analyse(boxes, settings, log);

  CaseResult result;
  for (const Named& n : kBoxes) result.output[n.control] = boxes.Text(n.which);
  log.AddTo(result.output);
  // Applied after the box texts and the log are in the output, so the failure and the error
  // control are added to them.
  if (problem) Fail(result, *problem, settings, true);
  return result;
}

class Shaft : public designcalc::Calculation {
 public:
  std::string_view Name() const override { return "quenby"; }
  std::string_view Summary() const override {
    return "drive-shaft critical speed and spline stress checks";
  }
  std::string_view DocumentName() const override { return {}; }

  // Rows 13 to 17 are listed three times: as a numeric result by key, as a form entry that the
  // checks overwrite, and as shown text by control; the verdict rows are listed only as shown text
  // and in formShown.
  designcalc::Description Describe() const override {
    designcalc::Description d;
    for (std::size_t i = 0; i < kBoxes.size(); ++i) {
      const Named& n = kBoxes[i];
      if (i < kInputCount) {
        d.inputs.push_back({n.quantity, n.unit, n.fallback, "a number; divisors not 0", n.meaning});
        d.formInputs.push_back({n.control, n.unit, n.fallback, "text", n.meaning});
      } else if (i < kBoxCount) {
        d.results.push_back({n.quantity, n.unit, "", "", std::string(n.meaning) + ", to 3 decimals"});
        d.formInputs.push_back({n.control, n.unit, "", "text", std::string(n.meaning) + " (overwritten)"});
      }
    }
    for (std::size_t i = kInputCount; i < kBoxes.size(); ++i)
      d.results.push_back({kBoxes[i].control, "", "", "", std::string("text shown: ") + kBoxes[i].meaning});
    d.formShown = {{"Label10_0", "", "", "", "verdict of the shaft"}, {"Label10_1", "", "", "", "verdict of the spline"}};
    return d;
  }

  // Form mode gives all 20 controls, then the log's "messages" and "refused"; quantity mode gives
  // the 18 keys, then the 7 shown texts by control. Both end with "error".
  designcalc::Columns OutputColumns(designcalc::Mode mode) const override {
    designcalc::Columns columns;
    if (mode == designcalc::Mode::Form) {
      for (const Named& n : kBoxes) columns.push_back(n.control);
      columns.insert(columns.end(), {"messages", "refused"});
    } else {
      for (std::size_t i = 0; i < kBoxCount; ++i) columns.push_back(kBoxes[i].quantity);
      for (std::size_t i = kInputCount; i < kBoxes.size(); ++i) columns.push_back(kBoxes[i].control);
    }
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

const designcalc::Calculation& ShaftCalculation() {
  // A function-local static is built on the first call, its initialisation is thread-safe since
  // C++11, and every caller gets the same object.
  static const Shaft calculation;
  return calculation;
}

}  // namespace quenby
