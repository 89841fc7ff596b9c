/*
 * Gives designcalc the cutting speed calculation in two modes. In quantity mode, CaseReader reads
 * v, d, fz and z as number texts, with z defaulting to "1", then CuttingCalc runs and S, F and the
 * label lab1 are output. In form mode, entries are typed over the four boxes' starting texts, the
 * same CuttingCalc runs on the box texts, and the boxes, the label and a message log are echoed. A
 * failure is marked with a code from ProblemCode and points at the control name in form mode or
 * the quantity name otherwise. CuttingCalculation hands out one static instance.
 */
#include "pellan/cutting_cli.h"

#include <array>

#include "designcalc/form_typing.h"
#include "designcalc/reader.h"
#include "pellan/cutting_calc.h"

namespace pellan {

namespace {

using designcalc::CaseReader;
using designcalc::CaseResult;
using designcalc::OrderedJson;
using designcalc::Settings;

// The four boxes in the order the user fills them, with the quantity each
// stands for.
struct BoxKey {
  const char* control;
  const char* quantity;
  CuttingBox box;
};
// Fail indexes this array by the CuttingBox value, so the entries must stay in the enum's order.
constexpr std::array<BoxKey, 4> kBoxes{{
    {"txt1", "v", CuttingBox::CuttingSpeed},
    {"txt2", "d", CuttingBox::Diameter},
    {"txt3", "fz", CuttingBox::FeedPerTooth},
    {"txt4", "z", CuttingBox::Edges},
}};
// Serves as the default for z, the starting text of txt4 and the documented default.
constexpr const char* kEdgesDefault = "1";

std::string_view ProblemCode(CuttingProblem problem) {
  switch (problem) {
    case CuttingProblem::Empty: return "empty";
    case CuttingProblem::NotANumber: return "not_a_number";
    case CuttingProblem::OutOfRange: return "out_of_range";
    case CuttingProblem::Negative: return "negative";
    case CuttingProblem::EdgesNotWhole: return "edges_not_whole";
    case CuttingProblem::ZeroDiameter: return "zero_diameter";
    case CuttingProblem::SpeedOutOfRange: return "speed_out_of_range";
    case CuttingProblem::FeedOutOfRange: return "feed_out_of_range";
  }
  // Reached only by a problem value that no case above names.
  return "failed";
}

// The error of a failed calculation, naming the box (form) or quantity.
void Fail(CaseResult& result, const CuttingFailure& failure, const Settings& settings, bool form) {
  designcalc::MarkFailed(result, ProblemCode(failure.problem), CuttingFailureText(failure, settings.locale));
  const BoxKey& at = kBoxes[static_cast<std::size_t>(failure.box)];
  // The same failure is reported under "control" with the box name in form mode, or under "key"
  // with the quantity name.
  result.output["error"][form ? "control" : "key"] = form ? at.control : at.quantity;
}

CaseResult ComputeQuantities(const designcalc::Json& input, const Settings& settings) {
  CaseReader in(input);
  const std::string& decimal = settings.locale.decimal;
  CuttingTexts texts;
  // The empty default is passed for v, d and fz, while z falls back to "1".
  texts.cuttingSpeed = in.NumberText("v", {}, decimal);
  texts.diameter = in.NumberText("d", {}, decimal);
  texts.feedPerTooth = in.NumberText("fz", {}, decimal);
  texts.edges = in.NumberText("z", kEdgesDefault, decimal);
  // Any problem the reader found while reading the entries ends the case before the calculation
  // runs.
  if (auto trouble = in.Problem()) return designcalc::Failure(trouble->code, trouble->message);

  CaseResult result;
  const CuttingResult r = CuttingCalc(texts, settings.locale);
  if (!r.ok()) {
    Fail(result, *r.failure, settings, false);
    return result;
  }
  result.output["S"] = designcalc::DoubleNumber(r.S);
  // S is output in double precision and F in single precision, as Describe states.
  result.output["F"] = designcalc::SingleNumber(r.F);
  result.output["lab1"] = r.caption;
  return result;
}

// The window's four boxes and its result label: the user types into the
// boxes in their order and presses 计 算.
CaseResult EnterForm(const designcalc::Json& input, const Settings& settings) {
  CaseReader in(input);
  // Starting texts of the window: three empty boxes and the edge count "1".
  std::array<std::string, 4> boxes{"", "", "", kEdgesDefault};
  std::array<std::optional<std::string>, 4> typed;
  for (std::size_t i = 0; i < kBoxes.size(); ++i) typed[i] = in.Entry(kBoxes[i].control);
  if (auto trouble = in.Problem()) return designcalc::Failure(trouble->code, trouble->message);

  for (std::size_t i = 0; i < kBoxes.size(); ++i)
    if (typed[i]) designcalc::TypeOver(boxes[i], *typed[i]);

  CaseResult result;
  designcalc::FormLog log;
  std::string caption;
  const CuttingResult r = CuttingCalc({boxes[0], boxes[1], boxes[2], boxes[3]}, settings.locale);
  if (r.ok()) {
    caption = r.caption;
  } else {
    log.messages.push_back(CuttingFailureText(*r.failure, settings.locale));
  }
  // The boxes are echoed even when the calculation failed.
  for (std::size_t i = 0; i < kBoxes.size(); ++i) result.output[kBoxes[i].control] = boxes[i];
  // Stays empty on failure, like the window's label.
  result.output["lab1"] = caption;
  log.AddTo(result.output);
  // Runs after the log is added, so a failed form carries both the message and the error.
  if (!r.ok()) Fail(result, *r.failure, settings, true);
  return result;
}

class Cutting : public designcalc::Calculation {
 public:
  std::string_view Name() const override { return "pellan"; }
  std::string_view Summary() const override { return "spindle speed and feed rate of a cutting tool"; }
  std::string_view DocumentName() const override { return {}; }

