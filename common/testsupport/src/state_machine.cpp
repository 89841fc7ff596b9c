#include "suitetest/scripted_dialogs.h"
#include "suitetest/state_machine.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <locale>
#include <sstream>
#include <utility>

#include "suitetest/window_test.h"

namespace suitetest {

namespace {

// A good number as text, with `decimal` between the whole part and the
// fraction.
rc::Gen<std::string> NumberText(const GoodNumbers& good, char decimal) {
  const rc::Gen<std::string> fraction = rc::gen::mapcat(rc::gen::inRange(0, good.decimals + 1), [](int digits) {
    return rc::gen::container<std::string>(static_cast<std::size_t>(digits), rc::gen::inRange('0', ':'));
  });
  return rc::gen::apply(
      [decimal](int whole, const std::string& digits) {
        std::string text = std::to_string(whole);
        if (!digits.empty()) text += decimal + digits;
        return text;
      },
      rc::gen::inRange(good.low, good.high + 1), fraction);
}

// Numbers at the edges: zero in its forms, the ends of the double range and
// beyond, subnormals, exact halves, more digits than a double holds, the
// exponent letters the leading-number reading knows.
const std::vector<std::string> kEdgeNumbers = {
    "0",     "-0",       "0.0",        "00",   "-1",   "1e308", "1.7976931348623157e308",
    "1e309", "-1e309",   "1e-320",     "4.9e-324",     "1e-400", "2.5",   "0.5",
    "-0.5",  "1e15",     "1e16",       "9999999999999999", "123456789012345678901234567890",
    "1E+2",  "1D3",      "0.0001",     "1e-7", "-1e308", "3.5"};

// Texts that are no number or not only one.
const std::vector<std::string> kNonsense = {
    "abc", ".",    "+",     "-",    "1..2",  "--1",  "1e",  "e5",  "&H1F", "&O17", "&H",
    "1,000", "1.380,5", " 12 ", "1 2", "20mm", "NaN", "inf", "-inf", "0x10", "1/2", "1-",
    "*",   "12abc", "1e5x", "+-3"};

const std::vector<std::string> kChinese = {"二十", "二十毫米", "２０", "20毫米", "毫米", "模数", "１．５",
                                            "一点五", "20°", "齿数"};

std::string Utf8(char32_t c) {
  return QString::fromUcs4(&c, 1).toStdString();
}

rc::Gen<std::string> ChineseText() {
  const rc::Gen<std::string> random = rc::gen::map(
      rc::gen::container<std::vector<int>>(rc::gen::inRange(0x4E00, 0x9FA6)), [](const std::vector<int>& codes) {
        std::string text;
        for (std::size_t i = 0; i < codes.size() && i < 6; ++i) text += Utf8(static_cast<char32_t>(codes[i]));
        return text;
      });
  return rc::gen::oneOf(rc::gen::elementOf(kChinese), random);
}

rc::Gen<std::string> LongText(const GoodNumbers& good) {
  const rc::Gen<std::string> digits = rc::gen::mapcat(rc::gen::inRange(20, 61), [](int n) {
    return rc::gen::container<std::string>(static_cast<std::size_t>(n), rc::gen::inRange('0', ':'));
  });
  const rc::Gen<std::string> repeated = rc::gen::apply(
      [](const std::string& number, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += number;
        return text;
      },
      NumberText(good, '.'), rc::gen::inRange(5, 12));
  const rc::Gen<std::string> ascii = rc::gen::mapcat(rc::gen::inRange(20, 61), [](int n) {
    return rc::gen::container<std::string>(static_cast<std::size_t>(n), rc::gen::inRange(' ', '\x7f'));
  });
  return rc::gen::oneOf(digits, repeated, ascii);
}

// The characters of a text one by one, as typed (all of them lie in the
// basic plane, one UTF-16 unit each).
std::vector<QString> Characters(const std::string& text) {
  std::vector<QString> characters;
  for (const QChar c : QString::fromStdString(text)) characters.emplace_back(c);
  return characters;
}

}  // namespace

rc::Gen<std::string> GoodNumber(const GoodNumbers& good, char decimal) { return NumberText(good, decimal); }

rc::Gen<std::string> TypedText(const GoodNumbers& good, char decimal) {
  const char other = decimal == '.' ? ',' : '.';
  const rc::Gen<std::string> otherSign = rc::gen::map(NumberText(good, other), [other](std::string text) {
    if (text.find(other) == std::string::npos) text += std::string(1, other) + "5";
    return text;
  });
  const rc::Gen<std::string> ascii =
      rc::gen::container<std::string>(rc::gen::inRange(' ', '\x7f'));
  return rc::gen::weightedOneOf<std::string>({
      {50, NumberText(good, decimal)},
      {8, otherSign},
      {8, rc::gen::elementOf(kEdgeNumbers)},
      {8, rc::gen::elementOf(kNonsense)},
      {6, rc::gen::just(std::string())},
      {5, ChineseText()},
      {3, LongText(good)},
      {4, ascii},
  });
}

char UserDecimal() {
  const QString decimal = QLocale().decimalPoint();
  return decimal == QStringLiteral(",") ? ',' : '.';
}

void EnterText(QLineEdit& box, const std::string& text, Entry how) {
  QTest::mouseClick(&box, Qt::LeftButton);
  if (how == Entry::Replace) {
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    if (text.empty()) QTest::keyClick(&box, Qt::Key_Delete);
  } else {
    QTest::keyClick(&box, Qt::Key_End);
  }
  Type(QString::fromStdString(text));
}

void BackspaceAtEnd(QLineEdit& box) {
  QTest::mouseClick(&box, Qt::LeftButton);
  QTest::keyClick(&box, Qt::Key_End);
  QTest::keyClick(&box, Qt::Key_Backspace);
}

std::vector<std::string> TypingSteps(const std::string& before, const std::string& typed, bool selected) {
  std::vector<std::string> steps;
  QString text = selected ? QString() : QString::fromStdString(before);
  for (const QString& c : Characters(typed)) {
    text += c;
    steps.push_back(text.toStdString());
  }
  return steps;
}

std::vector<std::string> DeletingSteps(const std::string& before) {
  if (before.empty()) return {};
  return {std::string()};
}

std::vector<std::string> BackspaceSteps(const std::string& before, bool selected) {
  if (before.empty()) return {};
  if (selected) return {std::string()};
  QString text = QString::fromStdString(before);
  text.chop(1);
  return {text.toStdString()};
}

void Press(Key key) {
  static constexpr Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Backspace};
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  QTest::keyClick(target, kKeys[static_cast<int>(key)]);
}

