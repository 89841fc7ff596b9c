// State-machine test of the gear geometry window: random sequences of what a
// user does (typing any text into the eight inputs and the two shift
// coefficient boxes, Backspace, Return, Tab, Escape, "计算", "打印" with
// every answer of the printer), each checked against a model built on the
// calculation core.  After every command:
// - the boxes hold what was typed, or the proposal the transverse step wrote;
// - items 1 to 6 show the transverse step of the inputs on screen, or, while
//   those fail, the last ones that passed, struck through;
// - items 8 to 20 are empty or the geometry of the texts on screen;
// - every message was the one expected and none is left open;
// - a printout holds exactly the values that belong to the texts on screen.
//
// The budget and seed come from RC_PARAMS (the test main sets a fixed seed);
// RC_PARAMS="seed=... max_success=..." runs longer with another seed.
#include "mirrow/form1.h"

#include <QLineEdit>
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

#include "mirrow/gear_geometry.h"
#include "mirrow/gear_texts.h"
#include "numtext/numtext.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/state_machine.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"

namespace mirrow {
namespace {

using suitetest::Control;

// The boxes the user types into: the eight inputs in the order the
// transverse step reads them, then the two shift coefficients of item 7.
constexpr std::array<const char*, 10> kBoxes = {"Text1", "Text2",  "Text5",  "Text8",  "Text9",
                                                "Text10", "Text11", "Text3", "Text15", "Text16"};
constexpr int kText15 = 8;
constexpr int kText16 = 9;
constexpr std::array<const char*, 6> kItemsOneToSix = {"Text4", "Text6", "Text7", "Text12", "Text13", "Text14"};
// The boxes of items 8 to 20, in the order the window writes them.
constexpr std::array<const char*, 24> kGeometryBoxes = {
    "Text17", "Text18", "Text19", "Text20", "Text21", "Text23", "Text24", "Text25", "Text26", "Text27", "Text28", "Text29",
    "Text30", "Text31", "Text32", "Text33", "Text34", "Text35", "Text37", "Text38", "Text39", "Text40", "Text41", "Text42"};

// What an engineer types: module, pressure angle, helix angle, tooth
// numbers, addendum and clearance coefficients, face width, shift
// coefficients.
const suitetest::GoodNumbers kGood[] = {{0, 10, 2}, {10, 30, 1}, {0, 45, 1}, {5, 100, 0}, {5, 150, 0},
                                        {0, 1, 2},  {0, 1, 2},   {5, 100, 0}, {-1, 1, 3}, {-1, 1, 3}};

const std::string kInputDataWrong(kInputDataWrongMessage);

// How the printer answers a print job.
enum class Printer { Prints, Fails, NoneAndNo, NoneAndYesThenCancel };

struct Model {
  std::array<std::string, 10> texts = {"1", "20", "23", "10", "20", "1", "0.35", "12", "", ""};
  std::array<std::string, 6> items;  // items 1 to 6 as shown
  bool geometryShown = false;
  std::string focus = "Text1";
  bool selected = false;  // the focused box's text is selected
  std::vector<std::string> messages;
  std::size_t saveRequests = 0;
  std::vector<std::vector<std::string>> printouts;
};

// ---------------------------------------- the core on the model's texts --

GearInputTexts Inputs(const std::array<std::string, 10>& t) {
  return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]};
}

std::optional<GearState> Transverse(const std::array<std::string, 10>& t) {
  GearState state;
  if (!CalcTransverse(state, Inputs(t))) return std::nullopt;
  return state;
}

bool Readable(const std::string& text) { return numtext::LeadingNumber(text).ok(); }

// The state the core makes of the texts: the transverse step, the shift
// coefficients read from their boxes (left unset where unreadable) and, if
// asked, the geometry step.  None when the transverse step fails.
std::optional<GearState> StateOf(const std::array<std::string, 10>& t, bool geometry) {
  std::optional<GearState> state = Transverse(t);
  if (!state) return std::nullopt;
  if (!StoreXn1(*state, t[kText15])) state->Xn1.reset();
  if (!StoreXn2(*state, t[kText16])) state->Xn2.reset();
  if (geometry && !CalcGeometry(*state)) return std::nullopt;
  return state;
}

// ------------------------------------------------- the window's reactions --

void InputChanged(Model& m) {
  m.geometryShown = false;
  const std::optional<GearState> state = Transverse(m.texts);
  if (!state) {
    m.messages.push_back(kInputDataWrong);
    return;
  }
  const std::vector<QuantityText> shown = TransverseTexts(*state);
  for (std::size_t i = 0; i < m.items.size(); ++i) m.items[i] = shown[i].text;
  m.texts[kText15] = shown[6].text;
  m.texts[kText16] = shown[7].text;
}

