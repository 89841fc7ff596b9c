// What the tests that hold designcalc against the windows share: running the
// built program, typing a form into a real window the way designcalc's
// models type it, and comparing every control designcalc reports with the
// window.
#pragma once

#include <QAbstractButton>
#include <QByteArray>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "suitetest/scripted_dialogs.h"

namespace designcalc::testing {

using OrderedJson = nlohmann::ordered_json;

struct CliRun {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

// designcalc with `arguments`, `input` on its standard input.
CliRun RunDesigncalc(const QStringList& arguments, const QByteArray& input = {});

// The one JSON line designcalc wrote (fails the test when there is not
// exactly one).
OrderedJson OneResult(const CliRun& run);

// The locale designcalc is given for the window's user locale of a test.
QString CliLocale(bool comma);

// A form of a window test: its name in the test's name, the JSON a user's
// entries make.
struct FormCase {
  const char* name;
  const char* form;
};
// Test names: the case's name, then "FullStop" or "Comma".
std::string CaseName(const ::testing::TestParamInfo<std::tuple<FormCase, bool>>& info);
std::string LocaleName(const ::testing::TestParamInfo<bool>& info);

// `designcalc PROGRAM --form --locale ...` with the case's form: its one
// result, and its exit status in `status`.
OrderedJson FormResult(const char* program, const FormCase& form, bool comma, int* status = nullptr);

// Clicks into the box, selects its whole text and types over it, as the
// models do: nothing when the box already holds the text, Delete for an
// empty text.  A disabled box is left alone.
void TypeOver(QLineEdit* box, const QString& text);

// A click on an option or check box where its mark is: the middle of a
// wide button may lie beyond its caption, where a click does nothing.
void ClickOption(QAbstractButton* button);

// Every control in `output` against the window (boxes and labels by their
// text, options and check boxes by their state, lists by their position),
// and "messages" against the message boxes the scripted dialogs showed.
// `labelText` reads a label (default: its text).
void ExpectSameAsWindow(const QWidget& window, const OrderedJson& output, const suitetest::ScriptedDialogs& dialogs,
                        const std::function<QString(const QWidget*)>& labelText = {});

}  // namespace designcalc::testing