const char* KeyName(Key key) {
  static constexpr const char* kNames[] = {"Return", "Tab", "Escape", "Backspace"};
  return kNames[static_cast<int>(key)];
}

std::string FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName().toStdString() : std::string();
}

bool NoDialogOpen() {
  if (QApplication::activeModalWidget()) return false;
  for (const QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && qobject_cast<const QDialog*>(top)) return false;
  return true;
}

std::vector<std::string> MessageTexts(const suitetest::ScriptedDialogs& dialogs, const std::string& title) {
  std::vector<std::string> texts;
  for (const suiteui::MessageRequest& message : dialogs.messages) {
    const std::string shownTitle = message.title.toStdString();
    texts.push_back((shownTitle == title ? std::string() : "[" + shownTitle + "] ") + message.text.toStdString());
  }
  return texts;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

ModelRun::ModelRun(std::string window) : window_(std::move(window)), start_(std::chrono::steady_clock::now()) {}

ModelRun::~ModelRun() {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  std::ostringstream line;
  line.imbue(std::locale::classic());
  line << window_ << ": " << sequences_ << " sequences, " << commands_ << " commands, " << std::fixed
       << std::setprecision(1) << seconds << " s";
  std::string figures = line.str();
  for (const auto& [outcome, count] : outcomes_) figures += "; " + outcome + " " + std::to_string(count);
  std::cout << "[ model    ] " << figures << std::endl;
  ::testing::Test::RecordProperty("model_run", figures);
}

}  // namespace suitetest
