// designcalc corvane held against the design sheet: a form entered step by
// step into the window and given to `designcalc corvane --form` shows the
// same texts (key rule, locked boxes, step nine and focus included), under a
// full-stop and a comma locale; named quantities give the texts the sheet
// shows; --gbk writes cs.txt as 保存主要参数 does.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "corvane/form_lian.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "window_check.h"

namespace corvane {
namespace {

using namespace designcalc::testing;
using suitetest::Control;

// What the user does, step by step down the sheet: a box typed into, an
// option clicked when the form says true, a button pressed in any case.
const char* const kSteps[] = {"Textp",    "Textzp",   "Textn1",   "Textn2",  "Texti",    "Textv",   "Textz1",
                              "Texta",    "Option1",  "Option2",  "Option3", "Textka",   "Textkz",  "Textkm",
                              "Command1", "Textjieju", "Command2", "Command3", "Option4", "Option5", "Option6",
                              "Option7",  "TextQ",    "Textqq",   "Textjiao", "Texts",   "Command4"};

const char* const kWorkedPass = R"({"Textp": "7.5", "Textzp": "1", "Textn1": "970", "Textn2": "330", "Textv": "5",
  "Textz1": "21", "Texta": "40", "Option1": true, "Textka": "1", "Textkz": "1.11", "Textkm": "1",
  "Textjieju": "15.875", "Option6": true, "TextQ": "21800", "Textqq": "1", "Textjiao": "20", "Texts": "4"})";

const FormCase kForms[] = {
    // ve = 5: step nine stays shut, its boxes refuse the entries.
    {"WorkedPass", kWorkedPass},
    // ve = 2: the check disagrees, sends the focus to the speed box, and
    // step nine opens; the static check is not satisfied.
    {"WorkedPassSlowEstimate",
     R"({"Textp": "7.5", "Textzp": "1", "Textn1": "970", "Textn2": "330", "Textv": "2", "Textz1": "21",
         "Texta": "40", "Option3": true, "Textka": "1", "Textkz": "1.11", "Textkm": "1", "Textjieju": "15.875",
         "Option4": true, "TextQ": "21800", "Textqq": "1", "Textjiao": "20", "Texts": "4"})"},
    // A sound static check with a large strand load.
    {"StaticCheckSatisfied",
     R"({"Textp": "2.2", "Textzp": "2", "Textn1": "120", "Texti": "2", "Textv": "0.9", "Textz1": "17",
         "Texta": "35", "Option2": true, "Textka": "1.3", "Textkz": "0.887", "Textkm": "1.7", "Textjieju": "25.4",
         "TextQ": "111200", "Textqq": "2.6", "Textjiao": "60", "Texts": "6"})"},
    // The key rule and the locks: a doubled point, a leading point, letters,
    // z1 before any estimate, ka before a load kind; the strand number and
    // the angle take any text.
    {"KeyRuleAndLocks",
     R"({"Textp": "7..5x", "Textzp": "2排", "Textn1": ".970", "Textn2": "3a30", "Textz1": "21", "Texta": "4.0.",
         "Textka": "1", "Textkz": "1,11", "Textjieju": "12.7"})"},
    // n1 completed from the ratio and n2 when the speed box is entered.
    {"SpeedFromRatio", R"({"Textn2": "500", "Texti": "3", "Textv": "4", "Textz1": "19", "Texta": "30"})"},
    // Buttons that abandon silently: nothing computable.
    {"NothingToCompute", R"({"Textkm": "0"})"},
};

class CorvaneDesigncalcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QApplication::setQuitOnLastWindowClosed(false);
    window = std::make_unique<FormLian>(dialogs);
    ASSERT_TRUE(suitetest::ShowActive(*window));
  }

  void Enter(const nlohmann::json& form) {
    for (const char* name : kSteps) {
      const std::string_view step(name);
      if (step.starts_with("Text")) {
        if (form.contains(name))
          designcalc::testing::TypeOver(Control<QLineEdit>(window.get(), name),
                                        QString::fromStdString(form[name].get<std::string>()));
      } else if (step.starts_with("Option")) {
        if (form.contains(name) && form[name].get<bool>())
          designcalc::testing::ClickOption(Control<QRadioButton>(window.get(), name));
      } else {
        QTest::mouseClick(Control<QPushButton>(window.get(), name), Qt::LeftButton);
      }
    }
  }

  suitetest::ScriptedDialogs dialogs;
  std::unique_ptr<FormLian> window;
};