  designcalc::Description Describe() const override {
    designcalc::Description d;
    d.inputs = {
        {"v", "m/min", "", "above 0", "cutting speed (切削速度)"},
        {"d", "mm", "", "above 0", "workpiece or tool diameter (工件直径)"},
        {"fz", "mm/z", "", "0 or more", "feed per tooth (进给量)"},
        {"z", "", kEdgesDefault, "1, 2, 3 ...", "number of cutting edges (刀具刃数)"},
    };
    d.results = {
        {"S", "r/min", "", "", "spindle speed, S = v * 1000 / (d * 3.14)"},
        {"F", "mm/min", "", "", "feed rate, F = S * z * fz, single precision"},
        {"lab1", "", "", "", "the result label: \"  S=...\" and \"   F=...\" on two lines"},
    };
    d.formInputs = {
        {"txt1", "m/min", "", "text", "切削速度"},
        {"txt2", "mm", "", "text", "工件直径"},
        {"txt3", "mm/z", "", "text", "进给量"},
        {"txt4", "", kEdgesDefault, "text", "刀具刃数"},
    };
    d.formShown = {{"lab1", "", "", "", "the result label"}};
    return d;
  }

  designcalc::Columns OutputColumns(designcalc::Mode mode) const override {
    if (mode == designcalc::Mode::Form) return {"txt1", "txt2", "txt3", "txt4", "lab1", "messages", "refused", "error"};
    return {"v", "d", "fz", "z", "S", "F", "lab1", "error"};
  }

  CaseResult RunQuantities(const designcalc::Json& input, const Settings& settings) const override {
    return ComputeQuantities(input, settings);
  }
  CaseResult RunForm(const designcalc::Json& input, const Settings& settings) const override {
    return EnterForm(input, settings);
  }
};

}  // namespace

const designcalc::Calculation& CuttingCalculation() {
  // Built once on the first call; C++ makes that initialisation thread-safe.
  static const Cutting calculation;
  return calculation;
}

}  // namespace pellan
