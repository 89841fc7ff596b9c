// State-machine test of the chain drive window: random sequences of what a
// user does (typing into any box through the key rule, Backspace and Delete,
// Tab, Return and Escape, clicks on every button, option and box, the picture
// list, the mouse over "清除图表", switching to another window and back, the
// save with its answers) run against the window and against a model of the
// sheet built on the chain drive core (sheet_model.h).  After every step the
// window must show what the model shows, every result must be what the core
// computes from the texts on screen or be empty or struck out, no message box
// may stay open, and a parameter file written must be what the screen shows.
//
// The fixed seed and budget come from the test program's main; RC_PARAMS
// gives longer runs with another seed.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <iostream>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "corvane/form_lian.h"
#include "corvane/table_picture.h"
#include "sheet_model.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"

namespace corvane {
namespace {

using model::Sheet;
using suiteui::U8;

// ------------------------------------------------------------- the harness --

// The window under test with its scripted dialogs, a folder for the files it
// saves, the model of the sheet, and what the dialogs must have been asked.
struct Sut {
  Sut() : sheet(suiteui::UserNumberLocale()) {
    QApplication::setQuitOnLastWindowClosed(false);
    window = std::make_unique<FormLian>(dialogs);
    ready = suitetest::ShowActive(*window) && folder.isValid();
  }

  template <class T = QWidget>
  T* Get(const std::string& name) const {
    return suitetest::Control<T>(window.get(), QString::fromStdString(name));
  }

