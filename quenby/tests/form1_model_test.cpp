// State-machine test of the drive-shaft window: random sequences of what a
// user does (typing any text into any input box, Backspace, Return, Tab,
// Escape, "计算分析"), each checked against a model built on the checks of
// the core.  After every command the inputs hold what was typed, the focus
// is where the keyboard rules put it, every message was the one expected
// and none is left open, and the five results and two verdicts are either
// what the core's checks give for the inputs on screen, or empty, or the
// results of earlier inputs struck through.
//
// The budget and seed come from RC_PARAMS (the test main sets a fixed seed);
// RC_PARAMS="seed=... max_success=..." runs longer with another seed.
#include "quenby/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "quenby/drive_shaft.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/state_machine.h"
#include "suitetest/window_test.h"
#include "suiteui/look.h"

namespace quenby {
namespace {

using suitetest::Control;

// The inputs in the window's order, which is also the order of Return, and
// the results, each with the control that shows it.
struct Shown {
  Quantity quantity;
  const char* control;
};
constexpr std::array<Shown, 13> kInputs = {{{Quantity::ne, "Text1_0"},
                                            {Quantity::T, "Text2_0"},
                                            {Quantity::i1, "Text3_0"},
                                            {Quantity::itop, "Text4_0"},
                                            {Quantity::L, "Text5_0"},
                                            {Quantity::D, "Text6_0"},
                                            {Quantity::t, "Text7_0"},
                                            {Quantity::k, "Text10_0"},
                                            {Quantity::d, "Text1_1"},
                                            {Quantity::z, "Text2_1"},
                                            {Quantity::Ls, "Text3_1"},
                                            {Quantity::m, "Text4_1"},
                                            {Quantity::phi, "Text5_1"}}};
constexpr std::array<Shown, 7> kResults = {{{Quantity::nmax, "Text8"},
                                            {Quantity::nk, "Text9"},
                                            {Quantity::nsafe, "Text11"},
                                            {Quantity::tau, "Text12"},
                                            {Quantity::sigma, "Text13"},
                                            {Quantity::shaftVerdict, "Label10_0"},
                                            {Quantity::splineVerdict, "Label10_1"}}};

std::string ControlOf(Quantity quantity) {
  for (const Shown& input : kInputs)
    if (input.quantity == quantity) return input.control;
  for (const Shown& result : kResults)
    if (result.quantity == quantity) return result.control;
  return {};
}

// What an engineer types into each input (the ranges usual for road
// vehicles; a top-gear ratio, load factor or module may come out as 0).
const suitetest::GoodNumbers kGood[] = {{1000, 6000, 0}, {100, 2000, 1}, {1, 15, 2}, {0, 2, 2}, {500, 2000, 0},
                                        {50, 120, 1},    {1, 5, 1},      {1, 2, 2},  {20, 60, 1},  {6, 30, 0},
                                        {40, 150, 0},    {1, 5, 1},      {0, 1, 2}};

using Results = std::array<std::string, 7>;  // texts of kResults; verdicts as sentences

struct Model {
  std::array<std::string, 13> texts;
  std::optional<Results> results;  // none: empty, as at the start
  bool current = true;             // plain, not struck through
  std::string focus = "Text1_0";
  bool selected = false;           // the focused input's text is selected
  std::vector<std::string> messages;

  Model() {
    for (std::size_t i = 0; i < kInputs.size(); ++i) texts[i] = std::string(DefaultText(kInputs[i].quantity));
  }
};

// What the core's checks give for the inputs: the results, or the problem.
struct Outcome {
  std::optional<Results> results;
  std::optional<Problem> problem;
};

Outcome Checks(const std::array<std::string, 13>& texts) {
  const numtext::NumberLocale user = suiteui::UserNumberLocale();
  HeldTexts boxes;
  for (std::size_t i = 0; i < kInputs.size(); ++i) boxes.SetText(kInputs[i].quantity, texts[i]);
  if (std::optional<Problem> problem = TryChecks(boxes, user)) return {std::nullopt, problem};
  ShaftCheck(boxes, user);
  SplineCheck(boxes, user);
  Results results;
  for (std::size_t i = 0; i < kResults.size(); ++i) results[i] = boxes.Text(kResults[i].quantity);
  return {results, std::nullopt};
}

struct Sut {
  explicit Sut(suitetest::ModelRun& r) : run(r) { RC_ASSERT(suitetest::ShowActive(window)); }
  suitetest::ModelRun& run;
  suitetest::ScriptedDialogs dialogs;
  Form1 window{dialogs};

