// designcalc taliset held against taliset's main window: the same form typed
// into the window and given to `designcalc taliset --form` shows the same
// texts, under a full-stop and a comma locale; named quantities give the
// numbers the window's computation keeps; the report files are the same
// bytes; a stored shaft system loads and computes the same.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/record_images.h"
#include "numtext/gbk.h"
#include "records/record_files.h"
#include "records_testing/builders.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "talisetui/main_window.h"
#include "window_check.h"

namespace taliset {
namespace {

namespace fs = std::filesystem;
using namespace designcalc::testing;
using suitetest::Control;

// The window's controls in tab order, as designcalc enters them.
const char* const kTabOrder[] = {
    "txtParameter_0", "txtParameter_1", "txtParameter_2", "txtParameter_3", "txtParameter_4", "txtGear_0",
    "txtGear_1",      "txtGear_2",      "txtGear_3",      "txtGear_4",      "txtGear_5",      "txtGear_6",
    "txtGear_7",      "txtBearingA_0",  "txtBearingA_1",  "txtBearingA_2",  "txtBearingA_3",  "txtBearingA_4",
    "txtBearingB_0",  "txtBearingB_1",  "txtBearingB_2",  "txtBearingB_3",  "txtBearingB_4",  "chkWeight",
    "txtWeight",      "optAssembleA",   "optAssembleB",   "optDirection1_0", "optDirection1_1", "optDirection2_0",
    "optDirection2_1"};

// Reference case 1: two spur gears on spherical roller bearings.
const char* const kCase1 = R"({"txtParameter_0": "R-001", "txtParameter_1": "10", "txtParameter_2": "1000",
  "txtParameter_3": "300", "txtGear_0": "80", "txtGear_1": "200", "txtGear_2": "0", "txtGear_4": "70",
  "txtGear_5": "100", "txtGear_6": "0", "txtBearingA_0": "22210", "txtBearingA_1": "0.3", "txtBearingA_2": "2.2",
  "txtBearingA_3": "3.3", "txtBearingA_4": "100", "txtBearingB_0": "22212", "txtBearingB_1": "0.3",
  "txtBearingB_2": "2.2", "txtBearingB_3": "3.3", "txtBearingB_4": "100"})";

// Reference case 2: helical gears on single-row tapered bearings, face to face.
const char* const kCase2 = R"({"cboTypeA": 1, "txtParameter_0": "r-002", "txtParameter_1": "10",
  "txtParameter_2": "1000", "txtParameter_3": "300", "txtGear_0": "80", "txtGear_1": "200", "txtGear_2": "12",
  "txtGear_4": "70", "txtGear_5": "100", "txtGear_6": "12", "txtBearingA_0": "30210", "txtBearingA_1": "0.4",
  "txtBearingA_2": "1.5", "txtBearingA_4": "80", "txtBearingB_0": "30212", "txtBearingB_1": "0.4",
  "txtBearingB_2": "1.5", "txtBearingB_4": "80", "optDirection1_0": true, "optDirection2_1": true})";

