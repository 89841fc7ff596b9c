// designcalc pellan held against the cutting speed window: a form typed into
// the window and given to `designcalc pellan --form` shows the same texts and
// messages, under a full-stop and a comma locale; named quantities give the
// window's result label.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "pellan/form1.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/look.h"
#include "window_check.h"

namespace pellan {
namespace {

using namespace designcalc::testing;
using suitetest::Control;

// Each case runs under both locales through the Combine below. A box that a case leaves out, such
// as txt4 in OneEdgeByDefault or txt1 in SpeedMissing, is never typed into, so the window keeps
// the text it starts with.
const FormCase kForms[] = {
    {"Example", R"({"txt1": "100", "txt2": "50", "txt3": "0.1", "txt4": "4"})"},
    {"CommaDecimals", R"({"txt1": "120,5", "txt2": "32", "txt3": "0,08", "txt4": "3"})"},
    {"OneEdgeByDefault", R"({"txt1": "80", "txt2": "12", "txt3": "0.05"})"},
    {"SpeedMissing", R"({"txt2": "50", "txt3": "0.1"})"},
    {"ZeroDiameter", R"({"txt1": "100", "txt2": "0", "txt3": "0.1"})"},
    {"EdgesNotWhole", R"({"txt1": "100", "txt2": "50", "txt3": "0.1", "txt4": "2.5"})"},
    {"LargeFeedInSevenDigits", R"({"txt1": "9999", "txt2": "0.07", "txt3": "3.3", "txt4": "12"})"},
};

class PellanDesigncalcTest : public ::testing::TestWithParam<std::tuple<FormCase, bool>> {
 protected:
  void SetUp() override { ASSERT_TRUE(suitetest::ShowActive(window)); }

  // Types each box the case names, in the fixed order txt1 to txt4, then clicks cmd1. Both the
  // status check and the named-quantity check below read the dialogs this click leaves behind.
  void Enter(const nlohmann::json& form) {
    for (const char* name : {"txt1", "txt2", "txt3", "txt4"})
      if (form.contains(name))
        designcalc::testing::TypeOver(Control<QLineEdit>(&window, name),
                                      QString::fromStdString(form[name].get<std::string>()));
    QTest::mouseClick(Control<QPushButton>(&window, "cmd1"), Qt::LeftButton);
  }

  suitetest::ScriptedDialogs dialogs;
  Form1 window{dialogs};
};

TEST_P(PellanDesigncalcTest, FormShowsWhatTheWindowShows) {
  const auto& [c, comma] = GetParam();
  suitetest::UserLocale locale(comma ? suitetest::UserLocale::Comma() : suitetest::UserLocale::FullStop());
  int status = -1;
  const OrderedJson output = FormResult("pellan", c, comma, &status);
  Enter(nlohmann::json::parse(c.form));
  designcalc::testing::ExpectSameAsWindow(window, output, dialogs);
  // designcalc is expected to end with status 1 exactly when the window raised a message, and with
  // 0 otherwise.
  EXPECT_EQ(status, dialogs.messages.empty() ? 0 : 1);

  // The same case as named quantities, where its texts are numbers.
  nlohmann::json named = nlohmann::json::object();
  const auto form = nlohmann::json::parse(c.form);
  const std::pair<const char*, const char*> keys[] = {{"txt1", "v"}, {"txt2", "d"}, {"txt3", "fz"}, {"txt4", "z"}};
  for (const auto& [box, key] : keys) {
    if (!form.contains(box)) continue;
    // Each box that is present is read as a number with the user locale's decimal mark, so the
    // named quantity carries the number that the box's text stands for.
    const auto value = numtext::ParseLocaleNumber(form[box].get<std::string>(), {suiteui::UserNumberLocale().decimal, ""});
    // A box that does not read as a number has no named form, so the test ends here without the
    // named check.
    if (!value) return;
    named[key] = value.value;
  }
  const OrderedJson quantities = OneResult(RunDesigncalc({"pellan", "--locale", CliLocale(comma)}, QByteArray::fromStdString(named.dump())));
  // With no message, the computed lab1 text must match the window's label. Otherwise, the last
  // message the window showed must be the error that designcalc reports.
  if (dialogs.messages.empty()) {
    EXPECT_EQ(quantities["lab1"], Control<QLabel>(&window, "lab1")->text().toStdString());
  } else {
    EXPECT_EQ(quantities["error"]["message"], dialogs.messages.back().text.toStdString());
  }
}

INSTANTIATE_TEST_SUITE_P(BothLocales, PellanDesigncalcTest,
                         ::testing::Combine(::testing::ValuesIn(kForms), ::testing::Bool()), CaseName);

}  // namespace
}  // namespace pellan