  QLineEdit& Input(int i) { return *Control<QLineEdit>(&window, QString::fromUtf8(kInputs[i].control)); }
  QWidget* Result(std::size_t i) { return Control<QWidget>(&window, QString::fromUtf8(kResults[i].control)); }
  // A result as the checks wrote it: a box's text, a verdict's sentence.
  std::string ResultText(std::size_t i) {
    if (auto* label = qobject_cast<QLabel*>(Result(i))) return label->text().toStdString();
    return static_cast<QLineEdit*>(Result(i))->text().toStdString();
  }
};

// "计算分析": both checks on the inputs.
void Check(Model& m) {
  const Outcome outcome = Checks(m.texts);
  m.current = true;
  m.results = outcome.results;
  if (outcome.problem) {
    m.messages.push_back(ProblemMessage(*outcome.problem, suiteui::UserNumberLocale()));
    if (outcome.problem->reason != Reason::ResultBeyondRange) {
      m.focus = ControlOf(outcome.problem->quantity);
      m.selected = true;
    }
  }
}

// The window as its state-machine test sees it.
struct Quenby {
  using Model = quenby::Model;
  using Sut = quenby::Sut;
  static constexpr int kBoxCount = 13;
  static const char* BoxName(int input) { return kInputs[static_cast<std::size_t>(input)].control; }
  static QLineEdit& Box(Sut& sut, int input) { return sut.Input(input); }
  static rc::Gen<std::string> Text(int input) {
    return suitetest::TypedText(kGood[input], suitetest::UserDecimal());
  }

  static void Edited(Model& m, int input, const std::vector<std::string>& steps) {
    for (const std::string& text : steps) {
      m.texts[input] = text;
      m.current = false;  // results of other inputs, struck through
    }
  }

  static bool MayPressReturn(const Model& m) { return m.focus != "Command2"; }  // 退出 ends the run
  static void Return(Model& m) {
    const int input = suitetest::BoxIndex<Quenby>(m.focus);
    if (input >= 0 && input + 1 < kBoxCount) {
      m.focus = BoxName(input + 1);
      m.selected = true;
    } else if (input >= 0 || m.focus == "Command1") {
      quenby::Check(m);  // the last input's Enter, or the focused button
    }
  }

  // The inputs, the two buttons, the results.
  static const std::vector<std::string>& TabChain() {
    static const std::vector<std::string> chain = [] {
      std::vector<std::string> names;
      for (int input = 0; input < kBoxCount; ++input) names.emplace_back(BoxName(input));
      names.insert(names.end(), {"Command1", "Command2", "Text8", "Text9", "Text11", "Text12", "Text13"});
      return names;
    }();
    return chain;
  }

  static void Check(const Model&, const Model& m, Sut& sut) {
    std::array<std::string, 13> shown;
    for (int i = 0; i < kBoxCount; ++i) shown[i] = sut.Input(i).text().toStdString();

    Results results;
    bool empty = true;
    bool current = true;
    for (std::size_t i = 0; i < kResults.size(); ++i) {
      results[i] = sut.ResultText(i);
      empty = empty && results[i].empty();
      current = current && suiteui::ShownAsCurrent(*sut.Result(i));
    }
    // Whatever the model says: results shown plainly are those of the
    // inputs on screen, and the verdicts are pink exactly while they show
    // results.
    if (!empty && current) {
      const std::optional<Results> expected = Checks(shown).results;
      RC_ASSERT(expected.has_value());
      for (std::size_t i = 0; i < kResults.size(); ++i) RC_ASSERT(results[i] == (*expected)[i]);
    }
    for (std::size_t i : {std::size_t{5}, std::size_t{6}}) {
      const QWidget* label = sut.Result(i);
      const bool pink = label->palette().color(label->backgroundRole()) == QColor(255, 192, 255);
      RC_ASSERT(pink == !empty);
    }

    RC_ASSERT(shown == m.texts);
    if (m.results) {
      for (std::size_t i = 0; i < kResults.size(); ++i) {
        RC_ASSERT(results[i] == (*m.results)[i]);
        RC_ASSERT(suiteui::ShownAsCurrent(*sut.Result(i)) == m.current);
      }
    } else {
      RC_ASSERT(empty);
    }
    RC_ASSERT(suitetest::FocusName() == m.focus);
    RC_ASSERT(suitetest::MessageTexts(sut.dialogs, "Quenby2005.04.21") == m.messages);
    RC_ASSERT(suitetest::NoDialogOpen());
    if (!empty) sut.run.Count(current ? "results current" : "results struck through");
  }
};

struct ClickCheck : suitetest::Step<Quenby> {
  void apply(Model& m) const override {
    m.focus = "Command1";
    quenby::Check(m);
  }
  void Do(Sut& sut) const override {
    QTest::mouseClick(Control<QPushButton>(&sut.window, QStringLiteral("Command1")), Qt::LeftButton);
  }
  void show(std::ostream& os) const override { os << "click 计算分析"; }
};

TEST(QuenbyModel, EveryResultAndVerdictBelongsToTheInputsOnScreen) {
  EXPECT_TRUE((suitetest::CheckWindow<Quenby, ClickCheck>("quenby", Model{})));
}

}  // namespace
}  // namespace quenby