// Each case runs under both locales. Strings are typed into boxes, true values click options or
// tick the check box, and an integer under cboTypeA picks a list index. Keys that a case leaves
// out are never touched.
const FormCase kForms[] = {
    {"ReferenceCase1", kCase1},
    {"ReferenceCase2", kCase2},
    // Paired tapered at A: B becomes cylindrical and floats; gear 2 absent;
    // the own weight ticked; lower-case keys shown in capitals.
    {"PairedTaperedWithOwnWeight",
     R"({"cboTypeA": 2, "txtParameter_0": "w-7", "txtParameter_1": "7.5/5", "txtParameter_2": "1450",
         "txtParameter_3": "420", "txtParameter_4": "90", "txtGear_0": "120", "txtGear_1": "180", "txtGear_2": "8.5",
         "txtBearingA_0": "ab12", "txtBearingA_1": "0.35", "txtBearingA_2": "1.9", "txtBearingA_4": "120.5",
         "txtBearingB_0": "nu212", "txtBearingB_4": "95", "chkWeight": true, "txtWeight": "50",
         "optDirection1_1": true})"},
    // A back-to-back angular contact pair, with the mounting changed by a click.
    {"AngularContactBackToBack",
     R"({"cboTypeA": 4, "txtParameter_0": "AC", "txtParameter_1": "3", "txtParameter_2": "3000",
         "txtParameter_3": "150", "txtGear_0": "60", "txtGear_1": "90", "txtGear_2": "15",
         "txtBearingA_0": "7208", "txtBearingA_4": "32", "txtBearingB_0": "7208", "txtBearingB_4": "32",
         "optAssembleB": true, "optDirection1_0": true})"},
    // Boxes the window refuses: a factor box the type disables, a model too
    // long for its field, an option a click cannot clear.
    {"RefusedEntries",
     R"({"cboTypeA": 1, "txtParameter_0": "R-001", "txtParameter_1": "10", "txtParameter_2": "1000",
         "txtParameter_3": "300", "txtGear_0": "80", "txtGear_1": "200", "txtBearingA_0": "30210-XL-EXTRA",
         "txtBearingA_1": "0.4", "txtBearingA_2": "1.5", "txtBearingA_3": "9", "txtBearingA_4": "80",
         "txtBearingB_0": "30212", "txtBearingB_1": "0.4", "txtBearingB_2": "1.5", "txtBearingB_4": "80",
         "optAssembleA": false, "txtWeight": "12"})"},
    // The checks and the failure rule: their messages, in order.
    {"EmptyNumber", R"({"txtParameter_1": "10", "txtParameter_2": "1000"})"},
    {"DirectionMissing", R"({"txtParameter_0": "D", "txtParameter_1": "10", "txtParameter_2": "1000",
         "txtParameter_3": "300", "txtGear_0": "80", "txtGear_1": "200", "txtGear_2": "10",
         "txtBearingA_0": "A", "txtBearingA_4": "100", "txtBearingB_0": "B", "txtBearingB_4": "100"})"},
    {"SpanBeyondSixteenBits", R"({"txtParameter_0": "X", "txtParameter_1": "10", "txtParameter_2": "1000",
         "txtParameter_3": "40000"})"},
    // Numbers typed with a comma: the window reads up to the comma.
    {"CommaTyped", R"({"txtParameter_0": "C", "txtParameter_1": "10,5", "txtParameter_2": "1000",
         "txtParameter_3": "300", "txtGear_0": "80", "txtGear_1": "200", "txtBearingA_0": "A", "txtBearingA_1": "0,3",
         "txtBearingA_2": "2.2", "txtBearingA_4": "100", "txtBearingB_0": "B", "txtBearingB_4": "100,5"})"},
};

// The window is built in SetUp rather than as a member initialiser, so the temporary folder is
// checked first and its path is then handed to MainWindow.
class TalisetDesigncalcTest : public ::testing::TestWithParam<std::tuple<FormCase, bool>> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    window = std::make_unique<MainWindow>(dialogs, dir.path());
    ASSERT_TRUE(suitetest::ShowActive(*window));
  }

  bool Comma() const { return std::get<1>(GetParam()); }
  // The folder as a std::filesystem path, taken through QFile::encodeName so that a path with
  // non-ASCII characters keeps the bytes the file system uses.
  fs::path Folder() const { return fs::path(QFile::encodeName(dir.path()).toStdString()); }

  // The form as a user enters it: the lists first, then the boxes and the
  // check box in tab order, then the options, then 计  算.
  void Enter(const nlohmann::json& form) {
    // The type lists are set before any box is typed, because the chosen type decides which boxes
    // the window enables; RefusedEntries types into txtBearingA_3 after cboTypeA 1 has disabled
    // it.
    for (const char* list : {"cboTypeA", "cboTypeB"})
      if (form.contains(list)) Control<QComboBox>(window.get(), list)->setCurrentIndex(form[list].get<int>());
    for (const char* name : kTabOrder) {
      if (!form.contains(name)) continue;
      const auto& value = form[name];
      if (value.is_string()) {
        designcalc::testing::TypeOver(Control<QLineEdit>(window.get(), name), QString::fromStdString(value.get<std::string>()));
      } else if (std::string_view(name) == "chkWeight") {
        auto* check = Control<QCheckBox>(window.get(), name);
        if (check->isChecked() != value.get<bool>()) designcalc::testing::ClickOption(check);
      }
    }
    // Options are clicked in a second pass, after every box is typed, and only for true values:
    // optAssembleA false in RefusedEntries is skipped because a click cannot clear an option.
    // findChild<QRadioButton*> finds nothing for chkWeight, so the check box is not clicked a
    // second time here.
    for (const char* name : kTabOrder) {
      if (!form.contains(name) || !form[name].is_boolean() || !form[name].get<bool>()) continue;
      if (auto* option = window->findChild<QRadioButton*>(name)) designcalc::testing::ClickOption(option);
    }
    // 计  算 comes last, so the computation sees every entry made above.
    QTest::mouseClick(Control<QPushButton>(window.get(), "cmdCompute"), Qt::LeftButton);
  }

  // dir is declared before window, so window is destroyed first, while the folder it was given
  // still exists.
  QTemporaryDir dir;
  suitetest::ScriptedDialogs dialogs;
  std::unique_ptr<MainWindow> window;
};

