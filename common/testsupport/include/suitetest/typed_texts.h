// What the state-machine tests share, without Qt (RapidCheck's stateful
// testing): the texts a user may type into a number box, what typing does to
// a box's text keystroke by keystroke, and the figures of a run.  The models'
// state machines use it alone; the windows' through state_machine.h.
#pragma once

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace suitetest {

// The numbers an engineer would type into a box: a whole part from `low` to
// `high` and up to `decimals` digits after the full stop.
struct GoodNumbers {
  int low = 0;
  int high = 100;
  int decimals = 3;
};

// A good number of the box, written with `decimal` ('.' or ',').
rc::Gen<std::string> GoodNumber(const GoodNumbers& good, char decimal = '.');

// Texts a user may type into a number box: mostly good numbers of the box
// written with `decimal`, and the same numbers with the other decimal sign,
// numbers at the edges of the double range, nonsense, the empty text, long
// texts and Chinese texts (UTF-8).
rc::Gen<std::string> TypedText(const GoodNumbers& good, char decimal = '.');

// What typing does to a box, keystroke by keystroke: the text after every
// keystroke that changes it (a box raises its change reaction for each).
// `selected` says whether the box's whole text is selected when typing
// starts (typing then replaces it).
std::vector<std::string> TypingSteps(const std::string& before, const std::string& typed, bool selected);
// The same for Ctrl+A and Delete (Entry::Replace with an empty text).
std::vector<std::string> DeletingSteps(const std::string& before);
// The same for one Backspace with the cursor at the end.
std::vector<std::string> BackspaceSteps(const std::string& before, bool selected);

// A text for a command's description: quoted, as typed.
std::string Quoted(const std::string& text);

// Sequences and commands run and the time taken, printed when the run ends
// (shrinking a failure runs sequences again; they are counted too).
class ModelRun {
 public:
  explicit ModelRun(std::string window);
  ~ModelRun();
  ModelRun(const ModelRun&) = delete;
  ModelRun& operator=(const ModelRun&) = delete;

  void Sequence() { ++sequences_; }
  void Command() { ++commands_; }
  // Counts an outcome worth knowing the frequency of ("computed").
  void Count(const std::string& outcome) { ++outcomes_[outcome]; }

 private:
  std::string window_;
  std::size_t sequences_ = 0;
  std::size_t commands_ = 0;
  std::map<std::string, std::size_t> outcomes_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace suitetest