  suitetest::ScriptedDialogs dialogs;
  std::unique_ptr<FormLian> window;
  QTemporaryDir folder;
  Sheet sheet;
  bool ready = false;
  std::vector<suiteui::MessageIcon> messages;  // the message boxes there must have been
  std::size_t saveDialogs = 0;                 // the save dialogs there must have been
  QStringList savedFiles;                      // the files the saves wrote
};

std::string FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  if (!focus) return "(none)";
  if (focus->objectName().isEmpty()) return std::string("(a ") + focus->metaObject()->className() + ")";
  return focus->objectName().toStdString();
}

// The pointer moved to `at` in `window`, and clicked there.  The screen's
// cursor goes along, so that what lies under it when a popup closes is what
// lies under the pointer (the offscreen screen does not follow the events).
void PointerTo(QWindow* window, QPoint at) {
  QCursor::setPos(window->mapToGlobal(at));
  QTest::mouseMove(window, at);
}
void ClickAt(QWindow* window, QPoint at) {
  PointerTo(window, at);
  QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

// A click with the mouse where `target` lies on the screen: the window
// decides what is under the pointer, so a reference picture lying over the
// target takes the click instead.  True when the click reached the target.
bool ClickOn(Sut& sut, QWidget* target) {
  QPoint inside = target->rect().center();
  if (auto* option = qobject_cast<QRadioButton*>(target)) {
    QStyleOptionButton style;
    style.initFrom(option);
    inside = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).center();
  }
  const QPoint at = target->mapTo(sut.window.get(), inside);
  const QWidget* hit = sut.window->childAt(at);
  ClickAt(sut.window->windowHandle(), at);
  if (hit == target || target->isAncestorOf(hit)) return true;
  RC_ASSERT(qobject_cast<const TablePicture*>(hit) != nullptr);  // only a picture covers a control
  return false;
}

// A control that loses its step while it takes the focus (leaving 验算V
// shuts step nine) passes the focus on; the sheet follows it there.
void FollowFocusOutOfAShutStep(Sut& sut) {
  if (!sut.sheet.Enabled(sut.sheet.Focus())) sut.sheet.MoveFocus(FocusName());
}

// A click on a control by its name, told to the model when it reached it.
void Click(Sut& sut, const std::string& name) {
  if (ClickOn(sut, sut.Get(name))) sut.sheet.Click(name);
  FollowFocusOutOfAShutStep(sut);
}

// The box's text after `inserted` replaces the selection or goes in at the
// caret, as the box does with a typed character.
QString Inserted(const QLineEdit& box, const QString& inserted) {
  QString text = box.text();
  int at = box.cursorPosition();
  if (box.hasSelectedText()) {
    at = box.selectionStart();
    text.remove(at, box.selectedText().size());
  }
  return text.insert(at, inserted);
}

QString Erased(const QLineEdit& box, bool forward) {
  QString text = box.text();
  if (box.hasSelectedText()) return text.remove(box.selectionStart(), box.selectedText().size());
  const int at = box.cursorPosition();
  if (forward) return at < text.size() ? text.remove(at, 1) : text;
  return at > 0 ? text.remove(at - 1, 1) : text;
}

// One character typed into the focused box: ASCII and, in a box without an
// input method (the numeric ones), any character as a key; Chinese in a box
// with an input method as the method's commit.
void TypeCharacter(Sut& sut, QChar c) {
  auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  RC_ASSERT(box != nullptr);
  const std::string edited = U8(Inserted(*box, QString(c)));
  if (c.unicode() < 0x80) {
    QTest::keyClick(box, c.toLatin1());
  } else if (box->testAttribute(Qt::WA_InputMethodEnabled)) {
    QInputMethodEvent commit;
    commit.setCommitString(QString(c));
    QApplication::sendEvent(box, &commit);
  } else {
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  // An input method's commit passes no key press: the key rule sees it not.
  const bool keyPress = c.unicode() < 0x80 || !box->testAttribute(Qt::WA_InputMethodEnabled);
  sut.sheet.Key(keyPress ? std::optional<char32_t>(c.unicode()) : std::nullopt, edited);
}

enum class EditKey { Backspace, Delete, Return, Escape, Tab, Backtab };

const char* EditKeyName(EditKey key) {
  switch (key) {
    case EditKey::Backspace: return "Backspace";
    case EditKey::Delete: return "Delete";
    case EditKey::Return: return "Return";
    case EditKey::Escape: return "Escape";
    case EditKey::Tab: return "Tab";
    case EditKey::Backtab: return "Shift+Tab";
  }
  return "?";
}

// A key on the keyboard: to the focused control, or to the window when no
// control has the focus.
void Press(Sut& sut, EditKey key) {
  QWidget* focus = QApplication::focusWidget();
  QWidget* receiver = focus ? focus : sut.window.get();
  switch (key) {
    case EditKey::Tab:
    case EditKey::Backtab:
      // Where Tab leads is the toolkit's business (the order itself has its
      // own test); the sheet reacts to the focus leaving and arriving.
      QTest::keyClick(receiver, key == EditKey::Tab ? Qt::Key_Tab : Qt::Key_Backtab,
                      key == EditKey::Tab ? Qt::NoModifier : Qt::ShiftModifier);
      sut.sheet.MoveFocus(FocusName());
      return;
    default:
      break;
  }
  static const std::map<EditKey, std::pair<Qt::Key, std::optional<char32_t>>> kKeys = {
      {EditKey::Backspace, {Qt::Key_Backspace, 8}},
      {EditKey::Delete, {Qt::Key_Delete, std::nullopt}},  // types no character
      {EditKey::Return, {Qt::Key_Return, 13}},
      {EditKey::Escape, {Qt::Key_Escape, 27}}};
  const auto& [qtKey, character] = kKeys.at(key);
  auto* box = qobject_cast<QLineEdit*>(focus);
  const std::string edited =
      !box ? std::string()
           : key == EditKey::Backspace ? U8(Erased(*box, false))
           : key == EditKey::Delete    ? U8(Erased(*box, true))
                                       : U8(box->text());
  QTest::keyClick(receiver, qtKey);
  if (box) sut.sheet.Key(character, edited);
}

// ------------------------------------------------------------- the checks --

std::string Shown(const std::string& name, const std::string& text) { return name + " = \"" + text + "\""; }

bool StruckOut(const QWidget* widget) { return widget->font().strikeOut(); }

// The file the save writes, from the screen alone: the box texts, struck-out
// values left out.
Outcome<std::string> FileOfTheScreen(const Sut& sut) {
  const auto lines = MainParameterLines(model::ParameterFields([&](const char* name) {
                                          const auto* box = sut.Get<QLineEdit>(name);
                                          return StruckOut(box) ? std::string() : U8(box->text());
                                        }),
                                        U8(sut.Get<QLabel>("Label42")->text()));
  if (!lines.ok()) return Outcome<std::string>::Fail(lines.fault);
  return {MainParameterFileImage(lines.value)};
}

// Every result on screen is what the core computes from the texts on screen,
// or empty, or struck out; worked out from the screen alone.
void CheckResultsBelongToTheScreen(const Sut& sut) {
  const auto s = [&](const char* name) -> std::string {
    if (auto* box = sut.window->findChild<QLineEdit*>(name)) return U8(box->text());
    return U8(sut.Get<QLabel>(name)->text());
  };
  const auto struck = [&](const char* name) { return StruckOut(sut.Get(name)); };
  const auto gives = [&](const char* name, const Outcome<std::string>& now) {
    return s(name).empty() || (now.ok() && now.value == s(name));
  };
  // What no button or rule of the sheet strikes out.
  for (const char* name : {"Textp", "Textn1", "Textzp", "Textn2", "Texti", "Textv", "Textz1",
                           "Texta", "Textka", "Textkz", "Textkm", "Textpc", "Textjieju",
                           "Textf1", "Textfq", "TextQ", "Textqq", "Textjiao", "Texts", "Label22"}) {
    RC_ASSERT(Shown(name, struck(name) ? "struck out" : "") == Shown(name, ""));
  }
  for (const char* box : model::kBoxes) {
    const std::string text = s(box);
    RC_ASSERT(text.find("inf") == std::string::npos);
    RC_ASSERT(text.find("nan") == std::string::npos);
  }

  // The band the sheet assumes, as its advice texts show it.
  SpeedBand band = kInitialAssumedBand;
  if (s("Label5") != kInitialSpeedAdvice) {
    const BandAdvice advice = AssumedSpeedBand(s("Textv"));
    band = advice.band;
    RC_ASSERT(s("Label5") == std::string(advice.speedAdvice));
  }
  RC_ASSERT(s("Label6") == std::string(ToothAdviceText(band)));

  // The buttons' results: what the button would compute now, or nothing.
  RC_ASSERT(gives("Textpc", DesignPower(s("Textka"), s("Textp"), s("Textkm"), s("Textkz"))));
  RC_ASSERT(gives("Textf1", WorkingTension(s("Textp"), s("Textn1"), s("Textz1"), s("Textjieju"))));
  RC_ASSERT(s("Textfq").empty() ||
            (!s("Textf1").empty() && gives("Textfq", ShaftLoad(s("Textka"), s("Textf1")))));
  const auto check = CheckChainSpeed(band, s("Textn1"), s("Textz1"), s("Textjieju"),
                                     suiteui::UserNumberLocale());
  RC_ASSERT(s("Label22").empty() || (check.ok() && check.value.message == s("Label22")));
  const auto verdict = StaticSafety(s("Textn1"), s("Textz1"), s("Textjieju"), s("TextQ"),
                                    s("Textka"), s("Textp"), s("Textkf"), s("Textqq"),
                                    s("Textshia"), s("Textzp"), s("Texts"));
  RC_ASSERT(s("Label35").empty() || (verdict.ok() && verdict.value.verdict == s("Label35")));

  // What the sheet keeps by its own rules: current, or struck out.  A value
  // shown as current rests on current values only.
  const auto sound = [&](const char* name) { return !s(name).empty() && !struck(name); };
  if (sound("Textz2")) RC_ASSERT(gives("Textz2", DrivenTeeth(s("Texti"), s("Textz1"))));
  if (sound("Textlp")) {
    RC_ASSERT(sound("Textz2"));
    RC_ASSERT(gives("Textlp", LinkCount(s("Textz1"), s("Textz2"), s("Texta"))));
  }
  if (sound("Textshia")) {
    RC_ASSERT(sound("Textlp"));
    RC_ASSERT(gives("Textshia", ActualCentreDistance(s("Textjieju"), s("Textlp"), s("Textz1"),
                                                     s("Textz2"))));
  }
  if (sound("Textkf")) RC_ASSERT(SagFactorText(s("Textjiao")) == std::optional<std::string>(s("Textkf")));
  if (sound("Label35")) RC_ASSERT(sound("Textshia") && sound("Textkf"));
}

// The window against the model, and the rules that need no model.
void Check(const Sut& sut) {
  const Sheet& m = sut.sheet;
  for (const char* name : model::kBoxes) {
    const auto* box = sut.Get<QLineEdit>(name);
    RC_ASSERT(Shown(name, U8(box->text())) == Shown(name, m.Text(name)));
    RC_ASSERT(Shown(name, box->isReadOnly() ? "read-only" : "editable") ==
              Shown(name, m.ReadOnly(name) ? "read-only" : "editable"));
  }
  for (const char* name : model::kKeptResults) {
    RC_ASSERT(Shown(name, StruckOut(sut.Get(name)) ? "struck out" : "current") ==
              Shown(name, m.StruckOut(name) ? "struck out" : "current"));
  }
  for (const char* name : {"Label5", "Label6", "Label14", "Label22", "Label35", "Label42"}) {
    RC_ASSERT(Shown(name, U8(sut.Get<QLabel>(name)->text())) == Shown(name, m.Label(name)));
  }
  RC_ASSERT(sut.Get<QGroupBox>("fraStep9")->isEnabled() == m.StepNineOpen());
  RC_ASSERT(Shown("focus", FocusName()) == Shown("focus", m.Focus()));
  RC_ASSERT(sut.Get<QComboBox>("Cmb")->currentIndex() == m.ListIndex());
  for (int t = 0; t < 5; ++t) {
    const QWidget* picture = sut.Get("Pic" + std::to_string(t + 1));
    RC_ASSERT(Shown("Pic" + std::to_string(t + 1), picture->width() > 2 ? "shown" : "put away") ==
              Shown("Pic" + std::to_string(t + 1), m.TableShown(t) ? "shown" : "put away"));
  }
  for (int k = 1; k <= 7; ++k) {
    const std::string name = "Option" + std::to_string(k);
    const bool checked = name == m.LoadKindChecked() || name == m.LubricationChecked();
    RC_ASSERT(sut.Get<QRadioButton>(name)->isChecked() == checked);
  }

  // No box is left open, and exactly the boxes due were shown.
  RC_ASSERT(QApplication::activeModalWidget() == nullptr);
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    RC_ASSERT(!(top->isVisible() && qobject_cast<const QMessageBox*>(top)));
  }
  RC_ASSERT(sut.dialogs.messages.size() == sut.messages.size());
  for (std::size_t k = 0; k < sut.messages.size(); ++k) {
    RC_ASSERT(sut.dialogs.messages[k].title == QString::fromUtf8(kFormCaption));
    RC_ASSERT(sut.dialogs.messages[k].icon == sut.messages[k]);
  }
  RC_ASSERT(sut.dialogs.saveRequests.size() == sut.saveDialogs);

  CheckResultsBelongToTheScreen(sut);
}

// ------------------------------------------------------------ the commands --

// RapidCheck's model state.  The model of the sheet lives in the Sut, beside
// the window: it is told where the caret and the focus went, which only the
// window knows, so the commands need nothing from here.
struct Plan {};
using Command = rc::state::Command<Plan, Sut>;

const std::vector<std::string> kAllBoxes(model::kBoxes.begin(), model::kBoxes.end());
const std::vector<std::string> kInputBoxes = {
    "Textp", "Textn1", "Textzp", "Textn2", "Texti", "Textv", "Textz1", "Texta",
    "Textka", "Textkz", "Textkm", "Textjieju", "TextQ", "Textqq", "Textjiao", "Texts"};

// Mostly the boxes a user types into, now and then any box.
rc::Gen<std::string> TypedBox() {
  return rc::gen::weightedOneOf<std::string>(
      {{3, rc::gen::elementOf(kInputBoxes)}, {1, rc::gen::elementOf(kAllBoxes)}});
}

// Texts a user may type: good numbers, numbers at the edges of the rules,
// nonsense, nothing, comma decimals, long texts and Chinese.
rc::Gen<std::string> TypedText() {
  using namespace rc;
  const Gen<std::string> good = gen::map(
      gen::tuple(gen::inRange(0, 3000), gen::inRange(0, 1000), gen::inRange(0, 4)),
      [](const std::tuple<int, int, int>& t) {
        const auto [whole, fraction, digits] = t;
        std::string text = std::to_string(whole);
        if (digits > 0) text += "." + std::to_string(fraction).substr(0, static_cast<std::size_t>(digits));
        return text;
      });
  const Gen<std::string> worked =
      gen::element<std::string>("7.5", "970", "330", "1", "5", "21", "40", "1.11", "15.875",
                                "21800", "20", "4", "2", "1.2", "2.93939393939394");
  const Gen<std::string> edges = gen::element<std::string>(
      "0", "3", "8", "2.99", "8.01", "3.0", "0.6", "0", "20", "40", "60", "80", "90", "30",
      "20.0", "32767", "32768", "65536", "99999", "0.0001", "100000000000", "1.");
  const Gen<std::string> nonsense = gen::element<std::string>(
      "abc", "-1", "+2", "1e5", "1E400", "&H1F", " 12", "12 ", "1..2", ".", "+", "12mm", "x",
      "0x10", "1 2 0");
  const Gen<std::string> comma = gen::element<std::string>("1,5", "15,875", "7,5", "0,6", ",");
  const Gen<std::string> longText = gen::oneOf(
      gen::map(gen::inRange(20, 60), [](int n) { return std::string(static_cast<std::size_t>(n), '9') + ".5"; }),
      gen::just(std::string(320, '9')),
      gen::just(std::string("0.") + std::string(40, '0') + "1"));
  const Gen<std::string> chinese =
      gen::element<std::string>("二十", "１２", "中文", "5千", "七点五", "２０");
  return gen::weightedOneOf<std::string>({{6, good},
                                          {6, worked},
                                          {4, edges},
                                          {2, nonsense},
                                          {1, gen::just(std::string())},
                                          {1, comma},
                                          {1, longText},
                                          {1, chinese}});
}

enum class Way { AtClick, ReplaceAll, AtEnd, Clear };

const char* WayName(Way way) {
  switch (way) {
    case Way::AtClick: return "at the click";
    case Way::ReplaceAll: return "over the whole text";
    case Way::AtEnd: return "at the end";
    case Way::Clear: return "after emptying the box with Backspace";
  }
  return "?";
}

// Click into a box, place the caret or select, and type.
struct TypeText : Command {
  std::string box;
  Way way;
  std::string text;

