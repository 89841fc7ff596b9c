// State-machine test of taliset: random sequences of what a user does in the
// main window and its three tool windows (typing any text into any box,
// clicks, list choices, keys, look-ups, saving, printing, the viewer's
// pushes, the data manager and the combiner), each followed by the session's
// checks against the engine, records and reports cores.  RapidCheck shrinks
// a failing sequence to the shortest one that still fails; each one found is
// kept below as a plain test.
//
// The test command runs it with the fixed seed and budget of the shared test
// main; RC_PARAMS="seed=<n> max_success=<m>" explores further.
#include <QApplication>

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>
#include <rapidcheck/state.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "session.h"

namespace taliset::testing {
namespace {

using suiteui::MessageAnswer;
using suiteui::PrintOutcome;

// --------------------------------------------------------- the generators --

// An integer in [min, max), every one as likely whatever size RapidCheck has
// reached (its inRange narrows the range with the size).
rc::Gen<int> Between(int min, int max) { return rc::gen::resize(100, rc::gen::inRange(min, max)); }

// Texts a box may be given: the good numbers of that box, numbers at the
// edges of the single and 16-bit ranges, nonsense, nothing, the comma of a
// German keyboard, texts too long for any field, Chinese.
rc::Gen<std::string> TextFor(const std::string& box) {
  std::vector<std::string> good;
  if (box == "txtParameter_0") good = {"R-001", "r-002", "T-9", "α-2", "轴系一号"};
  else if (box == "txtParameter_1") good = {"10", "7.5", "5.5/3", "250/200", "10/8"};
  else if (box == "txtParameter_2") good = {"1000", "970", "1450"};
  else if (box == "txtParameter_3") good = {"300", "420", "250"};
  else if (box == "txtParameter_4") good = {"180", "90", "0", "45"};
  else if (box == "txtGear_0" || box == "txtGear_4") good = {"80", "70", "100"};
  else if (box == "txtGear_1" || box == "txtGear_5") good = {"200", "100", "150"};
  else if (box == "txtGear_2" || box == "txtGear_6") good = {"0", "12", "8.5"};
  else if (box == "txtGear_3" || box == "txtGear_7") good = {"20", "25"};
  else if (box.ends_with("_0")) good = {"22210", "22212", "30210", "nu2210e", "α1", "7210"};
  else if (box.ends_with("_1")) good = {"0.3", "0.42", "0.4"};
  else if (box.ends_with("_2")) good = {"2.2", "1.4", "1.5"};
  else if (box.ends_with("_3")) good = {"3.3", "2.1"};
  else if (box.ends_with("_4")) good = {"100", "80", "122.5"};
  else good = {"50", "-50", "0"};  // txtWeight
  static const std::vector<std::string> edge = {"0",     "-1",    "32767", "32768",  "-32769", "1E38",
                                                "3.5E38", "1e-45", "1.5E3", "0.0001", "-0"};
  static const std::vector<std::string> nonsense = {"abc", "12abc", " 1 2 0 ", "/", "--5", "1..2", "e5", "+", "5/"};
  static const std::vector<std::string> comma = {"0,3", "2,2", "1.000,5", "10,5"};
  static const std::vector<std::string> chinese = {"调心滚子轴承", "轴承", "十", "ｓｋｆ", "ж"};
  return rc::gen::weightedOneOf<std::string>({
      {6, rc::gen::elementOf(good)},
      {2, rc::gen::elementOf(edge)},
      {1, rc::gen::elementOf(nonsense)},
      {1, rc::gen::just(std::string())},
      {1, rc::gen::elementOf(comma)},
      {1, rc::gen::element(std::string(40, '9'), std::string("1234567890123456789012345"))},
      {1, rc::gen::elementOf(chinese)},
  });
}

// Answers of the dialogs: a file name for a save dialog (cancel, a new or
// Chinese name, a folder that does not exist, a PDF), or a source for the
// combiner's open dialog.
rc::Gen<Answers> SaveAnswers() {
  return rc::gen::exec([] {
    Answers a;
    const int messages = *Between(0, 3);
    for (int i = 0; i < messages; ++i)
      a.messages.push_back(*rc::gen::element(MessageAnswer::Ok, MessageAnswer::Cancel, MessageAnswer::Yes,
                                             MessageAnswer::No));
    const int files = *Between(1, 3);
    for (int i = 0; i < files; ++i)
      a.files.push_back(*rc::gen::weightedOneOf<std::string>({
          {3, rc::gen::just(std::string("report.txt"))},
          {2, rc::gen::just(std::string("结果.txt"))},
          {1, rc::gen::just(std::string())},
          {1, rc::gen::just(std::string("missing/out.txt"))},
      }));
    a.print = *rc::gen::element(PrintOutcome::Printed, PrintOutcome::Failed);
    return a;
  });
}

// 打印窗口 on a machine with a printer, with one that fails, or with none (then
// the offer of a PDF file is declined or names a folder that does not
// exist: a PDF written for real takes seconds, and the window-print tests
// write one).
rc::Gen<Answers> PrintAnswers() {
  return rc::gen::exec([] {
    Answers a;
    a.messages.push_back(*rc::gen::element(MessageAnswer::Ok, MessageAnswer::Cancel));  // 确定要打印当前窗口?
    a.print = *rc::gen::element(PrintOutcome::Printed, PrintOutcome::NoPrinter, PrintOutcome::Failed);
    if (a.print == PrintOutcome::NoPrinter) {
      a.messages.push_back(*rc::gen::element(MessageAnswer::Yes, MessageAnswer::No));
      a.files.push_back(*rc::gen::element(std::string(), std::string("missing/out.pdf")));
    }
    return a;
  });
}

rc::Gen<Answers> OpenAnswers() {
  return rc::gen::exec([] {
    Answers a;
    a.files.push_back(*rc::gen::weightedOneOf<std::string>({
        {4, rc::gen::just(std::string("src.sav"))},
        {1, rc::gen::element(std::string(), std::string("bearing.sav"), std::string("none.sav"),
                             std::string("gear.sav"))},
    }));
    return a;
  });
}

// ----------------------------------------------------------- the commands --

struct Nothing {};  // the model is the cores the session checks against
using Command = rc::state::Command<Nothing, Session>;

void Verify(const Session& session) {
  if (session.Violations().empty()) return;
  std::ostringstream what;
  for (const std::string& v : session.Violations()) what << v << "; ";
  RC_FAIL(what.str());
}

struct Counters {
  long sequences = 0;
  long commands = 0;
};
Counters& Count() {
  static Counters counters;
  return counters;
}

// Every command: what it does is shown as the session method it calls.
template <class Derived>
struct Act : Command {
  void run(const Nothing&, Session& s) const override {
    ++Count().commands;
    static_cast<const Derived*>(this)->Do(s);
    Verify(s);
  }
};

struct TypeText : Act<TypeText> {
  std::string box = *rc::gen::elementOf(std::vector<std::string>(std::begin(kMainBoxes), std::end(kMainBoxes)));
  std::string text = *TextFor(box);
  void Do(Session& s) const { s.TypeInto(box, text); }
  void show(std::ostream& os) const override { os << "TypeInto(\"" << box << "\", \"" << text << "\")"; }
};

struct Fill : Act<Fill> {
  int variant = *Between(0, 3);
  void Do(Session& s) const { s.FillCase(variant); }
  void show(std::ostream& os) const override { os << "FillCase(" << variant << ")"; }
};

// 计算 as often as a user presses it: by the button, F5 or the menu.
struct Compute : Act<Compute> {
  int how = *Between(0, 3);
  void Do(Session& s) const {
    if (how == 0) s.Click("cmdCompute");
    if (how == 1) s.Key(Qt::Key_F5);
    if (how == 2) s.Menu("mnuCompute");
  }
  void show(std::ostream& os) const override {
    os << (how == 0 ? "Click(\"cmdCompute\")" : how == 1 ? "Key(Qt::Key_F5)" : "Menu(\"mnuCompute\")");
  }
};

// The commands that need a finished computation, and printing: 保存参数 and
// 保存结果 by button or menu, the detailed export, 打印窗口.
struct SaveOrPrint : Act<SaveOrPrint> {
  std::string command = *rc::gen::element(std::string("cmdSaveParameter"), std::string("mnuSaveParameter"),
                                          std::string("cmdSaveResult"), std::string("mnuSaveResult"),
                                          std::string("Test"), std::string("mnuToolsPrint"));
  Answers answers = command == "mnuToolsPrint" ? *PrintAnswers() : *SaveAnswers();
  void Do(Session& s) const {
    if (command.rfind("cmd", 0) == 0)
      s.Click(command, answers);
    else
      s.Menu(command, answers);
  }
  void show(std::ostream& os) const override {
    os << (command.rfind("cmd", 0) == 0 ? "Click(\"" : "Menu(\"") << command << "\")" << answers;
  }
};

struct ClickButton : Act<ClickButton> {
  std::string button = *rc::gen::elementOf(std::vector<std::string>(std::begin(kMainButtons), std::end(kMainButtons)));
  Answers answers = *SaveAnswers();
  void Do(Session& s) const { s.Click(button, answers); }
  void show(std::ostream& os) const override { os << "Click(\"" << button << "\")" << answers; }
};

struct MenuItem : Act<MenuItem> {
  std::string item = *rc::gen::elementOf(std::vector<std::string>(std::begin(kMainMenuItems), std::end(kMainMenuItems)));
  Answers answers = *SaveAnswers();
  void Do(Session& s) const { s.Menu(item, answers); }
  void show(std::ostream& os) const override { os << "Menu(\"" << item << "\")" << answers; }
};

struct PressKey : Act<PressKey> {
  int key = *rc::gen::element<int>(Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_F5, Qt::Key_E);
  Answers answers = *SaveAnswers();
  void Do(Session& s) const { s.Key(key, key == Qt::Key_E, answers); }
  void show(std::ostream& os) const override {
    const char* name = key == Qt::Key_Return  ? "Qt::Key_Return"
                       : key == Qt::Key_Tab    ? "Qt::Key_Tab"
                       : key == Qt::Key_Backtab ? "Qt::Key_Backtab"
                       : key == Qt::Key_Escape ? "Qt::Key_Escape"
                       : key == Qt::Key_F5     ? "Qt::Key_F5"
                                               : "Qt::Key_E, true";
    os << "Key(" << name << ")" << answers;
  }
};

struct ClickOptionCmd : Act<ClickOptionCmd> {
  std::string option = *rc::gen::elementOf(std::vector<std::string>(std::begin(kMainOptions), std::end(kMainOptions)));
  void Do(Session& s) const { s.ClickOption(option); }
  void show(std::ostream& os) const override { os << "ClickOption(\"" << option << "\")"; }
};

struct ChooseTypeCmd : Act<ChooseTypeCmd> {
  char bearing = *rc::gen::element('A', 'B');
  int entry = *Between(0, 5);
  void Do(Session& s) const { s.ChooseType(bearing, entry); }
  void show(std::ostream& os) const override { os << "ChooseType('" << bearing << "', " << entry << ")"; }
};

struct WheelCmd : Act<WheelCmd> {
  char bearing = *rc::gen::element('A', 'B');
  int steps = *rc::gen::element(1, -1, 2);
  bool focused = *rc::gen::arbitrary<bool>();
  void Do(Session& s) const { s.Wheel(bearing, steps, focused); }
  void show(std::ostream& os) const override {
    os << "Wheel('" << bearing << "', " << steps << ", " << (focused ? "true" : "false") << ")";
  }
};

struct LookUpCmd : Act<LookUpCmd> {
  std::string box = *rc::gen::element(std::string("txtParameter_0"), std::string("txtBearingA_0"),
                                      std::string("txtBearingB_0"));
  std::string key = *rc::gen::elementOf(std::vector<std::string>{
      "R-001", "r-001", "T-9", "r-low", "R-LOW", "α-2", "Α-2", "ZERO", "NONE", "22210", "22212", "30210",
      "nu2210e", "NU2210E", "α1", "Α1", "7210", "", "ω3", "NEW1"});
  void Do(Session& s) const { s.LookUp(box, key); }
  void show(std::ostream& os) const override { os << "LookUp(\"" << box << "\", \"" << key << "\")"; }
};

struct ViewerCmd : Act<ViewerCmd> {
  int action = *Between(0, 5);  // view, filter, push, exit, push
  int option = *Between(0, 2);
  std::string text = *rc::gen::element(std::string("50"), std::string("60"), std::string("0"), std::string(""),
                                       std::string("abc"), std::string("40000"));
  bool byEnter = *rc::gen::arbitrary<bool>();
  int row = *Between(0, 8);
  int entry = *Between(0, 3);
  void Do(Session& s) const {
    switch (action) {
      case 0: s.ViewerView(option); break;
      case 1: s.ViewerFilter(text, byEnter); break;
      case 3: s.ViewerExit(); break;
      default: s.ViewerPush(row, entry); break;
    }
  }
  void show(std::ostream& os) const override {
    switch (action) {
      case 0: os << "ViewerView(" << option << ")"; break;
      case 1: os << "ViewerFilter(\"" << text << "\", " << (byEnter ? "true" : "false") << ")"; break;
      case 3: os << "ViewerExit()"; break;
      default: os << "ViewerPush(" << row << ", " << entry << ")"; break;
    }
  }
};

struct EditerCmd : Act<EditerCmd> {
  int action = *Between(0, 12);
  int row = *Between(0, 9);
  int box = *Between(0, 8);
  std::string text = box == 0 ? *rc::gen::element(std::string("nsk6206"), std::string("α1"), std::string("Α1"),
                                                  std::string("22210"), std::string("DumpLines"), std::string(""),
                                                  std::string("   "), std::string("ω3"))
                              : *TextFor(box < 5 ? "txtBearingA_" + std::to_string(box) : "txtGear_1");
  int entry = *Between(0, 5);
  void Do(Session& s) const {
    switch (action) {
      case 0: s.EditerClickLine(row); break;
      case 1: s.EditerAdd(); break;
      case 2: s.EditerEdit(); break;
      case 3: s.EditerChooseType(entry); break;
      case 4: s.EditerUpdate(); break;
      case 5: s.EditerEnterInModel(); break;
      case 6: s.EditerClose(); break;
      case 10:  // a whole bearing added
        s.EditerAdd();
        s.EditerTypeInto(0, box == 0 ? text : "NEW-" + std::to_string(box));
        s.EditerTypeInto(4, "95.5");
        s.EditerChooseType(entry);
        s.EditerUpdate();
        break;
      case 11:  // the list exported
        s.EditerAdd();
        s.EditerTypeInto(0, "DumpLines");
        s.EditerEnterInModel();
        break;
      default: s.EditerTypeInto(box, text); break;
    }
  }
  void show(std::ostream& os) const override {
    switch (action) {
      case 0: os << "EditerClickLine(" << row << ")"; break;
      case 1: os << "EditerAdd()"; break;
      case 2: os << "EditerEdit()"; break;
      case 3: os << "EditerChooseType(" << entry << ")"; break;
      case 4: os << "EditerUpdate()"; break;
      case 5: os << "EditerEnterInModel()"; break;
      case 6: os << "EditerClose()"; break;
      case 10:
        os << "EditerAdd(); EditerTypeInto(0, \"" << (box == 0 ? text : "NEW-" + std::to_string(box))
           << "\"); EditerTypeInto(4, \"95.5\"); EditerChooseType(" << entry << "); EditerUpdate()";
        break;
      case 11: os << "EditerAdd(); EditerTypeInto(0, \"DumpLines\"); EditerEnterInModel()"; break;
      default: os << "EditerTypeInto(" << box << ", \"" << text << "\")"; break;
    }
  }
};

struct CombinerCmd : Act<CombinerCmd> {
  int action = *Between(0, 5);
  Answers answers = *OpenAnswers();
  std::string text = *rc::gen::element(std::string("src.sav"), std::string("x"), std::string(""));
  void Do(Session& s) const {
    switch (action) {
      case 0: s.CombinerOpenFile(answers); break;
      case 1: s.CombinerTypeSource(text); break;
      case 2: s.CombinerStart(); break;
      case 3: s.CombinerExit(); break;
      default:  // a source chosen and merged
        s.CombinerOpenFile(answers);
        s.CombinerStart();
        break;
    }
  }
  void show(std::ostream& os) const override {
    switch (action) {
      case 0: os << "CombinerOpenFile(" << answers << ")"; break;
      case 1: os << "CombinerTypeSource(\"" << text << "\")"; break;
      case 2: os << "CombinerStart()"; break;
      case 3: os << "CombinerExit()"; break;
      default: os << "CombinerOpenFile(" << answers << "); CombinerStart()"; break;
    }
  }
};

// The figures of the exploration, printed once all tests have run.
class Figures : public ::testing::Environment {
 public:
  void TearDown() override {
    if (Count().sequences == 0) return;
    std::cout << "[ taliset state machine ] " << Count().sequences << " sequences, " << Count().commands
              << " commands, " << seconds_ << " s" << std::endl;
    for (const auto& [what, n] : Session::Reached()) std::cout << "    " << what << ": " << n << std::endl;
  }
  double seconds_ = 0;
};
Figures* const figures = static_cast<Figures*>(::testing::AddGlobalTestEnvironment(new Figures));

RC_GTEST_PROP(TalisetStateMachine, EveryResultShownBelongsToTheInputsShown, ()) {
  const auto start = std::chrono::steady_clock::now();
  ++Count().sequences;
  {
    Session session;
    RC_ASSERT(session.AllViolations().empty());
    // Sequences of 1 to 40 commands, whatever the size RapidCheck has reached.
    const auto commands = *rc::gen::resize(
        39, rc::state::gen::commands(
                Nothing{}, rc::state::gen::execOneOfWithArgs<
                               TypeText, TypeText, TypeText, TypeText, Fill, Fill, Compute, Compute, Compute,
                               SaveOrPrint, SaveOrPrint, SaveOrPrint, ClickButton, MenuItem, PressKey, ClickOptionCmd, ChooseTypeCmd, WheelCmd,
                               LookUpCmd, LookUpCmd, ViewerCmd, ViewerCmd, EditerCmd, EditerCmd, EditerCmd,
                               CombinerCmd>()));
    rc::state::runAll(commands, Nothing{}, session);
  }
  figures->seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// ------------------------------------------- sequences found, kept as tests --

void ExpectNothingAmiss(const Session& s) {
  EXPECT_TRUE(s.AllViolations().empty()) << [&] {
    std::string all;
    for (const std::string& v : s.AllViolations()) all += v + "\n";
    return all;
  }();
}

// A gear edited after a computation: the lives of the old gear stayed on
// screen as if they were the new one's.
TEST(TalisetFoundSequences, AnInputEditedAfterAComputationLeavesNoLifeOfTheOldInputs) {
  Session s;
  s.FillCase(0);
  s.Menu("mnuCompute", {{}, {}, PrintOutcome::Failed});
  s.TypeInto("txtGear_4", "100");
  ExpectNothingAmiss(s);
}

// Enter in B's model box with A's model copies A's four values; with B of a
// type that uses no e and Y factors they landed in B's shut boxes, shown but
// neither editable nor used.
TEST(TalisetFoundSequences, ValuesCopiedFromAStayOutOfTheBoxesBsTypeShuts) {
  Session s;
  s.FillCase(0);
  s.LookUp("txtBearingB_0", "NU2210E");
  s.LookUp("txtBearingB_0", "22210");
  ExpectNothingAmiss(s);
}

// The own weight typed after a computation changes the axial loads, but the
// lives of the old weight stayed on screen and both save commands stayed on.
TEST(TalisetFoundSequences, TheOwnWeightTypedAfterAComputationMakesTheLivesStale) {
  Session s;
  s.FillCase(0);
  s.ClickOption("chkWeight");
  s.Click("cmdCompute");
  s.TypeInto("txtWeight", "50");
  ExpectNothingAmiss(s);
}

}  // namespace
}  // namespace taliset::testing
