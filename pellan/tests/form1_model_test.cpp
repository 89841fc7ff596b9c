// State-machine test of the cutting speed window: random sequences of what a
// user does (typing any text into any box, Backspace, Return, Tab, Escape,
// the two buttons), each checked against a model built on the calculation
// core.  After every command the boxes hold what was typed, the focus is
// where the keyboard rules put it, every message was the one expected and
// none is left open, and the result label shows either what the core
// computes from the boxes on screen, or nothing, or an earlier result
// struck through.
//
// The budget and seed come from RC_PARAMS (the test main sets a fixed seed);
// RC_PARAMS="seed=... max_success=..." runs longer with another seed.
#include "pellan/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "pellan/cutting_calc.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/state_machine.h"
#include "suitetest/window_test.h"
#include "suiteui/look.h"

namespace pellan {
namespace {

using suitetest::Control;
using suitetest::Key;

constexpr std::array<const char*, 4> kBoxes = {"txt1", "txt2", "txt3", "txt4"};

// What an engineer types into each box: cutting speed, diameter, feed per
// tooth, cutting edges.
const suitetest::GoodNumbers kGood[] = {{1, 400, 2}, {1, 500, 2}, {0, 1, 3}, {1, 12, 0}};

struct Model {
  std::array<std::string, 4> texts{"", "", "", "1"};
  std::string label;          // what lab1 shows
  bool labelCurrent = true;   // plain, not struck through
  std::string focus = "txt1";
  bool selected = false;      // the focused box's text is selected
  std::vector<std::string> messages;
};

struct Sut {
  explicit Sut(suitetest::ModelRun& r) : run(r) { RC_ASSERT(suitetest::ShowActive(window)); }
  suitetest::ModelRun& run;
  suitetest::ScriptedDialogs dialogs;
  Form1 window{dialogs};

  QLineEdit& Box(int i) { return *Control<QLineEdit>(&window, QString::fromLatin1(kBoxes[i])); }
  QPushButton* Button(const char* name) { return Control<QPushButton>(&window, QString::fromLatin1(name)); }
  QLabel* Result() { return Control<QLabel>(&window, QStringLiteral("lab1")); }
};

CuttingTexts TextsOf(const std::array<std::string, 4>& t) { return {t[0], t[1], t[2], t[3]}; }

void Compute(Model& m) {
  const numtext::NumberLocale user = suiteui::UserNumberLocale();
  const CuttingResult result = CuttingCalc(TextsOf(m.texts), user);
  m.labelCurrent = true;
  if (!result.ok()) {
    m.label.clear();
    m.messages.push_back(CuttingFailureText(*result.failure, user));
    m.focus = kBoxes[static_cast<int>(result.failure->box)];
    m.selected = true;
    return;
  }
  m.label = result.caption;
  m.focus = "cmd3";
}

void Clear(Model& m) {
  m.texts = {"", "", "", "1"};
  m.labelCurrent = false;  // kept for reading, as the previous case's
  m.focus = "txt1";
  m.selected = true;
}

// The window as its state-machine test sees it.
struct Pellan {
  using Model = pellan::Model;
  using Sut = pellan::Sut;
  static constexpr int kBoxCount = 4;
  static const char* BoxName(int box) { return kBoxes[box]; }
  static QLineEdit& Box(Sut& sut, int box) { return sut.Box(box); }
  static rc::Gen<std::string> Text(int box) { return suitetest::TypedText(kGood[box], suitetest::UserDecimal()); }

  static void Edited(Model& m, int box, const std::vector<std::string>& steps) {
    for (const std::string& text : steps) {
      m.texts[box] = text;
      m.labelCurrent = false;  // a result of other inputs, struck through
    }
  }

  static bool MayPressReturn(const Model& m) { return m.focus != "cmd2"; }  // 退 出 ends the run
  static void Return(Model& m) {
    const int box = suitetest::BoxIndex<Pellan>(m.focus);
    if (box >= 0 && box < 3) {
      m.focus = kBoxes[box + 1];
      m.selected = true;
    } else if (box == 3) {
      m.focus = "cmd1";
    } else if (m.focus == "cmd1") {
      Compute(m);
    } else if (m.focus == "cmd3") {
      Clear(m);
    }
  }

  static const std::vector<std::string>& TabChain() {
    static const std::vector<std::string> chain = {"txt1", "txt2", "txt3", "txt4", "cmd1", "cmd2", "cmd3"};
    return chain;
  }

  static void Check(const Model&, const Model& m, Sut& sut) {
    std::array<std::string, 4> shown;
    for (int i = 0; i < 4; ++i) shown[i] = sut.Box(i).text().toStdString();
    const std::string label = sut.Result()->text().toStdString();
    const bool current = suiteui::ShownAsCurrent(*sut.Result());
    // Whatever the model says: a result shown plainly is the one of the
    // boxes on screen.
    if (!label.empty() && current)
      RC_ASSERT(label == CuttingCalc(TextsOf(shown), suiteui::UserNumberLocale()).caption);

    RC_ASSERT(shown == m.texts);
    RC_ASSERT(label == m.label);
    if (!label.empty()) RC_ASSERT(current == m.labelCurrent);
    RC_ASSERT(suitetest::FocusName() == m.focus);
    RC_ASSERT(suitetest::MessageTexts(sut.dialogs, "切削速度计算") == m.messages);
    RC_ASSERT(suitetest::NoDialogOpen());
    if (!label.empty()) sut.run.Count(current ? "result current" : "result struck through");
  }
};

using Step = suitetest::Step<Pellan>;

// A whole case from the keyboard, as the window is made for: a good number
// and Return in each box in turn, which leaves the focus on 计 算.
struct TypeCase : Step {
  std::array<std::string, 4> numbers = {Good(0), Good(1), Good(2), Good(3)};
  static std::string Good(int box) { return *suitetest::GoodNumber(kGood[box], suitetest::UserDecimal()); }

  void apply(Model& m) const override {
    for (int box = 0; box < 4; ++box) Pellan::Edited(m, box, suitetest::TypingSteps(m.texts[box], numbers[box], true));
    m.focus = "cmd1";
    m.selected = false;
  }
  void Do(Sut& sut) const override {
    QTest::mouseClick(&sut.Box(0), Qt::LeftButton);
    QTest::keyClick(&sut.Box(0), Qt::Key_A, Qt::ControlModifier);
    for (const std::string& number : numbers) {
      suitetest::Type(QString::fromStdString(number));
      suitetest::Press(Key::Return);
    }
  }
  void show(std::ostream& os) const override {
    os << "type a case, Return after each: " << numbers[0] << ", " << numbers[1] << ", " << numbers[2] << ", "
       << numbers[3];
  }
};

struct ClickButton : Step {
  bool compute = *rc::gen::arbitrary<bool>();  // 计 算, else 清 除

  void apply(Model& m) const override {
    m.focus = compute ? "cmd1" : "cmd3";
    if (compute)
      Compute(m);
    else
      Clear(m);
  }
  void Do(Sut& sut) const override { QTest::mouseClick(sut.Button(compute ? "cmd1" : "cmd3"), Qt::LeftButton); }
  void show(std::ostream& os) const override { os << "click " << (compute ? "计 算" : "清 除"); }
};

TEST(PellanModel, TheResultShownBelongsToTheBoxesOnScreen) {
  EXPECT_TRUE((suitetest::CheckWindow<Pellan, TypeCase, ClickButton>("pellan", Model{})));
}

}  // namespace
}  // namespace pellan
