// designcalc quenby held against the drive-shaft window: a form typed into
// the window and given to `designcalc quenby --form` shows the same texts,
// verdicts and messages, under a full-stop and a comma locale; named
// quantities give the window's results.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "quenby/drive_shaft.h"
#include "quenby/form1.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/look.h"
#include "window_check.h"

namespace quenby {
namespace {

using namespace designcalc::testing;
using suitetest::Control;

const char* const kTabOrder[] = {"Text1_0", "Text2_0", "Text3_0", "Text4_0", "Text5_0", "Text6_0",
                                 "Text7_0", "Text10_0", "Text1_1", "Text2_1", "Text3_1", "Text4_1",
                                 "Text5_1", "Text8",   "Text9",   "Text11",  "Text12",  "Text13"};

const FormCase kForms[] = {
    {"Defaults", "{}"},
    {"LongShaftRejected", R"({"Text5_0": "2000"})"},
    {"CrushingOutsideTheRange", R"({"Text5_1": "0.5"})"},
    {"TorsionAndCrushingTooHigh", R"({"Text2_0": "900", "Text1_1": "30"})"},
    {"ZeroRootDiameter", R"({"Text1_1": "0"})"},
    {"TorqueNotANumber", R"({"Text2_0": "4 52 Nm"})"},
    {"RatioWithAComma", R"({"Text3_0": "6,5"})"},
    {"ResultBoxTypedThenComputed", R"({"Text8": "typed", "Text13": "x"})"},
};

// A verdict label shows its sentence laid out for wrapping; what it says is
// the sentence.
QString Sentence(const QWidget* label) {
  return suiteui::Q(VerdictFromDisplayText(suiteui::U8(static_cast<const QLabel*>(label)->text())));
}

class QuenbyDesigncalcTest : public ::testing::TestWithParam<std::tuple<FormCase, bool>> {
 protected:
  void SetUp() override { ASSERT_TRUE(suitetest::ShowActive(window)); }

  void Enter(const nlohmann::json& form) {
    for (const char* name : kTabOrder)
      if (form.contains(name))
        designcalc::testing::TypeOver(Control<QLineEdit>(&window, name),
                                      QString::fromStdString(form[name].get<std::string>()));
    QTest::mouseClick(Control<QPushButton>(&window, "Command1"), Qt::LeftButton);
  }

  suitetest::ScriptedDialogs dialogs;
  Form1 window{dialogs};
};

TEST_P(QuenbyDesigncalcTest, FormShowsWhatTheWindowShows) {
  const auto& [c, comma] = GetParam();
  suitetest::UserLocale locale(comma ? suitetest::UserLocale::Comma() : suitetest::UserLocale::FullStop());
  int status = -1;
  const OrderedJson output = FormResult("quenby", c, comma, &status);
  Enter(nlohmann::json::parse(c.form));
  designcalc::testing::ExpectSameAsWindow(window, output, dialogs, Sentence);
  EXPECT_EQ(status, dialogs.messages.empty() ? 0 : 1);

  // The same case as named quantities: the window's results, or its message.
  nlohmann::json named = nlohmann::json::object();
  const char* keys[] = {"ne", "T", "i1", "itop", "L", "D", "t", "k", "d", "z", "Ls", "m", "phi"};
  const auto form = nlohmann::json::parse(c.form);
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    if (!form.contains(kTabOrder[i])) continue;
    const auto value = numtext::ParseLocaleNumber(form[kTabOrder[i]].get<std::string>(), suiteui::UserNumberLocale());
    if (!value) return;  // no number to give
    named[keys[i]] = value.value;
  }
  const OrderedJson quantities = OneResult(RunDesigncalc({"quenby", "--locale", CliLocale(comma)}, QByteArray::fromStdString(named.dump())));
  if (!dialogs.messages.empty()) {
    EXPECT_EQ(quantities["error"]["message"], dialogs.messages.back().text.toStdString());
    return;
  }
  OrderedJson shown = OrderedJson::object();
  for (const char* box : {"Text8", "Text9", "Text11", "Text12", "Text13", "Label10_0", "Label10_1"})
    shown[box] = quantities[box];
  designcalc::testing::ExpectSameAsWindow(window, shown, dialogs, Sentence);
  EXPECT_EQ(quantities["nsafe"], numtext::ParseLeadingNumber(window.findChild<QLineEdit*>("Text11")->text().toStdString()).value);
}

INSTANTIATE_TEST_SUITE_P(BothLocales, QuenbyDesigncalcTest,
                         ::testing::Combine(::testing::ValuesIn(kForms), ::testing::Bool()), CaseName);

}  // namespace
}  // namespace quenby
