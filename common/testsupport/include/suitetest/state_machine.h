// What the state-machine tests of the windows share (RapidCheck's stateful
// testing), beyond the Qt-free half in typed_texts.h: typing texts the way a
// user does, the keyboard, the check that no dialog was left open.
#pragma once

#include <QString>

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "suitetest/scripted_dialogs.h"
#include "suitetest/typed_texts.h"
#include "suitetest/window_test.h"

class QLineEdit;
class QWidget;

namespace suitetest {

// The decimal sign of the user's locale, for the good numbers of a window
// that reads numbers as the user's locale writes them.
char UserDecimal();

// How a text goes into a box: typed over everything (the box's text selected
// first; an empty text deletes it) or after its end.
enum class Entry { Replace, Append };

// Clicks into `box` and types `text` (UTF-8) with the keyboard, as `how`
// says.
void EnterText(QLineEdit& box, const std::string& text, Entry how);
// Clicks into `box`, goes to its end and presses Backspace.
void BackspaceAtEnd(QLineEdit& box);

// Keys sent to whatever has the focus.
enum class Key { Return, Tab, Escape, Backspace };
void Press(Key key);
const char* KeyName(Key key);

// The name of the widget with the keyboard focus, empty when none has it.
std::string FocusName();

// True when no message box or other dialog is open: every question went
// through the scripted seam and was answered there.
bool NoDialogOpen();

// The texts of the messages shown through the scripted seam so far; one
// under another title than `title` reads "[its title] text".
std::vector<std::string> MessageTexts(const suitetest::ScriptedDialogs& dialogs, const std::string& title);

// ------------------------------------------------ commands every window has --
//
// The commands on the input boxes and the keyboard that every window's test
// shares, for a window description W with
//   using Model = ...;  // with `texts` (one std::string a box), `focus` (the
//                       // focused widget's name) and `selected` (its whole
//                       // text is selected)
//   using Sut = ...;    // with `run`, the ModelRun
//   static constexpr int kBoxCount;                 // the boxes a user types into
//   static const char* BoxName(int box);
//   static QLineEdit& Box(Sut& sut, int box);
//   static rc::Gen<std::string> Text(int box);     // what may be typed into it
//   static void Edited(Model& m, int box, const std::vector<std::string>& steps);
//                                                  // its reactions, keystroke by keystroke
//   static bool MayPressReturn(const Model& m);    // not where Return ends the program
//   static void Return(Model& m);                  // what Return does at the focus
//   static const std::vector<std::string>& TabChain();
//   static void Check(const Model& before, const Model& after, Sut& sut);

template <class W>
int BoxIndex(const std::string& name) {
  for (int box = 0; box < W::kBoxCount; ++box)
    if (name == W::BoxName(box)) return box;
  return -1;
}

// One command: does something to the window, then checks the screen against
// the model's state after it.
template <class W>
struct Step : rc::state::Command<typename W::Model, typename W::Sut> {
  using Model = typename W::Model;
  using Sut = typename W::Sut;
  void run(const Model& s0, Sut& sut) const override {
    sut.run.Command();
    Do(sut);
    W::Check(s0, this->nextState(s0), sut);
  }
  virtual void Do(Sut& sut) const = 0;
};

// Clicks into a box and types a text over what it holds or after it.
template <class W>
struct EnterInto : Step<W> {
  int box = *rc::gen::inRange(0, W::kBoxCount);
  Entry how = *rc::gen::element(Entry::Replace, Entry::Append);
  std::string text = *W::Text(box);

  void apply(typename W::Model& m) const override {
    const std::string before = m.texts[box];
    if (how == Entry::Append)
      W::Edited(m, box, TypingSteps(before, text, false));
    else if (text.empty())
      W::Edited(m, box, DeletingSteps(before));
    else
      W::Edited(m, box, TypingSteps(before, text, true));
    m.focus = W::BoxName(box);
    m.selected = false;
  }
  void Do(typename W::Sut& sut) const override { EnterText(W::Box(sut, box), text, how); }
  void show(std::ostream& os) const override {
    os << (how == Entry::Replace ? "type over " : "type after ") << W::BoxName(box) << ": " << Quoted(text);
  }
};

// Clicks into a box and deletes its last character.
template <class W>
struct BackspaceIn : Step<W> {
  int box = *rc::gen::inRange(0, W::kBoxCount);

  void apply(typename W::Model& m) const override {
    W::Edited(m, box, BackspaceSteps(m.texts[box], false));
    m.focus = W::BoxName(box);
    m.selected = false;
  }
  void Do(typename W::Sut& sut) const override { BackspaceAtEnd(W::Box(sut, box)); }
  void show(std::ostream& os) const override { os << "Backspace at the end of " << W::BoxName(box); }
};

// Types where the focus is, as after Return or Tab.
template <class W>
struct TypeAtFocus : Step<W> {
  std::string text;
  explicit TypeAtFocus(const typename W::Model& m) {
    checkPreconditions(m);
    text = *W::Text(BoxIndex<W>(m.focus));
  }
  void checkPreconditions(const typename W::Model& m) const override { RC_PRE(BoxIndex<W>(m.focus) >= 0); }
  void apply(typename W::Model& m) const override {
    const int box = BoxIndex<W>(m.focus);
    W::Edited(m, box, TypingSteps(m.texts[box], text, m.selected));
    if (!text.empty()) m.selected = false;
  }
  void Do(typename W::Sut&) const override { Type(QString::fromStdString(text)); }
  void show(std::ostream& os) const override { os << "type " << Quoted(text); }
};

// Return, Tab, Escape or Backspace where the focus is.
template <class W>
struct PressKey : Step<W> {
  Key key;
  explicit PressKey(const typename W::Model& m)
      : key(*rc::gen::element(Key::Return, Key::Tab, Key::Escape, Key::Backspace)) {
    checkPreconditions(m);
  }
  void checkPreconditions(const typename W::Model& m) const override {
    RC_PRE(key != Key::Return || W::MayPressReturn(m));
    RC_PRE(key != Key::Backspace || BoxIndex<W>(m.focus) >= 0);
  }
  void apply(typename W::Model& m) const override {
    switch (key) {
      case Key::Return:
        W::Return(m);
        break;
      case Key::Tab: {
        const std::vector<std::string>& chain = W::TabChain();
        std::size_t at = 0;
        while (at < chain.size() && m.focus != chain[at]) ++at;
        m.focus = chain[(at + 1) % chain.size()];
        m.selected = BoxIndex<W>(m.focus) >= 0;  // Tab selects a box's text
        break;
      }
      case Key::Escape:
        break;
      case Key::Backspace: {
        const int box = BoxIndex<W>(m.focus);
        W::Edited(m, box, BackspaceSteps(m.texts[box], m.selected));
        m.selected = false;
        break;
      }
    }
  }
  void Do(typename W::Sut&) const override { Press(key); }
  void show(std::ostream& os) const override { os << "press " << KeyName(key); }
};

// Runs the state-machine test of window W with its commands Commands... (the
// shared ones above and the window's own) from the model `initial`, in a
// new window for every sequence; true when every sequence passed.  The
// figures of the run are printed at the end.
template <class W, class... Commands>
bool CheckWindow(const std::string& window, const typename W::Model& initial) {
  ModelRun run(window);
  return rc::check(window + " window against its core", [&run, &initial] {
    run.Sequence();
    typename W::Sut sut(run);
    rc::state::check(initial, sut,
                     rc::state::gen::execOneOfWithArgs<EnterInto<W>, BackspaceIn<W>, TypeAtFocus<W>, PressKey<W>,
                                                       Commands...>());
  });
}

}  // namespace suitetest