TEST_P(TalisetDesigncalcTest, FormShowsWhatTheWindowShows) {
  const FormCase& c = std::get<0>(GetParam());
  suitetest::UserLocale locale(Comma() ? suitetest::UserLocale::Comma() : suitetest::UserLocale::FullStop());
  int status = -1;
  // The designcalc result is taken before the form is entered, then compared control by control
  // with the window and its dialogs.
  const OrderedJson output = FormResult("taliset", c, Comma(), &status);
  Enter(nlohmann::json::parse(c.form));
  designcalc::testing::ExpectSameAsWindow(*window, output, dialogs);
  // Status 1 is expected exactly when the window raised a message, and 0 otherwise.
  EXPECT_EQ(status, dialogs.messages.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(BothLocales, TalisetDesigncalcTest,
                         ::testing::Combine(::testing::ValuesIn(kForms), ::testing::Bool()), CaseName);

// ---------------------------------------------------------------------------

class TalisetDesigncalcFiles : public ::testing::TestWithParam<bool> {
 protected:
  // Same setup as TalisetDesigncalcTest: the folder is checked, then the window is built on it.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    window = std::make_unique<MainWindow>(dialogs, dir.path());
    ASSERT_TRUE(suitetest::ShowActive(*window));
  }
  // A shorter entry path, enough for kCase1 and kCase2: it sets the lists, the text boxes and the
  // true options in the same order as above, with no check-box handling because neither case names
  // chkWeight.
  void Enter(const char* form) {
    const auto json = nlohmann::json::parse(form);
    for (const char* list : {"cboTypeA", "cboTypeB"})
      if (json.contains(list)) Control<QComboBox>(window.get(), list)->setCurrentIndex(json[list].get<int>());
    for (const char* name : kTabOrder)
      if (json.contains(name) && json[name].is_string())
        designcalc::testing::TypeOver(Control<QLineEdit>(window.get(), name),
                                      QString::fromStdString(json[name].get<std::string>()));
    for (const char* name : kTabOrder)
      if (json.contains(name) && json[name].is_boolean() && json[name].get<bool>())
        designcalc::testing::ClickOption(window->findChild<QRadioButton*>(name));
    QTest::mouseClick(Control<QPushButton>(window.get(), "cmdCompute"), Qt::LeftButton);
  }
  // Saves through the window into out.txt in the temporary folder and reads the file back. The
  // scripted save dialog answers with that path. The command is either the Test menu action or a
  // push button found by its name.
  QByteArray Saved(const char* command) {
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    dialogs.saveAnswers = {path};
    if (std::string_view(command) == "Test") {
      Control<QAction>(window.get(), command)->trigger();
    } else {
      QTest::mouseClick(Control<QPushButton>(window.get(), command), Qt::LeftButton);
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  QTemporaryDir dir;
  suitetest::ScriptedDialogs dialogs;
  std::unique_ptr<MainWindow> window;
};

// --text --gbk writes the result report and the detailed export byte for
// byte as the window's 保存结果 and 详细计算数据 write them; --text is the same
// text in UTF-8.
TEST_P(TalisetDesigncalcFiles, ReportAndExportAreTheWindowsBytes) {
  const bool comma = GetParam();
  suitetest::UserLocale locale(comma ? suitetest::UserLocale::Comma() : suitetest::UserLocale::FullStop());
  // The date the window puts into the report, in the locale's short format. It is passed to
  // designcalc with --date so that the two reports carry the same date.
  const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
  for (const char* form : {kCase1, kCase2}) {
    // Messages from the previous form are cleared, so the assertion below sees only this form's
    // messages.
    dialogs.messages.clear();
    Enter(form);
    ASSERT_TRUE(dialogs.messages.empty());
    // The report is saved before the export; both files must be non-empty before designcalc's
    // output is held against them.
    const QByteArray report = Saved("cmdSaveResult");
    const QByteArray exported = Saved("Test");
    ASSERT_FALSE(report.isEmpty());
    ASSERT_FALSE(exported.isEmpty());

    const QStringList base = {"taliset", "--form", "--locale", CliLocale(comma)};
    // --gbk with the date must give the 保存结果 file byte for byte, and --gbk --detailed the 详细计算数据
    // file. --text --detailed must give that same export as UTF-8, compared after converting the
    // window's GBK bytes.
    const CliRun gbk = RunDesigncalc(base + QStringList{"--gbk", "--date", date}, form);
    EXPECT_EQ(gbk.status, 0) << gbk.err.toStdString();
    EXPECT_EQ(gbk.out, report);
    const CliRun detailed = RunDesigncalc(base + QStringList{"--gbk", "--detailed"}, form);
    EXPECT_EQ(detailed.out, exported);
    const CliRun text = RunDesigncalc(base + QStringList{"--text", "--detailed"}, form);
    EXPECT_EQ(QString::fromUtf8(text.out), QString::fromUtf8(numtext::GbkToUtf8(exported.toStdString())));
  }
}

// Named quantities reach the very numbers the window's computation keeps.
TEST_P(TalisetDesigncalcFiles, QuantitiesGiveTheWindowsNumbers) {
  const bool comma = GetParam();
  suitetest::UserLocale locale(comma ? suitetest::UserLocale::Comma() : suitetest::UserLocale::FullStop());
  Enter(kCase2);
  // kCase2 written as named quantities: cboTypeA 1 appears as typeA tapered_single, and the ticked
  // optDirection1_0 and optDirection2_1 appear as direction1 left and direction2 right.
  const char* quantities = R"({"number": "r-002", "P1": 10, "n": 1000, "L": 300, "L1": 80, "d1": 200, "BTA1": 12,
      "direction1": "left", "L2": 70, "d2": 100, "BTA2": 12, "direction2": "right", "modelA": "30210",
      "typeA": "tapered_single", "eA": 0.4, "Y1A": 1.5, "CrA": 80, "modelB": "30212", "eB": 0.4, "Y1B": 1.5,
      "CrB": 80})";
  const OrderedJson out = OneResult(RunDesigncalc({"taliset", "--locale", CliLocale(comma)}, quantities));
  // State() holds the floats that the window's computation kept after the 计  算 click in Enter.
  const ShaftSystemState& s = window->State();
  const std::pair<const char*, float> values[] = {
      {"Ft1", s.Ft1}, {"Fr1", s.Fr1}, {"Fa1", s.Fa1}, {"Fa2", s.Fa2}, {"RxzA", s.RxzA}, {"RxzB", s.RxzB},
      {"RA", s.RA},   {"RB", s.RB},   {"Sa", s.Sa},   {"Sb", s.Sb},   {"FA", s.FA},     {"FB", s.FB},
      {"PA", s.PA},   {"PB", s.PB},   {"LhA", s.LhA}, {"LhB", s.LhB}};
  // Each number is compared as a float with exact equality, so the named path must reach the same
  // value, not merely a close one; the key is printed on a mismatch.
  for (const auto& [key, value] : values) EXPECT_EQ(out[key].get<float>(), value) << key;
  EXPECT_EQ(out["lblResultA"], Control<QLabel>(window.get(), "lblResultA")->text().toStdString());
  EXPECT_EQ(out["lblResultB"], Control<QLabel>(window.get(), "lblResultB")->text().toStdString());
}

// A stored shaft system: the window's number look-up and 计  算, against
// --record (the number typed in lower case) and --all-records.
TEST_P(TalisetDesigncalcFiles, StoredShaftSystemLoadsAndComputesAsInTheWindow) {
  const bool comma = GetParam();
  suitetest::UserLocale locale(comma ? suitetest::UserLocale::Comma() : suitetest::UserLocale::FullStop());
  namespace build = records::testing;
  const fs::path folder(QFile::encodeName(dir.path()).toStdString());
  // Two shaft records are appended in this order, so R-001 is record 1 and T-2 is record 2. T-2
  // also carries direction and mounting flags.
  ShaftRecord first = build::Shaft("R-001", 10, 10, 1000, 300, "22210", "22212");
  first.Gear = {80, 200, 0, 20, 70, 100, 0, 20};
  first.ALFA = 180;
  ShaftRecord second = build::Shaft("T-2", 10, 10, 1000, 300, "30210", "30212");
  second.Gear = {80, 200, 12, 20, 70, 100, 12, 20};
  second.ALFA = 180;
  second.Flags = kFlagDirection1Left | kFlagDirection2Right | kFlagAssembleA;
  for (const ShaftRecord& r : {first, second}) ASSERT_TRUE(records::AppendShaft(records::GearPath(folder), r));
  // The four bearing models that the two shafts name, appended to the bearing file so that the
  // window and designcalc can both look them up by model.
  for (const BearingRecord& b : {build::Bearing("22210", 0, 50, 90, 23, 0.3f, 2.2f, 3.3f, 100),
                                 build::Bearing("22212", 0, 60, 110, 28, 0.3f, 2.2f, 3.3f, 100),
                                 build::Bearing("30210", 1, 50, 90, 20, 0.4f, 1.5f, 0, 80),
                                 build::Bearing("30212", 1, 60, 110, 22, 0.4f, 1.5f, 0, 80)})
    ASSERT_TRUE(records::AppendBearing(records::BearingPath(folder), b));

  // The number is given in lower case, as in --record t-2 below, and both lookups are expected to
  // find T-2.
  window->LoadByNumber(QStringLiteral("t-2"));
  QTest::mouseClick(Control<QPushButton>(window.get(), "cmdCompute"), Qt::LeftButton);
  const QStringList base = {"taliset", "--data", dir.path(), "--locale", CliLocale(comma)};
  // --form asks for the form's texts, as in the first test, so the result can be held against the
  // window's controls after the look-up and 计  算.
  OrderedJson out = OneResult(RunDesigncalc(base + QStringList{"--record", "t-2", "--form"}));
  EXPECT_EQ(out["record"], 2);
  EXPECT_EQ(out["number"], "T-2");
  // record and number are removed once they have been checked, so ExpectSameAsWindow compares only
  // the remaining keys with the window.
  out.erase("record");
  out.erase("number");
  designcalc::testing::ExpectSameAsWindow(*window, out, dialogs);
  EXPECT_EQ(out["lblResultA"], "A轴承:2186 万小时");

  // --all-records --csv gives a header row and then one row per stored shaft, in record order:
  // three rows for the two records above.
  const CliRun all = RunDesigncalc(base + QStringList{"--all-records", "--csv"});
  EXPECT_EQ(all.status, 0);
  const QList<QByteArray> rows = all.out.trimmed().split('\n');
  ASSERT_EQ(rows.size(), 3);
  EXPECT_TRUE(rows[0].startsWith("record,number,T1,")) << rows[0].toStdString();
  // Under both locales the CSV row writes R-001's T1 as 95.5 with a full stop.
  EXPECT_TRUE(rows[1].startsWith("1,R-001,95.5,")) << rows[1].toStdString();
  EXPECT_TRUE(rows[1].contains(comma ? "A轴承:4859 万小时" : "A轴承:4859 万小时"));
  EXPECT_TRUE(rows[2].startsWith("2,T-2,")) << rows[2].toStdString();
}

// The file tests run once with full-stop numbers and once with comma numbers.
INSTANTIATE_TEST_SUITE_P(BothLocales, TalisetDesigncalcFiles, ::testing::Bool(), LocaleName);

}  // namespace
}  // namespace taliset