  TypeText()
      : TypeText(*TypedBox(),
                 *rc::gen::element(Way::AtClick, Way::ReplaceAll, Way::AtEnd, Way::Clear),
                 *TypedText()) {}
  TypeText(std::string b, Way w, std::string t) : box(std::move(b)), way(w), text(std::move(t)) {}

  void run(const Plan&, Sut& sut) const override {
    auto* target = sut.Get<QLineEdit>(box);
    if (ClickOn(sut, target)) sut.sheet.Click(box);
    FollowFocusOutOfAShutStep(sut);
    if (QApplication::focusWidget() == target) {  // a shut step takes no click
      if (way == Way::ReplaceAll) {
        QTest::keyClick(target, Qt::Key_Home);
        QTest::keyClick(target, Qt::Key_End, Qt::ShiftModifier);
      } else if (way == Way::AtEnd || way == Way::Clear) {
        QTest::keyClick(target, Qt::Key_End);
      }
      if (way == Way::Clear) {
        for (qsizetype k = target->text().size(); k > 0; --k) Press(sut, EditKey::Backspace);
      }
      for (const QChar c : QString::fromStdString(text)) TypeCharacter(sut, c);
    }
    Check(sut);
  }
  void show(std::ostream& os) const override {
    os << "type \"" << text << "\" into " << box << " " << WayName(way);
  }
};

struct ClickBox : Command {
  std::string box = *TypedBox();
  void run(const Plan&, Sut& sut) const override {
    Click(sut, box);
    Check(sut);
  }
  void show(std::ostream& os) const override { os << "click into " << box; }
};

struct PressKey : Command {
  EditKey key = *rc::gen::element(EditKey::Backspace, EditKey::Delete, EditKey::Return,
                                  EditKey::Escape, EditKey::Tab, EditKey::Backtab);
  PressKey() = default;
  explicit PressKey(EditKey k) : key(k) {}
  void run(const Plan&, Sut& sut) const override {
    Press(sut, key);
    Check(sut);
  }
  void show(std::ostream& os) const override { os << "press " << EditKeyName(key); }
};

struct ClickButton : Command {
  std::string button = *rc::gen::element<std::string>("Command1", "Command2", "Command3", "Command4");
  ClickButton() = default;
  explicit ClickButton(std::string b) : button(std::move(b)) {}
  void run(const Plan&, Sut& sut) const override {
    Click(sut, button);
    Check(sut);
  }
  void show(std::ostream& os) const override { os << "click " << button; }
};

// Every computing button in the order of the sheet, as a user runs the
// sheet through after changing something.
void PressEveryComputingButton(Sut& sut) {
  for (const char* button : {"Command1", "Command2", "Command3", "Command4"}) {
    Click(sut, button);
    Check(sut);
  }
}

struct PressComputeButtons : Command {
  void run(const Plan&, Sut& sut) const override { PressEveryComputingButton(sut); }
  void show(std::ostream& os) const override { os << "click Command1, Command2, Command3, Command4"; }
};

// A change typed into the sheet, then the sheet run through again.
struct ChangeAndRecompute : Command {
  TypeText change;
  ChangeAndRecompute() = default;
  explicit ChangeAndRecompute(TypeText c) : change(std::move(c)) {}
  void run(const Plan& plan, Sut& sut) const override {
    change.run(plan, sut);
    PressEveryComputingButton(sut);
  }
  void show(std::ostream& os) const override {
    change.show(os);
    os << ", then click Command1, Command2, Command3, Command4";
  }
};

struct ClickOption : Command {
  std::string option = "Option" + std::to_string(*rc::gen::inRange(1, 8));
  void run(const Plan&, Sut& sut) const override {
    Click(sut, option);
    Check(sut);
  }
  void show(std::ostream& os) const override { os << "click " << option; }
};

struct ChoosePicture : Command {
  int entry = *rc::gen::inRange(0, 5);
  void run(const Plan&, Sut& sut) const override {
    auto* list = sut.Get<QComboBox>("Cmb");
    if (ClickOn(sut, list)) {
      sut.sheet.Click("Cmb");
      QAbstractItemView* view = list->view();
      RC_ASSERT(QTest::qWaitForWindowExposed(view->window()));
      // The pointer moves over the list and onto the entry, then clicks it.
      // (The list takes a click only once the pointer has moved away from
      // where the list was opened, or after a double-click interval.)
      QWindow* popup = view->window()->windowHandle();
      QWidget* list = view->viewport();
      const QPoint opened = list->mapFromGlobal(sut.Get("Cmb")->mapToGlobal(sut.Get("Cmb")->rect().center()));
      const QPoint corners[] = {QPoint(2, 2), QPoint(list->width() - 3, list->height() - 3)};
      const QPoint away = (corners[0] - opened).manhattanLength() > (corners[1] - opened).manhattanLength()
                              ? corners[0]
                              : corners[1];
      const QPoint item = view->visualRect(view->model()->index(entry, 0)).center();
      PointerTo(popup, list->mapTo(view->window(), away));
      ClickAt(popup, list->mapTo(view->window(), item));
      RC_ASSERT(!view->window()->isVisible());
      sut.sheet.ChooseTable(entry);
    }
    Check(sut);
  }
  void show(std::ostream& os) const override { os << "choose picture entry " << entry; }
};

struct HoverClearCharts : Command {
  void run(const Plan&, Sut& sut) const override {
    auto* label = sut.Get<QLabel>("Label41");
    const QPoint at = label->mapTo(sut.window.get(), label->rect().center());
    RC_ASSERT(sut.window->childAt(at) == label);
    PointerTo(sut.window->windowHandle(), QPoint(2, 2));
    PointerTo(sut.window->windowHandle(), at);
    sut.sheet.HoverClearCharts();
    Check(sut);
  }
  void show(std::ostream& os) const override { os << "move the mouse over Label41"; }
};

struct SwitchAwayAndBack : Command {
  void run(const Plan&, Sut& sut) const override {
    QWidget other;
    RC_ASSERT(suitetest::ShowActive(other));
    RC_ASSERT(suitetest::ShowActive(*sut.window));
    // A window without a focused control gives the focus to its first one.
    if (sut.sheet.Focus() == "(none)") sut.sheet.WindowActivated(FocusName());
    Check(sut);
  }
  void show(std::ostream& os) const override { os << "switch to another window and back"; }
};

enum class Answer { Cancel, Path, ChinesePath, MissingFolder };

struct SaveParameters : Command {
  Answer answer = *rc::gen::element(Answer::Cancel, Answer::Path, Answer::ChinesePath,
                                    Answer::MissingFolder);
  void run(const Plan&, Sut& sut) const override {
    const QString path = answer == Answer::Path          ? sut.folder.filePath("cs.txt")
                         : answer == Answer::ChinesePath ? sut.folder.filePath("链传动参数.txt")
                         : answer == Answer::MissingFolder
                             ? sut.folder.filePath("no-such-folder/cs.txt")
                             : QString();
    if (!path.isEmpty()) sut.dialogs.saveAnswers.push_back(path);
    const QStringList before = QDir(sut.folder.path()).entryList(QDir::Files);
    QByteArray oldBytes;
    if (QFile old(path); !path.isEmpty() && old.open(QIODevice::ReadOnly)) oldBytes = old.readAll();

    auto* button = sut.Get("Command6");
    if (!ClickOn(sut, button)) {  // covered by a picture: no dialog
      sut.dialogs.saveAnswers.clear();
      Check(sut);
      return;
    }
    sut.sheet.Click("Command6");
    ++sut.saveDialogs;
    const auto expected = sut.sheet.ParameterFile();
    if (answer == Answer::Path || answer == Answer::ChinesePath) {
      if (expected.ok()) {
        QFile file(path);
        RC_ASSERT(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        RC_ASSERT(bytes.toStdString() == expected.value);
        const auto screen = FileOfTheScreen(sut);
        RC_ASSERT(screen.ok() && bytes.toStdString() == screen.value);
        if (!sut.savedFiles.contains(QFileInfo(path).fileName())) {
          sut.savedFiles << QFileInfo(path).fileName();
        }
      } else {
        sut.messages.push_back(suiteui::MessageIcon::Warning);
        QFile file(path);
        RC_ASSERT(!file.exists() || (file.open(QIODevice::ReadOnly) && file.readAll() == oldBytes));
      }
    } else if (answer == Answer::MissingFolder) {
      if (expected.ok()) {
        sut.messages.push_back(suiteui::MessageIcon::Critical);
        RC_ASSERT(sut.dialogs.messages.back().text.contains("cs.txt"));
      } else {
        sut.messages.push_back(suiteui::MessageIcon::Warning);
      }
    }
    // Only the files saved lie in the folder: no temporary file is left.
    QStringList files = QDir(sut.folder.path()).entryList(QDir::Files);
    QStringList saved = sut.savedFiles;
    files.sort();
    saved.sort();
    RC_ASSERT(files == saved);
    Check(sut);
  }
  void show(std::ostream& os) const override {
    os << "save the parameters, answering "
       << (answer == Answer::Cancel          ? "cancel"
           : answer == Answer::Path          ? "cs.txt in a folder"
           : answer == Answer::ChinesePath   ? "链传动参数.txt in a folder"
                                             : "a file in a missing folder");
  }
};

// The worked pass typed box by box, as a user fills the sheet in one go:
// it brings the deep steps within reach of a short sequence.
struct TypeWorkedPass : Command {
  void run(const Plan&, Sut& sut) const override {
    for (const auto& [box, text] : std::vector<std::pair<std::string, std::string>>{
             {"Textp", "7.5"}, {"Textzp", "1"}, {"Textn1", "970"}, {"Textn2", "330"},
             {"Textv", "5"}, {"Textz1", "21"}, {"Texta", "40"}, {"Textkz", "1.11"},
             {"Textkm", "1"}, {"Textjieju", "15.875"}}) {
      TypeText(box, Way::ReplaceAll, text).run(Plan{}, sut);
    }
    Click(sut, "Option1");
    TypeText("Textka", Way::ReplaceAll, "1").run(Plan{}, sut);
    PressEveryComputingButton(sut);
  }
  void show(std::ostream& os) const override {
    os << "type the worked pass, then click Command1, Command2, Command3, Command4";
  }
};

rc::Gen<std::shared_ptr<const Command>> NextCommand(const Plan& plan) {
  return rc::state::gen::execOneOfWithArgs<
      TypeText, TypeText, TypeText, TypeText, TypeText, TypeText, ClickBox, ClickBox, PressKey,
      PressKey, ClickButton, ClickButton, ClickButton, PressComputeButtons, ChangeAndRecompute,
      ChangeAndRecompute, ChangeAndRecompute, ClickOption, ClickOption, ChoosePicture,
      HoverClearCharts, SwitchAwayAndBack, SaveParameters, SaveParameters, TypeWorkedPass,
      TypeWorkedPass>()(plan);
}

TEST(FormLianStateMachine, EveryResultShownBelongsToTheInputsOnScreen) {
  std::size_t sequences = 0, commands = 0;
  QElapsedTimer clock;
  clock.start();
  const bool held = rc::check("every result shown belongs to the inputs on screen", [&] {
    Sut sut;
    RC_ASSERT(sut.ready);
    Check(sut);
    const auto sequence = *rc::state::gen::commands(Plan{}, &NextCommand);
    ++sequences;
    commands += sequence.size();
    rc::state::runAll(sequence, Plan{}, sut);
  });
  std::cout << "state machine of FormLian: " << sequences << " sequences, " << commands
            << " commands, " << clock.elapsed() / 1000.0 << " s" << std::endl;
  EXPECT_TRUE(held);
}

// ------------------------------------------------------------ the findings --

// A sequence the state machine found, replayed as a plain test.
void Replay(const std::vector<std::shared_ptr<const Command>>& sequence) {
  Sut sut;
  ASSERT_TRUE(sut.ready);
  try {
    Check(sut);
    for (const auto& command : sequence) command->run(Plan{}, sut);
  } catch (const rc::detail::CaseResult& failure) {
    ADD_FAILURE() << failure.description;
  }
}

template <class C, class... Args>
std::shared_ptr<const Command> Do(Args&&... args) {
  return std::make_shared<const C>(std::forward<Args>(args)...);
}

// An estimate with more digits than a double holds: the band stayed as it
// was, the speed check compared against it.
TEST(FormLianStateMachineFindings, EstimateBeyondTheDoubleRange) {
  Replay({Do<TypeText>("Textv", Way::AtClick, std::string(320, '9'))});
}

// A new service factor, then the sheet run through: the tension came out
// as before, so Qt raised no change and the shaft load kept the old factor.
TEST(FormLianStateMachineFindings, ServiceFactorThroughAnUnchangedTension) {
  Replay({Do<TypeWorkedPass>(), Do<TypeText>("Textka", Way::AtEnd, "1.2"),
          Do<ChangeAndRecompute>(TypeText("Textkz", Way::AtClick, ""))});
}

// z1 taken back digit by digit: the last step gave the link count it
// already had, so the centre distance kept the z1 before it.
TEST(FormLianStateMachineFindings, ToothNumberThroughAnUnchangedLinkCount) {
  Replay({Do<TypeWorkedPass>(), Do<TypeText>("Textn1", Way::ReplaceAll, "2.93939393939394"),
          Do<TypeText>("Textz1", Way::Clear, "二十")});
}

// A click into step nine that leaving 验算V shuts: the focus goes nowhere,
// and the window gives it to its first box when it comes back.
TEST(FormLianStateMachineFindings, ClickIntoAStepThatShutsUnderTheMouse) {
  Replay({Do<PressComputeButtons>(), Do<TypeWorkedPass>(), Do<ClickButton>("Command2"),
          Do<TypeText>("Textkf", Way::Clear, "32768"), Do<SwitchAwayAndBack>()});
  Replay({Do<PressComputeButtons>(), Do<TypeWorkedPass>(), Do<ClickButton>("Command2"),
          Do<TypeText>("Textkf", Way::Clear, "32768"), Do<PressKey>(EditKey::Backspace),
          Do<PressKey>(EditKey::Tab)});
}

}  // namespace
}  // namespace corvane