class CorvaneForms : public CorvaneDesigncalcTest, public ::testing::WithParamInterface<std::tuple<FormCase, bool>> {};

TEST_P(CorvaneForms, FormShowsWhatTheSheetShows) {
  const auto& [c, comma] = GetParam();
  suitetest::UserLocale locale(comma ? suitetest::UserLocale::Comma() : suitetest::UserLocale::FullStop());
  int status = -1;
  const OrderedJson output = FormResult("corvane", c, comma, &status);
  EXPECT_EQ(status, 0);
  Enter(nlohmann::json::parse(c.form));
  designcalc::testing::ExpectSameAsWindow(*window, output, dialogs);
}

INSTANTIATE_TEST_SUITE_P(BothLocales, CorvaneForms, ::testing::Combine(::testing::ValuesIn(kForms), ::testing::Bool()), CaseName);

TEST_F(CorvaneDesigncalcTest, WorkedPassRefusesStepNineWhileItIsShut) {
  const OrderedJson output = OneResult(RunDesigncalc({"corvane", "--form"}, kWorkedPass));
  EXPECT_EQ(output["refused"], (std::vector<std::string>{"TextQ", "Textqq", "Textjiao", "Texts"}));
  EXPECT_EQ(output["Textpc"], "6.75675675675676");
  EXPECT_EQ(output["Textfq"], "1669.89435598901");
  EXPECT_EQ(output["Label35"], "");
}

class CorvaneFiles : public CorvaneDesigncalcTest, public ::testing::WithParamInterface<bool> {};

// --gbk writes the parameter file byte for byte as 保存主要参数 writes it, from
// a form and from named quantities; the quantities' texts are the sheet's.
TEST_P(CorvaneFiles, ParameterFileAndQuantitiesMatchTheSheet) {
  const bool comma = GetParam();
  suitetest::UserLocale locale(comma ? suitetest::UserLocale::Comma() : suitetest::UserLocale::FullStop());
  Enter(nlohmann::json::parse(kWorkedPass));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  dialogs.saveAnswers = {dir.filePath(QStringLiteral("cs.txt"))};
  QTest::mouseClick(Control<QPushButton>(window.get(), "Command6"), Qt::LeftButton);
  QFile file(dir.filePath(QStringLiteral("cs.txt")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  ASSERT_EQ(saved.size(), 304);

  const CliRun form = RunDesigncalc({"corvane", "--form", "--gbk", "--locale", CliLocale(comma)}, kWorkedPass);
  EXPECT_EQ(form.status, 0);
  EXPECT_EQ(form.out, saved);

  const char* quantities = R"({"P": 7.5, "zp": 1, "n1": 970, "n2": 330, "ve": 5, "z1": 21, "A": 40, "load": "smooth",
      "ka": 1, "Kz": 1.11, "Km": 1, "p": 15.875, "lubrication": "III"})";
  EXPECT_EQ(RunDesigncalc({"corvane", "--gbk", "--locale", CliLocale(comma)}, quantities).out, saved);
  OrderedJson named = OneResult(RunDesigncalc({"corvane", "--locale", CliLocale(comma)}, quantities));
  OrderedJson shown = OrderedJson::object();
  for (auto it = named.begin(); it != named.end(); ++it)
    if (it.key().starts_with("Text") || it.key().starts_with("Label")) shown[it.key()] = it.value();
  EXPECT_EQ(shown.size(), 16u);
  designcalc::testing::ExpectSameAsWindow(*window, shown, dialogs);
  EXPECT_EQ(named["Pc"], 6.756756756756756);
  EXPECT_EQ(named["v"], 5.3895626);
  EXPECT_EQ(named["speed_matches"], true);
}

INSTANTIATE_TEST_SUITE_P(BothLocales, CorvaneFiles, ::testing::Bool(), LocaleName);

}  // namespace
}  // namespace corvane