void Edited(Model& m, int box, const std::vector<std::string>& steps) {
  for (const std::string& text : steps) {
    m.texts[box] = text;
    if (box == kText15 || box == kText16) {
      m.geometryShown = false;
      if (!Readable(text)) m.messages.push_back(kInputDataWrong);
    } else {
      InputChanged(m);
    }
  }
}

void Compute(Model& m) {
  const bool ready = Transverse(m.texts) && Readable(m.texts[kText15]) && Readable(m.texts[kText16]);
  m.geometryShown = ready && StateOf(m.texts, true).has_value();
  if (!m.geometryShown) m.messages.push_back(kInputDataWrong);
}

std::vector<std::string> Printout(const Model& m) {
  const GearState state = StateOf(m.texts, m.geometryShown).value_or(GearState{});
  std::vector<std::string> lines = PrintReportLines(state, suiteui::UserNumberLocale());
  for (std::string& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  return lines;
}

void Print(Model& m, Printer printer) {
  switch (printer) {
    case Printer::Prints:
      m.printouts.push_back(Printout(m));
      break;
    case Printer::Fails:
      m.messages.push_back("打印失败：纸张用完");
      break;
    case Printer::NoneAndNo:
      m.messages.push_back("没有配置打印机。是否将打印内容保存为 PDF 文件？");
      break;
    case Printer::NoneAndYesThenCancel:
      m.messages.push_back("没有配置打印机。是否将打印内容保存为 PDF 文件？");
      ++m.saveRequests;
      break;
  }
}

// --------------------------------------------------------------- the SUT --

struct Sut {
  explicit Sut(suitetest::ModelRun& r) : run(r) { RC_ASSERT(suitetest::ShowActive(window)); }
  suitetest::ModelRun& run;
  suitetest::ScriptedDialogs dialogs;
  Form1 window{dialogs};

  QLineEdit* Box(const char* name) { return Control<QLineEdit>(&window, QString::fromLatin1(name)); }
  std::string Text(const char* name) { return Box(name)->text().toStdString(); }
  QPushButton* Button(const char* name) { return Control<QPushButton>(&window, QString::fromLatin1(name)); }

  // Scripts the printer's answer to the next job.
  void Script(Printer printer) {
    switch (printer) {
      case Printer::Prints:
        dialogs.printResult = {suiteui::PrintOutcome::Printed, {}};
        dialogs.messageAnswers.clear();
        break;
      case Printer::Fails:
        dialogs.printResult = {suiteui::PrintOutcome::Failed, QStringLiteral("纸张用完")};
        break;
      case Printer::NoneAndNo:
        dialogs.printResult = {suiteui::PrintOutcome::NoPrinter, {}};
        dialogs.messageAnswers = {suiteui::MessageAnswer::No};
        break;
      case Printer::NoneAndYesThenCancel:
        dialogs.printResult = {suiteui::PrintOutcome::NoPrinter, {}};
        dialogs.messageAnswers = {suiteui::MessageAnswer::Yes};
        dialogs.saveAnswers.clear();  // the file dialog is cancelled
        break;
    }
  }
};

// ------------------------------------------------------------ the check --

// The window as its state-machine test sees it.
struct Mirrow {
  using Model = mirrow::Model;
  using Sut = mirrow::Sut;
  static constexpr int kBoxCount = 10;
  static const char* BoxName(int box) { return kBoxes[box]; }
  static QLineEdit& Box(Sut& sut, int box) { return *sut.Box(kBoxes[box]); }
  static rc::Gen<std::string> Text(int box) { return suitetest::TypedText(kGood[box]); }
  static void Edited(Model& m, int box, const std::vector<std::string>& steps) { mirrow::Edited(m, box, steps); }

  static bool MayPressReturn(const Model& m) { return m.focus != "Command2"; }  // 退出 ends the run
  // Return presses the focused button; there is no navigation from a box.
  static void Return(Model& m) {
    if (m.focus == "Command1") Compute(m);
    if (m.focus == "Command3") Print(m, Printer::Prints);
  }

  static const std::vector<std::string>& TabChain() {
    static const std::vector<std::string> chain = {
        "Text1",  "Text2",  "Text8",  "Text9",  "Text10", "Text11", "Text3",  "Command1", "Command2",
        "Text5",  "Text17", "Text18", "Text19", "Text20", "Text21", "Text23", "Text24",   "Text25",
        "Text26", "Text27", "Text28", "Text29", "Text30", "Text31", "Text32", "Text33",   "Text34",
        "Text35", "Text37", "Text38", "Text39", "Text40", "Text41", "Text42", "Command3", "Text16",
        "Text15", "Text14", "Text13", "Text12", "Text7",  "Text6",  "Text4"};
    return chain;
  }

  static void Check(const Model& before, const Model& m, Sut& sut) {
    std::array<std::string, 10> shown;
    for (std::size_t i = 0; i < kBoxes.size(); ++i) shown[i] = sut.Text(kBoxes[i]);

    // Whatever the model says, against the core on the texts on screen:
    // items 1 to 6 shown plainly are those of the inputs, and struck through
    // only while the inputs fail; items 8 to 20 are empty or the geometry.
    const std::optional<GearState> transverse = Transverse(shown);
    const std::vector<QuantityText> items = transverse ? TransverseTexts(*transverse) : std::vector<QuantityText>{};
    for (std::size_t i = 0; i < kItemsOneToSix.size(); ++i) {
      const bool current = suiteui::ShownAsCurrent(*sut.Box(kItemsOneToSix[i]));
      RC_ASSERT(current == transverse.has_value());
      if (current) RC_ASSERT(sut.Text(kItemsOneToSix[i]) == items[i].text);
    }
    std::vector<std::string> geometry;
    bool empty = true;
    for (const char* box : kGeometryBoxes) {
      geometry.push_back(sut.Text(box));
      empty = empty && geometry.back().empty();
    }
    if (!empty) {
      const std::optional<GearState> state = StateOf(shown, true);
      RC_ASSERT(state.has_value());
      const std::vector<QuantityText> expected = GeometryTexts(*state);
      for (std::size_t i = 0; i < expected.size(); ++i) RC_ASSERT(geometry[i] == expected[i].text);
    }

    // The model.
    RC_ASSERT(shown == m.texts);
    for (std::size_t i = 0; i < kItemsOneToSix.size(); ++i) RC_ASSERT(sut.Text(kItemsOneToSix[i]) == m.items[i]);
    RC_ASSERT(empty == !m.geometryShown);
    RC_ASSERT(suitetest::FocusName() == m.focus);
    RC_ASSERT(suitetest::MessageTexts(sut.dialogs, "Mirrow") == m.messages);
    RC_ASSERT(sut.dialogs.saveRequests.size() == m.saveRequests);
    RC_ASSERT(suitetest::NoDialogOpen());

    // Printouts: the model's, made from the texts on screen (the same as the
    // model's, checked above).
    RC_ASSERT(sut.dialogs.printed.size() == m.printouts.size());
    if (!m.printouts.empty()) {
      std::vector<std::string> printed;
      for (const QString& line : sut.dialogs.printed.back().lines) printed.push_back(line.toStdString());
      RC_ASSERT(printed == m.printouts.back());
    }

    if (!empty) sut.run.Count("geometry shown");
    if (!transverse) sut.run.Count("transverse failing");
    if (m.printouts.size() > before.printouts.size()) sut.run.Count("printed");
  }
};

using Step = suitetest::Step<Mirrow>;

struct ClickCompute : Step {
  void apply(Model& m) const override {
    m.focus = "Command1";
    Compute(m);
  }
  void Do(Sut& sut) const override { QTest::mouseClick(sut.Button("Command1"), Qt::LeftButton); }
  void show(std::ostream& os) const override { os << "click 计算"; }
};

struct ClickPrint : Step {
  Printer printer = *rc::gen::element(Printer::Prints, Printer::Prints, Printer::Fails, Printer::NoneAndNo,
                                      Printer::NoneAndYesThenCancel);

  void apply(Model& m) const override {
    m.focus = "Command3";
    Print(m, printer);
  }
  void Do(Sut& sut) const override {
    sut.Script(printer);
    QTest::mouseClick(sut.Button("Command3"), Qt::LeftButton);
    sut.Script(Printer::Prints);  // what Return on 打印 meets
  }
  void show(std::ostream& os) const override {
    static constexpr const char* kAnswers[] = {"prints", "fails", "no printer, no PDF",
                                               "no printer, PDF file dialog cancelled"};
    os << "click 打印, the printer " << kAnswers[static_cast<int>(printer)];
  }
};

Model Initial() {
  Model m;
  InputChanged(m);  // the load runs the transverse step on the default texts
  return m;
}

TEST(MirrowModel, EveryResultShownOrPrintedBelongsToTheTextsOnScreen) {
  EXPECT_TRUE((suitetest::CheckWindow<Mirrow, ClickCompute, ClickPrint>("mirrow", Initial())));
}

}  // namespace
}  // namespace mirrow
