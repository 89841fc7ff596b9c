// taliset as a user works it: the main window with its three tool windows on
// a data folder of their own, every action done with the mouse and the
// keyboard, every dialog answered through the scripted seam.  After each
// action the session checks what the user sees against the Qt-free cores
// (engine, records, reports) and lists what does not hold.
//
// The state-machine test drives a session with random actions; the plain
// regression tests replay the sequences it found.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/shaft_state.h"
#include "suitetest/scripted_dialogs.h"
#include "suiteui/dialogs.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace taliset {
class MainWindow;
}

namespace taliset::testing {

// The input boxes of the main window, by name.
inline const char* const kMainBoxes[] = {
    "txtParameter_0", "txtParameter_1", "txtParameter_2", "txtParameter_3", "txtParameter_4", "txtGear_0",
    "txtGear_1",      "txtGear_2",      "txtGear_3",      "txtGear_4",      "txtGear_5",      "txtGear_6",
    "txtGear_7",      "txtBearingA_0",  "txtBearingA_1",  "txtBearingA_2",  "txtBearingA_3",  "txtBearingA_4",
    "txtBearingB_0",  "txtBearingB_1",  "txtBearingB_2",  "txtBearingB_3",  "txtBearingB_4",  "txtWeight",
};
inline const char* const kMainButtons[] = {"cmdView", "cmdCompute", "cmdSaveResult", "cmdSaveParameter", "cmdClear"};
inline const char* const kMainMenuItems[] = {"mnuView",         "mnuCompute",       "mnuSaveResult",
                                             "mnuSaveParameter", "mnuClear",         "Test",
                                             "mnuToolsCombiner", "mnuToolsEditer",   "mnuToolsPrint"};
inline const char* const kMainOptions[] = {"optAssembleA",    "optAssembleB",    "optDirection1_0", "optDirection1_1",
                                           "optDirection2_0", "optDirection2_1", "chkWeight"};

// How the scripted dialogs answer during one action: message boxes in turn
// (then their first button), file dialogs in turn (then cancel; a name
// without a folder is taken in the data folder, "" cancels), and how every
// print job ends.
struct Answers {
  std::vector<suiteui::MessageAnswer> messages;
  std::vector<std::string> files;
  suiteui::PrintOutcome print = suiteui::PrintOutcome::Printed;
};
std::ostream& operator<<(std::ostream& os, const Answers& a);

class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // ---- the main window
  // Clicks into the box, selects all and types `text` over it (nothing when
  // the box is disabled).
  void TypeInto(const std::string& box, const std::string& text);
  // A whole shaft system typed in: 0 reference case 1 (spherical roller
  // bearings), 1 helical gears on single-row tapered bearings, 2 two powers.
  void FillCase(int variant);
  void Click(const std::string& button, const Answers& answers = {});
  void Menu(const std::string& item, const Answers& answers = {});
  // A key pressed where the main window's focus is: Qt::Key_Return, Key_Tab,
  // Key_Backtab, Key_Escape, Key_F5; `control` adds Ctrl (Ctrl+E).
  void Key(int key, bool control = false, const Answers& answers = {});
  void ClickOption(const std::string& option);
  // An entry chosen in the drop-down of cboTypeA ('A') or cboTypeB ('B').
  void ChooseType(char bearing, int entry);
  // The mouse wheel over a type list, with the list focused first or not.
  void Wheel(char bearing, int steps, bool focused);
  // A key typed into a key box and Enter pressed.
  void LookUp(const std::string& box, const std::string& key);

  // The tool windows are opened from the main window first when they are
  // not open (查找, the tools menu), as the user opens them; closing
  // and leaving them close them.

  // ---- the record viewer
  void ViewerView(int option);  // 1 shaft systems, 0 bearings
  void ViewerFilter(const std::string& text, bool byEnter);
  // Left click on line `row` of the shown list, right click, then the entry
  // of the pop-up menu: 0 ->编号, 1 ->轴承A, 2 ->轴承B.
  void ViewerPush(int row, int entry);
  void ViewerExit();

  // ---- the data manager (opened from the tools menu)
  void EditerClickLine(int row);
  void EditerAdd();
  void EditerEdit();
  // Box 0..4 txtBearing (model, e, Y1, Y2, Cr), 5..7 txtParameter (d, D, B).
  void EditerTypeInto(int box, const std::string& text);
  void EditerChooseType(int entry);
  void EditerUpdate();
  void EditerEnterInModel();
  void EditerClose();

  // ---- the record combiner (opened from the tools menu)
  void CombinerOpenFile(const Answers& answers);
  void CombinerTypeSource(const std::string& text);
  void CombinerStart();
  void CombinerExit();

  // What did not hold after the last action (empty when all is well).
  const std::vector<std::string>& Violations() const { return violations_; }
  // Every violation so far, with the action it followed.
  const std::vector<std::string>& AllViolations() const { return all_; }

  MainWindow& Window() { return *window_; }

  // How often the actions of all sessions reached what the checks look at
  // (computations completed, records saved, files written, ...).
  static std::map<std::string, long>& Reached();
  std::filesystem::path Folder() const;

 private:
  struct Snapshot;
  template <class F>
  void Step(const std::string& what, const Answers& answers, F&& action);
  void Check(const Snapshot& before, const Answers& answers);
  Snapshot Take() const;

  QWidget* Central() const;
  QLineEdit* MainBox(const std::string& name) const;
  QWidget* Tool(const char* name) const;
  QWidget* OpenTool(const char* name);
  bool Activate(QWidget* window) const;
  void TypeOver(QLineEdit* box, const std::string& text);
  ShaftInputs ScreenInputs() const;
  std::string Resolve(const std::string& answer) const;
  void ExpectBearing(char bearing, const std::array<std::string, 4>& values, int type);
  void ExpectLoadedShaft(const std::string& typed);

  class ComputeWatch;

  QTemporaryDir dir_;
  suitetest::ScriptedDialogs dialogs_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<ComputeWatch> watch_;
  std::optional<ShaftInputs> atCompute_;  // the inputs of the last completed computation
  std::vector<std::string> pending_;  // what an action found itself
  std::vector<std::string> violations_;
  std::vector<std::string> all_;
  std::string lastAction_;
};

}  // namespace taliset::testing
