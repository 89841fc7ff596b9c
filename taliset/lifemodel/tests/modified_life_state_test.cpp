// State machine of the modified-life model (RapidCheck): random sequences of
// what a user does in the window (typing any text into any box or cell,
// choosing, adding, removing and pasting rows, computing) and of changes to
// the main window's shaft system.  After every command: results shown as
// current are exactly what the engine computes from the inputs shown and the
// shaft system on screen, and what designcalc computes from the same case;
// any change since the last computation leaves them visibly not current.
// A shrunk failure is kept as a plain test below.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <cmath>
#include <string>
#include <vector>

#include "designcalc/reader.h"
#include "engine/life_engine.h"
#include "suitetest/typed_texts.h"
#include "taliset/life_cli.h"
#include "taliset/modified_life_model.h"
#include "test_shaft.h"

namespace taliset::lifemodel {
namespace {

using designcalc::Json;

// ------------------------------------------------------------ the system --

struct Sut {
  // The window as a user leaves it after filling in both bearings, so
  // that most sequences compute.
  explicit Sut(suitetest::ModelRun& r) : run(r), source(testing::SpurGearShaft()), model(source, locale) {
    model.SetUserPort(&port);
    const char* d[2] = {"50", "60"};
    const char* D[2] = {"90", "110"};
    for (int b = 0; b < 2; ++b) {
      model.TypeText({Field::Bore, b}, d[b]);
      model.TypeText({Field::Outside, b}, D[b]);
      model.TypeText({Field::C0, b}, "120");
      model.TypeText({Field::Nu, b}, "20");
    }
  }
  suitetest::ModelRun& run;
  numtext::NumberLocale locale = numtext::NumberLocale::FullStop();
  FixedShaftSystem source;
  ModifiedLifeModel model;
  suitemodel::RecordingPort port;
  bool computedOnce = false;  // results exist from then on
};

// The state the commands are generated over: the commands hold the model's
// currency against what each did (a change of any input of the window takes
// it away, a command that changed nothing leaves it, a change of the main
// window takes it away, only a computation gives it), so there is nothing
// to predict beforehand.
struct Expect {};

// ------------------------------------------------------------ the check --

// designcalc --form on the main window's boxes with "modified" made of the
// numbers the window read: its results must be the window's.
void CheckAgainstDesigncalc(const Sut& sut) {
  const ModifiedLifeInputs& in = sut.model.Inputs();
  const ReadCase& read = sut.model.ComputedCase();
  const ShaftInputs shaft = sut.source.ShaftSystem();
  // designcalc computes the modified life of a shaft system that computes
  // itself; the window takes the conditions' powers and speeds even where
  // the main window's own do not compute.
  {
    ShaftSystemState state;
    RecordingReporter reporter;
    if (ComputeLife(shaft, state, reporter, sut.locale) != LifeRunOutcome::Completed) return;
  }
  Json c = Json::object();
  const char* types[2] = {"cboTypeA", "cboTypeB"};
  for (std::size_t i = 0; i < 5; ++i) c["txtParameter_" + std::to_string(i)] = shaft.txtParameter[i];
  for (std::size_t i = 0; i < 8; ++i) c["txtGear_" + std::to_string(i)] = shaft.txtGear[i];
  for (std::size_t i = 0; i < 5; ++i) c["txtBearingA_" + std::to_string(i)] = shaft.txtBearingA[i];
  for (std::size_t i = 0; i < 5; ++i) c["txtBearingB_" + std::to_string(i)] = shaft.txtBearingB[i];
  c[types[0]] = shaft.cboTypeA;
  c[types[1]] = shaft.cboTypeB;
  c["optAssembleA"] = shaft.optAssembleA;
  c["optAssembleB"] = shaft.optAssembleB;
  Json m = Json::object();
  m["reliability"] = std::stod(std::string(life::kReliabilityRows[static_cast<std::size_t>(in.reliability)].percent));
  m["aISO"] = in.withAiso;
  if (read.requiredLife) m["requiredLife"] = *read.requiredLife;
  const char* tags[2] = {"A", "B"};
  if (in.withAiso) {
    for (std::size_t b = 0; b < 2; ++b) {
      const BearingInputs& bi = in.bearings[b];
      const auto number = [&](const std::string& text) {
        return numtext::ParseLocaleNumber(text, {sut.locale.decimal, ""}).value;
      };
      Json o = Json::object();
      o["d"] = number(bi.d);
      o["D"] = number(bi.D);
      o["C0"] = number(bi.C0);
      if (!bi.cuEstimated) o["Cu"] = number(bi.Cu);
      if (bi.viscosityFromGrades) {
        o["nu40"] = number(bi.nu40);
        o["nu100"] = number(bi.nu100);
        o["t"] = number(bi.temperature);
      } else {
        o["nu"] = number(bi.nu);
      }
      if (bi.eCFromTable) o["cleanliness"] = bi.cleanliness;
      o["eC"] = number(bi.eC);
      m[tags[b]] = o;
    }
  }
  Json duty = Json::array();
  for (const life::Condition& k : read.duty.conditions) {
    Json row = {{"P", k.P1}, {"n", k.n}, {"q", k.share * read.shareSum}};
    if (k.P2 != k.P1) row["P2"] = k.P2;
    duty.push_back(row);
  }
  m["duty"] = duty;
  c["modified"] = m;
  designcalc::Settings settings;
  settings.mode = designcalc::Mode::Form;
  settings.locale = sut.locale;
  const designcalc::CaseResult r = LifeCalculation().Run(c, settings);
  RC_ASSERT(!r.failed);
  const auto& life = r.output.at("modifiedLife");
  const life::DutyOutcome& out = *sut.model.Outcome();
  for (std::size_t b = 0; b < 2; ++b) {
    // The shares went through the texts of the table again: equal to the
    // last bits, not beyond.
    const double lnm = life.at(tags[b]).at("Lnm").get<double>();
    RC_ASSERT(std::fabs(lnm - out.Lnmh[b]) <= out.Lnmh[b] * 1e-12);
    RC_ASSERT(life.at(tags[b]).at("caption").get<std::string>() == sut.model.Results().combinedLnm[b]);
  }
  RC_ASSERT(life.at("conditions").size() == out.conditions.size());
}

void Check(Sut& sut) {
  RC_ASSERT(sut.model.HasResults() == sut.computedOnce);
  if (!sut.model.ResultsCurrent()) return;
  // Current: the inputs shown, read again on the shaft system as it is now,
  // give exactly the results shown.
  const ShaftInputs shaft = sut.source.ShaftSystem();
  const ReadCase read = Read(sut.model.Inputs(), shaft, sut.locale);
  RC_ASSERT(read.ok());
  const life::DutyOutcome again = life::EvaluateDutyCycle(shaft, read.duty);
  const life::DutyOutcome& shown = *sut.model.Outcome();
  RC_ASSERT(!again.failed.has_value());
  RC_ASSERT(again.conditions.size() == shown.conditions.size());
  for (std::size_t k = 0; k < again.conditions.size(); ++k)
    for (std::size_t b = 0; b < 2; ++b) {
      RC_ASSERT(again.conditions[k].bearings[b].Lnmh == shown.conditions[k].bearings[b].Lnmh);
      RC_ASSERT(again.conditions[k].bearings[b].aiso == shown.conditions[k].bearings[b].aiso);
    }
  const char* prefix[2] = {"A轴承:", "B轴承:"};
  for (std::size_t b = 0; b < 2; ++b) {
    RC_ASSERT(again.Lnmh[b] == shown.Lnmh[b]);
    RC_ASSERT(sut.model.Results().combinedLnm[b] ==
              LifeCaption(prefix[b], static_cast<float>(again.Lnmh[b]), sut.locale));
  }
  if (read.curve) {
    const auto curve = life::LifeCurve(shaft, read.duty,
                                       sut.model.Inputs().curveOverPower ? life::CurveVariable::Power
                                                                         : life::CurveVariable::Speed,
                                       read.curve->first, read.curve->second, life::ShaftCondition(shaft));
    RC_ASSERT(curve.size() == sut.model.Curve().size());
    for (std::size_t i = 0; i < curve.size(); i += 37) RC_ASSERT(curve[i].Lnmh == sut.model.Curve()[i].Lnmh);
  } else {
    RC_ASSERT(sut.model.Curve().empty());
  }
}

// ------------------------------------------------------------ commands --

using Cmd = rc::state::Command<Expect, Sut>;

// A command of the window: results stay current exactly when no input
// changed on the way (Do says whether a keystroke changed a text).
template <class Self>
struct Step : Cmd {
  void run(const Expect&, Sut& sut) const override {
    sut.run.Command();
    const ModifiedLifeInputs before = sut.model.Inputs();
    const bool wasCurrent = sut.model.ResultsCurrent();
    const bool typed = static_cast<const Self*>(this)->Do(sut);
    if (typed || sut.model.Inputs() != before) RC_ASSERT(!sut.model.ResultsCurrent());
    else RC_ASSERT(sut.model.ResultsCurrent() == wasCurrent);
    Check(sut);
  }
  void apply(Expect&) const override {}
};

// The boxes a user types into: every box and the cells of the first rows.
std::vector<Box> AllBoxes() {
  std::vector<Box> boxes = {{Field::RequiredLife}, {Field::CurveFrom}, {Field::CurveTo}};
  for (int b = 0; b < 2; ++b)
    for (Field f : {Field::Bore, Field::Outside, Field::C0, Field::Cu, Field::Nu, Field::Nu40, Field::Nu100,
                    Field::Temperature, Field::EC})
      boxes.push_back({f, b});
  for (int row = 0; row < 3; ++row)
    for (Field f : kDutyColumns) boxes.push_back({f, 0, row});
  return boxes;
}

rc::Gen<std::string> TextFor(const Box& box) {
  std::vector<std::string> good;
  switch (box.field) {
    case Field::RequiredLife: good = {"20000", "50000000", "", "1e6"}; break;
    case Field::Bore: good = {"50", "60", "80"}; break;
    case Field::Outside: good = {"90", "110", "140", "130"}; break;
    case Field::C0: good = {"120", "150", "40"}; break;
    case Field::Cu: good = {"5", "12.5", "150"}; break;
    case Field::Nu: good = {"12", "30", "68", "4"}; break;
    case Field::Nu40: good = {"68", "220", "32"}; break;
    case Field::Nu100: good = {"8.5", "19", "5.4"}; break;
    case Field::Temperature: good = {"70", "40", "95"}; break;
    case Field::EC: good = {"0.55", "0.2", "0.7", "1", "0"}; break;
    case Field::Power: good = {"10", "20", "5.5/3", "7"}; break;
    case Field::Speed: good = {"1000", "1450", "600", "300"}; break;
    case Field::Share: good = {"50", "30", "100", "0"}; break;
    case Field::CurveFrom: good = {"500", "5", "100"}; break;
    case Field::CurveTo: good = {"2000", "40", "1500"}; break;
  }
  return rc::gen::weightedOneOf<std::string>(
      {{6, rc::gen::elementOf(good)}, {1, suitetest::TypedText({0, 3000, 3}, '.')}});
}

struct TypeInto : Step<TypeInto> {
  Box box = *rc::gen::elementOf(AllBoxes());
  std::string text = *TextFor(box);
  bool Do(Sut& sut) const {
    // Keystroke by keystroke, as the window hands each text on: a text
    // typed over itself changes it on the way.
    const std::string before = sut.model.Text(box);
    const auto steps = suitetest::TypingSteps(before, text, true);
    for (const std::string& step : steps) sut.model.TypeText(box, step);
    const bool cell = box.field == Field::Power || box.field == Field::Speed || box.field == Field::Share;
    const bool exists = !cell || static_cast<std::size_t>(box.row) < sut.model.Inputs().duty.size();
    return exists && !steps.empty();
  }
  void show(std::ostream& os) const override { os << "type " << suitetest::Quoted(text) << " into " << BoxLabel(box); }
};

struct Choose : Step<Choose> {
  int what = *rc::gen::inRange(0, 8);
  int bearing = *rc::gen::inRange(0, 2);
  int value = *rc::gen::inRange(0, 14);
  bool Do(Sut& sut) const {
    ModifiedLifeModel& m = sut.model;
    switch (what) {
      case 0: m.ChooseReliability(value); break;
      case 1: m.SetWithAiso(value % 3 != 0); break;
      case 2: m.ChooseCuEstimated(bearing, value % 2 == 0); break;
      case 3: m.ChooseViscosityFromGrades(bearing, value % 2 == 0); break;
      case 4: m.ChooseEcFromTable(bearing, value % 2 == 0); break;
      case 5: m.ChooseCleanliness(bearing, value % 7); break;
      case 6: m.ChooseCurveOverPower(value % 2 == 0); break;
      default: m.TypeText({Field::EC, bearing}, m.Inputs().bearings[static_cast<std::size_t>(bearing)].eC); break;
    }
    return false;
  }
  void show(std::ostream& os) const override { os << "choose " << what << " of " << bearing << ": " << value; }
};

struct Rows : Step<Rows> {
  int what = *rc::gen::inRange(0, 3);
  int row = *rc::gen::inRange(0, 4);
  std::string pasted = *rc::gen::elementOf(std::vector<std::string>{
      "10\t1000\t50\n20\t1450\t50\n", "5\t600\n", "7\t900\t10\n8\t900\t10\n9\t900\t10\n", "x\ty\tz\n", "30\n"});
  bool Do(Sut& sut) const {
    switch (what) {
      case 0: sut.model.AddRow(); break;
      case 1: sut.model.RemoveRow(std::min(row, static_cast<int>(sut.model.Inputs().duty.size()) - 1)); break;
      default: sut.model.Paste(std::min(row, static_cast<int>(sut.model.Inputs().duty.size()) - 1), 0, pasted); break;
    }
    return false;
  }
  void show(std::ostream& os) const override { os << "rows " << what << " at " << row << " " << suitetest::Quoted(pasted); }
};

// Whether it computes is the model's to decide (the inputs may be any
// text); the check holds the results to the engine either way.
struct Compute : Cmd {
  void run(const Expect&, Sut& sut) const override {
    sut.run.Command();
    const std::size_t asked = sut.port.asked.size();
    const bool computed = sut.model.Compute();
    if (computed) {
      sut.run.Count("computed");
      sut.computedOnce = true;
    }
    // A refusal says why, once; a computation asks nothing.
    RC_ASSERT(sut.port.asked.size() == asked + (computed ? 0u : 1u));
    RC_ASSERT(sut.model.ResultsCurrent() == computed);
    Check(sut);
    if (computed) CheckAgainstDesigncalc(sut);
  }
  void apply(Expect&) const override {}
  void show(std::ostream& os) const override { os << "compute"; }
};

// The user changes the main window: whatever changed, the results are no
// longer current.
struct ShaftChange : Cmd {
  int what = *rc::gen::inRange(0, 4);
  std::string text = *rc::gen::elementOf(std::vector<std::string>{"10", "20", "5/3", "1450", "600", "0"});
  void run(const Expect&, Sut& sut) const override {
    sut.run.Command();
    Do(sut);
    RC_ASSERT(!sut.model.ResultsCurrent());
    Check(sut);
  }
  void apply(Expect&) const override {}
  void Do(Sut& sut) const {
    ShaftInputs& in = sut.source.Inputs();
    switch (what) {
      case 0: in.txtParameter[1] = text; break;
      case 1: in.txtParameter[2] = text; break;
      case 2: in = testing::BallBearingShaft(); break;
      default: in = testing::SpurGearShaft(); break;
    }
    sut.model.ShaftSystemChanged();
  }
  void show(std::ostream& os) const override { os << "main window " << what << " " << suitetest::Quoted(text); }
};

}  // namespace

TEST(ModifiedLifeStateMachine, EveryResultShownBelongsToTheInputsShownOrIsNotCurrent) {
  suitetest::ModelRun run("modified-life model");
  const bool ok = rc::check("modified-life model against the engine and designcalc", [&run] {
    run.Sequence();
    Sut sut(run);
    rc::state::check(Expect{}, sut, rc::state::gen::execOneOfWithArgs<TypeInto, Choose, Rows, Compute, ShaftChange>());
  });
  EXPECT_TRUE(ok);
}

}  // namespace taliset::lifemodel

int main(int argc, char** argv) {
  taliset::lifemodel::testing::DefaultRapidCheckParameters();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
