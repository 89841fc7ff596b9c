// designcalc mirrow held against the gear window: a form typed into the
// window (the transverse step runs at every keystroke) and given to
// `designcalc mirrow --form` shows the same texts and the same messages on
// the way, under a full-stop and a comma locale; named quantities give the
// window's texts; --text is the printout 打印 sends to the printer.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "mirrow/form1.h"
#include "numtext/gbk.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "window_check.h"

namespace mirrow {
namespace {

using namespace designcalc::testing;
using suitetest::Control;

// The boxes in the window's keyboard order.
const char* const kTabOrder[] = {
    "Text1",  "Text2",  "Text8",  "Text9",  "Text10", "Text11", "Text3",  "Text5",  "Text17", "Text18",
    "Text19", "Text20", "Text21", "Text23", "Text24", "Text25", "Text26", "Text27", "Text28", "Text29",
    "Text30", "Text31", "Text32", "Text33", "Text34", "Text35", "Text37", "Text38", "Text39", "Text40",
    "Text41", "Text42", "Text16", "Text15", "Text14", "Text13", "Text12", "Text7",  "Text6",  "Text4"};

const FormCase kForms[] = {
    {"WorkedExample", "{}"},
    {"SpurPair", R"({"Text1": "2.5", "Text8": "17", "Text9": "53", "Text5": "0"})"},
    // Han* typed as 0.5: its first keystrokes read 0 and fail on the way.
    {"AddendumTypedThroughZero", R"({"Text10": "0.5", "Text3": "30"})"},
    // The chosen coefficients typed after the inputs are the ones computed with.
    {"ChosenCoefficients", R"({"Text8": "14", "Text16": "-.3", "Text15": " .3"})"},
    // An emptied pressure angle: the message at once, and 计算 refuses.
    {"PressureAngleEmptied", R"({"Text2": ""})"},
    // A tooth number that is no number fails the geometry step.
    {"ToothNumberNotANumber", R"({"Text9": "abc"})"},
    // A result box typed into is overwritten by 计算.
    {"ResultBoxOverwritten", R"({"Text19": "typed", "Text4": "kept"})"},
};

class MirrowDesigncalcTest : public ::testing::Test {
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

class MirrowForms : public MirrowDesigncalcTest, public ::testing::WithParamInterface<std::tuple<FormCase, bool>> {};

TEST_P(MirrowForms, FormShowsWhatTheWindowShows) {
  const auto& [c, comma] = GetParam();
  suitetest::UserLocale locale(comma ? suitetest::UserLocale::Comma() : suitetest::UserLocale::FullStop());
  int status = -1;
  const OrderedJson output = FormResult("mirrow", c, comma, &status);
  Enter(nlohmann::json::parse(c.form));
  designcalc::testing::ExpectSameAsWindow(window, output, dialogs);
  EXPECT_EQ(status, output.contains("error") ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(BothLocales, MirrowForms, ::testing::Combine(::testing::ValuesIn(kForms), ::testing::Bool()), CaseName);

class MirrowFiles : public MirrowDesigncalcTest, public ::testing::WithParamInterface<bool> {};

// The printout as 打印 hands it to the printer, line for line; --gbk is the
// same text in GBK; named quantities show the window's texts.
TEST_P(MirrowFiles, PrintoutAndQuantitiesMatchTheWindow) {
  const bool comma = GetParam();
  suitetest::UserLocale locale(comma ? suitetest::UserLocale::Comma() : suitetest::UserLocale::FullStop());
  const char* form = R"({"Text1": "3", "Text2": "20", "Text8": "19", "Text9": "71", "Text5": "12", "Text3": "40"})";
  Enter(nlohmann::json::parse(form));
  ASSERT_TRUE(dialogs.messages.empty());
  QTest::mouseClick(Control<QPushButton>(&window, "Command3"), Qt::LeftButton);
  ASSERT_EQ(dialogs.printed.size(), 1u);

  const CliRun text = RunDesigncalc({"mirrow", "--form", "--text", "--locale", CliLocale(comma)}, form);
  EXPECT_EQ(text.status, 0);
  QStringList lines = QString::fromUtf8(text.out).split(QLatin1Char('\r'));
  EXPECT_EQ(lines.takeLast(), QString());  // every line ends in a carriage return
  EXPECT_EQ(lines, dialogs.printed[0].lines);
  const CliRun gbk = RunDesigncalc({"mirrow", "--form", "--gbk", "--locale", CliLocale(comma)}, form);
  EXPECT_EQ(gbk.out.toStdString(), numtext::Utf8ToGbk(text.out.toStdString()));

  const char* quantities = R"({"Mn": 3, "Alpha": 20, "Z1": 19, "Z2": 71, "Beta": 12, "B": 40})";
  const OrderedJson named = OneResult(RunDesigncalc({"mirrow", "--locale", CliLocale(comma)}, quantities));
  OrderedJson shown = OrderedJson::object();
  for (auto it = named.begin(); it != named.end(); ++it)
    if (it.key().starts_with("Text")) shown[it.key()] = it.value();
  EXPECT_EQ(shown.size(), 32u);
  designcalc::testing::ExpectSameAsWindow(window, shown, dialogs);
  EXPECT_EQ(RunDesigncalc({"mirrow", "--text", "--locale", CliLocale(comma)}, quantities).out, text.out);
}

INSTANTIATE_TEST_SUITE_P(BothLocales, MirrowFiles, ::testing::Bool(), LocaleName);

}  // namespace
}  // namespace mirrow
