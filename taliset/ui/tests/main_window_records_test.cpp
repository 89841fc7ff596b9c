// The main window and the record files: saving, the look-ups on Enter, the
// result report and the detailed export, in a temporary data folder with
// scripted dialogs.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "records/record_files.h"
#include "records_testing/builders.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "main_window_controls.h"
#include "talisetui/main_window.h"

namespace taliset {
namespace {

namespace fs = std::filesystem;
using suitetest::Control;
using suiteui::MessageAnswer;
using suiteui::MessageButtons;
using suiteui::MessageIcon;

const QString kSavedShort = QStringLiteral("参数已保存     ");
const QString kSavedWithNew = QStringLiteral("参数已保存,快用工具\\数据管理器完善. ");

using testing::Entry;
using testing::kCase1;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Counts the Enter presses that reach the window after its boxes.
class EnterCounter : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) ++count;
    }
    return false;
  }
};

class RecordsWindowTest : public ::testing::Test, protected testing::MainWindowControls {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(suitetest::ShowActive(window));
  }

  fs::path Folder() const { return fs::path(QFile::encodeName(dir.path()).toStdString()); }
  std::vector<ShaftRecord> Shafts() {
    auto all = records::ReadAllShafts(records::GearPath(Folder()));
    EXPECT_TRUE(all.ok());
    return all.value;
  }
  std::vector<BearingRecord> Catalogue() {
    auto all = records::ReadAllBearings(records::BearingPath(Folder()));
    EXPECT_TRUE(all.ok());
    return all.value;
  }

  QWidget& Window() override { return window; }

  void ComputeAndSave() {
    Click("cmdCompute");
    ASSERT_TRUE(Button("cmdSaveParameter")->isEnabled());
    Click("cmdSaveParameter");
  }
  // Enter typed into a key box.
  void EnterIn(const char* name) {
    QTest::mouseClick(Box(name), Qt::LeftButton);
    ASSERT_EQ(suitetest::Focus(), Box(name));
    suitetest::PressEnter();
  }
  const suiteui::MessageRequest& LastMessage() {
    EXPECT_FALSE(dialogs.messages.empty());
    return dialogs.messages.back();
  }

  QTemporaryDir dir;
  suitetest::ScriptedDialogs dialogs;
  MainWindow window{dialogs, dir.path()};
};

// ------------------------------------------------------------------ saving --

TEST_F(RecordsWindowTest, SaveNewThenReplaceWithYesAndDeclineWithNo) {
  TypeCase1();
  ComputeAndSave();
  ASSERT_EQ(Shafts().size(), 1u);
  EXPECT_EQ(Shafts()[0].Number, "R-001          ");
  EXPECT_EQ(Shafts()[0].P1, 10.0f);
  const auto catalogue = Catalogue();
  ASSERT_EQ(catalogue.size(), 2u);  // both models were new
  EXPECT_EQ(catalogue[0].Model, "22210       ");
  EXPECT_EQ(catalogue[1].Model, "22212       ");
  EXPECT_EQ(catalogue[0].Cr, 100.0f);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(LastMessage().title, QStringLiteral("Taliset"));
  EXPECT_EQ(LastMessage().text, kSavedWithNew);
  EXPECT_EQ(LastMessage().icon, MessageIcon::Information);

  // The same number again, with another power: Yes replaces it in place.
  TypeInto("txtParameter_1", QStringLiteral("12"));
  dialogs.messageAnswers = {MessageAnswer::Yes};
  ComputeAndSave();
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("编号 R-001 已经用过。是否替换？"));
  EXPECT_EQ(dialogs.messages[1].buttons, MessageButtons::YesNo);
  EXPECT_EQ(dialogs.messages[1].icon, MessageIcon::Information);
  EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Taliset"));
  EXPECT_EQ(dialogs.messages[2].text, kSavedShort);  // nothing new for the catalogue
  ASSERT_EQ(Shafts().size(), 1u);
  EXPECT_EQ(Shafts()[0].P1, 12.0f);
  EXPECT_EQ(Catalogue().size(), 2u);

  // No: nothing written, the number selected for typing over.
  const std::string gearBefore = Slurp(records::GearPath(Folder()));
  const std::string catalogueBefore = Slurp(records::BearingPath(Folder()));
  TypeInto("txtParameter_1", QStringLiteral("15"));
  TypeInto("txtBearingB_0", QStringLiteral("NEW-B"));
  dialogs.messageAnswers = {MessageAnswer::No};
  ComputeAndSave();
  ASSERT_EQ(dialogs.messages.size(), 4u);  // the question only
  EXPECT_EQ(Slurp(records::GearPath(Folder())), gearBefore);
  EXPECT_EQ(Slurp(records::BearingPath(Folder())), catalogueBefore);
  EXPECT_EQ(suitetest::Focus(), Box("txtParameter_0"));
  EXPECT_EQ(Box("txtParameter_0")->selectedText(), QStringLiteral("R-001"));
  EXPECT_EQ(Box("txtParameter_0")->cursorPosition(), 5);
}

TEST_F(RecordsWindowTest, ModelsOfBlanksOnlyStayOutOfTheCatalogueAndTheShortMessageShows) {
  TypeCase1();
  TypeInto("txtBearingA_0", QStringLiteral(" "));
  TypeInto("txtBearingB_0", QStringLiteral("  "));
  ComputeAndSave();
  ASSERT_EQ(Shafts().size(), 1u);
  EXPECT_EQ(Shafts()[0].ModelA, "            ");
  EXPECT_TRUE(Catalogue().empty());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(LastMessage().text, kSavedShort);
}

TEST_F(RecordsWindowTest, SameNewModelForBothBearingsEntersTheCatalogueOnce) {
  TypeCase1();
  TypeInto("txtBearingB_0", QStringLiteral("22210"));
  ComputeAndSave();
  ASSERT_EQ(Catalogue().size(), 1u);
  EXPECT_EQ(LastMessage().text, kSavedWithNew);
}

TEST_F(RecordsWindowTest, MenuSaveUpperCasesTheKeysTypedInLowerCaseSoTheyAreFoundAgain) {
  TypeCase1();
  TypeInto("txtBearingA_0", QStringLiteral("skf-a"));
  TypeInto("txtParameter_0", QStringLiteral("ab-7"));  // the focus stays here
  QTest::keyClick(suitetest::Focus(), Qt::Key_F5);
  ASSERT_TRUE(Action("mnuSaveParameter")->isEnabled());
  Action("mnuSaveParameter")->trigger();
  ASSERT_EQ(Shafts().size(), 1u);
  EXPECT_EQ(Shafts()[0].Number, "AB-7           ");
  EXPECT_EQ(Shafts()[0].ModelA, "SKF-A       ");
  EXPECT_EQ(Text("txtParameter_0"), QStringLiteral("AB-7"));
  EXPECT_EQ(Catalogue()[0].Model, "SKF-A       ");

  Click("cmdClear");
  TypeInto("txtParameter_0", QStringLiteral("ab-7"));
  suitetest::PressEnter();
  EXPECT_EQ(Text("txtParameter_0"), QStringLiteral("AB-7"));
  EXPECT_EQ(Text("txtParameter_3"), QStringLiteral("300"));
  EXPECT_EQ(Text("txtBearingA_0"), QStringLiteral("SKF-A"));
  EXPECT_EQ(Text("txtBearingA_4"), QStringLiteral("100"));
}

TEST_F(RecordsWindowTest, SaveFailuresAreShownAndWriteNothing) {
  TypeCase1();
  Click("cmdCompute");
  // A gear edit keeps save parameters offered; 40000 is beyond the 16-bit range.
  TypeInto("txtGear_0", QStringLiteral("40000"));
  ASSERT_TRUE(Button("cmdSaveParameter")->isEnabled());
  Click("cmdSaveParameter");
  EXPECT_EQ(LastMessage().text, QStringLiteral("数值溢出  "));
  EXPECT_EQ(LastMessage().title, QStringLiteral("Taliset"));
  EXPECT_FALSE(fs::exists(records::GearPath(Folder())));

  // gear.sav cannot be opened: the error, not a success.
  TypeInto("txtGear_0", QStringLiteral("80"));
  fs::create_directory(records::GearPath(Folder()));
  Click("cmdSaveParameter");
  EXPECT_EQ(LastMessage().title, QStringLiteral("Taliset"));
  EXPECT_TRUE(LastMessage().text.startsWith(QStringLiteral("参数没有保存。"))) << LastMessage().text.toStdString();
  EXPECT_TRUE(LastMessage().text.contains(QStringLiteral("gear.sav")));
  EXPECT_EQ(LastMessage().icon, MessageIcon::Critical);
  EXPECT_FALSE(fs::exists(records::BearingPath(Folder())));

  // gear.sav written, the catalogue not: the message says both.
  fs::remove(records::GearPath(Folder()));
  fs::create_directory(records::BearingPath(Folder()));
  Click("cmdSaveParameter");
  EXPECT_TRUE(LastMessage().text.startsWith(QStringLiteral("参数已保存，但轴承型号没有加入轴承数据文件。")))
      << LastMessage().text.toStdString();
  EXPECT_EQ(LastMessage().icon, MessageIcon::Critical);
  EXPECT_EQ(Shafts().size(), 1u);
}

// --------------------------------------------------------------- look-ups --

// One rule for record keys, whichever window stored the key.  A bearing the
// data manager adds as "α1" is found when "α1" is typed into the main
// window's model box; so is one an older data manager stored in lower case,
// and a shaft system saved from this window under a Greek number.
TEST_F(RecordsWindowTest, AKeyTypedAnyWayIsFoundWhicheverWindowStoredIt) {
  Control<QAction>(&window, QStringLiteral("mnuToolsEditer"))->trigger();
  QWidget* editer = Control<QWidget>(&window, QStringLiteral("frmEditer"));
  ASSERT_TRUE(suitetest::ShowActive(*editer));
  auto editerBox = [&](const char* name) { return Control<QLineEdit>(editer, QString::fromLatin1(name)); };
  auto typeIntoEditer = [&](const char* name, const QString& text) {
    QTest::mouseClick(editerBox(name), Qt::LeftButton);
    ASSERT_EQ(suitetest::Focus(), editerBox(name));
    suitetest::Type(text);
  };
  QTest::mouseClick(Control<QPushButton>(editer, QStringLiteral("cmdAdd")), Qt::LeftButton);
  typeIntoEditer("txtBearing_0", QStringLiteral("α1"));
  typeIntoEditer("txtBearing_1", QStringLiteral("0.3"));
  typeIntoEditer("txtBearing_4", QStringLiteral("95"));
  QTest::mouseClick(Control<QPushButton>(editer, QStringLiteral("cmdUpdate")), Qt::LeftButton);
  ASSERT_EQ(Catalogue().size(), 1u);
  editer->close();
  ASSERT_TRUE(suitetest::ShowActive(window));

  TypeInto("txtBearingA_0", QStringLiteral("α1"));
  suitetest::PressEnter();
  EXPECT_EQ(Text("txtBearingA_1"), QStringLiteral("0.3"));
  EXPECT_EQ(Text("txtBearingA_4"), QStringLiteral("95"));

  // Stored in lower case by an older data manager, before a record in capitals
  // of another bearing: typed either way it is found.
  ASSERT_TRUE(records::AppendBearing(records::BearingPath(Folder()),
                                     records::testing::Bearing("β2", 3, 0, 0, 0, 0, 0, 0, 120)).ok());
  for (const QString& typed : {QStringLiteral("β2"), QStringLiteral("Β2")}) {
    Click("cmdClear");
    TypeInto("txtBearingB_0", typed);
    suitetest::PressEnter();
    EXPECT_EQ(Text("txtBearingB_4"), QStringLiteral("120")) << typed.toStdString();
    EXPECT_EQ(List("cboTypeB")->currentIndex(), 3) << typed.toStdString();
  }

  // Saved from this window (the number shown and stored in capitals), then
  // found again by the number typed in lower case.
  Click("cmdClear");
  TypeCase1();
  TypeInto("txtParameter_0", QStringLiteral("γ-7"));
  ComputeAndSave();
  ASSERT_EQ(Shafts().size(), 1u);
  EXPECT_EQ(Shafts()[0].Number, "Γ-7            ");
  Click("cmdClear");
  TypeInto("txtParameter_0", QStringLiteral("γ-7"));
  suitetest::PressEnter();
  EXPECT_EQ(Text("txtParameter_1"), QStringLiteral("10"));
}

class LoadTest : public RecordsWindowTest {
 protected:
  void SetUp() override {
    RecordsWindowTest::SetUp();
    // A single-row tapered pair mounted back to back, written without the window.
    ShaftRecord r;
    r.Number = "T-9            ";
    r.P1 = 5.5f;
    r.P2 = 3.0f;
    r.n = 1450.5f;
    r.L = 420;
    r.ALFA = -90;
    r.Gear = {120, 250, 12, 20, 95, 140, 0, 25};
    r.Flags = kFlagDirection1Left | kFlagDirection2Right | kFlagWeight | kFlagAssembleB;
    r.Weight = 35;
    r.ModelA = "30210       ";
    r.ModelB = "30212       ";
    ASSERT_TRUE(records::AppendShaft(records::GearPath(Folder()), r).ok());
    BearingRecord a;
    a.Model = "30210       ";
    a.Type = 1;
    a.e = 0.42f;
    a.Y1 = 1.4f;
    a.Cr = 73.2f;
    BearingRecord b = a;
    b.Model = "30212       ";
    b.e = 0.4f;
    b.Y1 = 1.5f;
    b.Cr = 102.0f;
    ASSERT_TRUE(records::AppendBearing(records::BearingPath(Folder()), a).ok());
    ASSERT_TRUE(records::AppendBearing(records::BearingPath(Folder()), b).ok());
  }
};

TEST_F(LoadTest, NumberAndEnterRestoresEveryBoxOptionTypeAndTheBackToBackMounting) {
  TypeInto("txtBearingB_1", QStringLiteral("stale"));  // cleared by the load
  TypeInto("txtParameter_0", QStringLiteral("t-9"));
  suitetest::PressEnter();
  const Entry expected[] = {
      {"txtParameter_0", "T-9"}, {"txtParameter_1", "5.5/3"}, {"txtParameter_2", "1450.5"},
      {"txtParameter_3", "420"}, {"txtParameter_4", "-90"},   {"txtGear_0", "120"},
      {"txtGear_1", "250"},      {"txtGear_2", "12"},         {"txtGear_3", "20"},
      {"txtGear_4", "95"},       {"txtGear_5", "140"},        {"txtGear_6", ""},
      {"txtGear_7", "25"},       {"txtWeight", "35"},         {"txtBearingA_0", "30210"},
      {"txtBearingA_1", "0.42"}, {"txtBearingA_2", "1.4"},    {"txtBearingA_3", ""},
      {"txtBearingA_4", "73.2"}, {"txtBearingB_0", "30212"},  {"txtBearingB_1", "0.4"},
      {"txtBearingB_2", "1.5"},  {"txtBearingB_3", ""},       {"txtBearingB_4", "102"},
  };
  for (const Entry& e : expected) EXPECT_EQ(Text(e.box), QString::fromUtf8(e.text)) << e.box;
  EXPECT_TRUE(Option("optDirection1_0")->isChecked());
  EXPECT_FALSE(Option("optDirection1_1")->isChecked());
  EXPECT_FALSE(Option("optDirection2_0")->isChecked());
  EXPECT_TRUE(Option("optDirection2_1")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>(&window, QStringLiteral("chkWeight"))->isChecked());
  EXPECT_TRUE(Box("txtWeight")->isEnabled());
  EXPECT_EQ(List("cboTypeA")->currentIndex(), 1);
  EXPECT_EQ(List("cboTypeB")->currentIndex(), 1);
  EXPECT_FALSE(Box("txtBearingA_3")->isEnabled());  // the type switching ran
  EXPECT_EQ(Option("optAssembleB")->text(), QStringLiteral("背对背安装"));
  EXPECT_FALSE(Option("optAssembleA")->isChecked());
  EXPECT_TRUE(Option("optAssembleB")->isChecked());  // back to back, as saved
  EXPECT_EQ(Box("txtParameter_0")->cursorPosition(), 3);
  EXPECT_TRUE(dialogs.messages.empty());

  // Computing and saving it again gives the same record back.
  const std::string before = Slurp(records::GearPath(Folder()));
  dialogs.messageAnswers = {MessageAnswer::Yes};
  ComputeAndSave();
  EXPECT_EQ(dialogs.messages.front().text, QStringLiteral("编号 T-9 已经用过。是否替换？"));
  EXPECT_EQ(Slurp(records::GearPath(Folder())), before);
}

TEST_F(LoadTest, UnknownNumberChangesNothingAndEnterIsConsumedInTheThreeKeyBoxes) {
  EnterCounter counter;
  window.installEventFilter(&counter);
  TypeInto("txtParameter_3", QStringLiteral("77"));
  TypeInto("txtParameter_0", QStringLiteral("NONE"));
  suitetest::PressEnter();
  EXPECT_EQ(Text("txtParameter_3"), QStringLiteral("77"));
  EXPECT_EQ(Text("txtParameter_0"), QStringLiteral("NONE"));
  EnterIn("txtBearingA_0");
  EnterIn("txtBearingB_0");
  EXPECT_EQ(counter.count, 0);
  EXPECT_TRUE(dialogs.messages.empty());
  // Elsewhere Enter goes on as usual.
  EnterIn("txtParameter_3");
  EXPECT_EQ(counter.count, 1);
  window.removeEventFilter(&counter);
}

TEST_F(LoadTest, FillBearingAAndBFromTheCatalogueAndBCopiesAWhenTheModelsAgree) {
  TypeInto("txtBearingA_0", QStringLiteral("30210"));
  suitetest::PressEnter();
  EXPECT_EQ(Text("txtBearingA_1"), QStringLiteral("0.42"));
  EXPECT_EQ(Text("txtBearingA_4"), QStringLiteral("73.2"));
  EXPECT_EQ(List("cboTypeA")->currentIndex(), 1);
  EXPECT_EQ(List("cboTypeB")->currentIndex(), 1);   // A's switching
  EXPECT_TRUE(Option("optAssembleA")->isChecked());  // face to face by A's type

  TypeInto("txtBearingB_0", QStringLiteral("30212"));
  suitetest::PressEnter();
  EXPECT_EQ(Text("txtBearingB_1"), QStringLiteral("0.4"));
  EXPECT_EQ(Text("txtBearingB_4"), QStringLiteral("102"));

  // The same model as A: A's boxes as they stand, not the catalogue.
  TypeInto("txtBearingA_4", QStringLiteral("80"));
  TypeInto("txtBearingB_0", QStringLiteral("30210"));
  suitetest::PressEnter();
  EXPECT_EQ(Text("txtBearingB_1"), QStringLiteral("0.42"));
  EXPECT_EQ(Text("txtBearingB_2"), QStringLiteral("1.4"));
  EXPECT_EQ(Text("txtBearingB_4"), QStringLiteral("80"));
}

TEST_F(LoadTest, LowerCaseModelIsLookedUpInUpperCaseAndTheBoxKeepsWhatWasTyped) {
  BearingRecord c;
  c.Model = "NU2210E     ";
  c.Type = 3;
  c.Cr = 122.5f;
  ASSERT_TRUE(records::AppendBearing(records::BearingPath(Folder()), c).ok());
  TypeInto("txtBearingA_0", QStringLiteral("nu2210e"));
  suitetest::PressEnter();
  EXPECT_EQ(Text("txtBearingA_0"), QStringLiteral("nu2210e"));
  EXPECT_EQ(Text("txtBearingA_4"), QStringLiteral("122.5"));
  EXPECT_EQ(List("cboTypeA")->currentIndex(), 3);
  EXPECT_EQ(List("cboTypeB")->currentIndex(), 2);
  EXPECT_EQ(Box("txtBearingA_0")->cursorPosition(), 7);
}

TEST_F(RecordsWindowTest, CommaLocaleRoundTripKeepsTheDecimals) {
  suitetest::UserLocale comma(suitetest::UserLocale::Comma());
  TypeCase1();
  TypeInto("txtParameter_1", QStringLiteral("5.5"));
  TypeInto("txtBearingA_1", QStringLiteral("0.35"));
  ComputeAndSave();
  Click("cmdClear");
  TypeInto("txtParameter_0", QStringLiteral("R-001"));
  suitetest::PressEnter();
  EXPECT_EQ(Text("txtParameter_1"), QStringLiteral("5.5"));
  EXPECT_EQ(Text("txtBearingA_1"), QStringLiteral("0.35"));
  EXPECT_EQ(Text("txtBearingA_2"), QStringLiteral("2.2"));
  // Saved again, the values come back unchanged.
  dialogs.messageAnswers = {MessageAnswer::Yes};
  ComputeAndSave();
  ASSERT_EQ(Shafts().size(), 1u);
  EXPECT_EQ(Shafts()[0].P1, 5.5f);
  EXPECT_EQ(Catalogue()[0].e, 0.35f);
}

TEST_F(RecordsWindowTest, ViewerEntryPointLoadsByNumber) {
  TypeCase1();
  ComputeAndSave();
  Click("cmdClear");
  window.LoadByNumber(QStringLiteral("r-001"));
  EXPECT_EQ(Text("txtParameter_0"), QStringLiteral("R-001"));
  EXPECT_EQ(Text("txtGear_5"), QStringLiteral("100"));
  EXPECT_EQ(Text("txtGear_2"), QString());  // a stored 0 shows as empty
  EXPECT_EQ(Text("txtBearingB_0"), QStringLiteral("22212"));
  EXPECT_EQ(Text("txtBearingB_3"), QStringLiteral("3.3"));
}

// ---------------------------------------------------- report and export --

std::string Golden(const char* name) { return Slurp(fs::path(TALISET_UI_GOLDEN) / name); }

class OutputTest : public RecordsWindowTest {
 protected:
  void SetUp() override {
    RecordsWindowTest::SetUp();
    TypeCase1();
    Click("cmdCompute");
    ASSERT_TRUE(Button("cmdSaveResult")->isEnabled());
  }
  // The report as written today in the user's short date format.
  static std::string ExpectedReport() {
    std::string golden = Golden("case1_report.txt");
    const std::string date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    const auto at = golden.find("<date>");
    EXPECT_NE(at, std::string::npos);
    return golden.replace(at, 6, date);
  }
};

TEST_F(OutputTest, ReportAskedForWithTheNumberAsNameAndWrittenByteForByte) {
  Click("cmdSaveResult");  // cancelled: nothing written
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests[0].proposedName, QStringLiteral("R-001"));
  EXPECT_EQ(dialogs.saveRequests[0].filter, QStringLiteral("文本文件(*.txt)"));
  EXPECT_TRUE(dialogs.saveRequests[0].defaultSuffix.isEmpty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

  const QString path = dir.filePath(QStringLiteral("报告"));
  dialogs.saveAnswers = {path};
  Click("cmdSaveResult");
  EXPECT_EQ(Slurp(fs::path(QFile::encodeName(path).toStdString())), ExpectedReport());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(QFile::exists(path + QStringLiteral(".txt")));  // no suffix added
}

TEST_F(OutputTest, ExportAfterCancelAndThenByteForByte) {
  Action("Test")->trigger();
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_TRUE(dialogs.saveRequests[0].proposedName.isEmpty());
  EXPECT_EQ(dialogs.saveRequests[0].filter, QStringLiteral("文本文件(*.txt)"));
  EXPECT_TRUE(dialogs.saveRequests[0].defaultSuffix.isEmpty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

  const QString path = dir.filePath(QStringLiteral("x.txt"));
  {
    QFile old(path);  // an older, longer file is replaced whole
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(4000, 'x'));
  }
  dialogs.saveAnswers = {path};
  Action("Test")->trigger();
  EXPECT_EQ(Slurp(fs::path(QFile::encodeName(path).toStdString())), Golden("case1_export.txt"));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(OutputTest, BothFilesAreTheSameUnderACommaLocale) {
  suitetest::UserLocale comma(suitetest::UserLocale::Comma());
  const QString report = dir.filePath(QStringLiteral("r.txt"));
  const QString data = dir.filePath(QStringLiteral("d.txt"));
  dialogs.saveAnswers = {report, data};
  Click("cmdSaveResult");
  Action("Test")->trigger();
  EXPECT_EQ(Slurp(fs::path(QFile::encodeName(report).toStdString())), ExpectedReport());
  EXPECT_EQ(Slurp(fs::path(QFile::encodeName(data).toStdString())), Golden("case1_export.txt"));
}

TEST_F(OutputTest, WriteFailuresAreReportedInABox) {
  dialogs.saveAnswers = {dir.filePath(QStringLiteral("missing/r.txt"))};
  Click("cmdSaveResult");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(LastMessage().title, QStringLiteral("Taliset"));
  EXPECT_EQ(LastMessage().icon, MessageIcon::Critical);
  EXPECT_TRUE(LastMessage().text.contains(QStringLiteral("r.txt")));

  // A target that is a folder: the folder is left alone.
  const QString folder = dir.filePath(QStringLiteral("taken"));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
  dialogs.saveAnswers = {folder};
  Action("Test")->trigger();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(LastMessage().icon, MessageIcon::Critical);
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/inside")).isDir());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);  // no temporary file left
}

TEST_F(OutputTest, WriteCutShortLeavesTheOldFileWhole) {
  const QString path = dir.filePath(QStringLiteral("d.txt"));
  const std::string oldBytes(300, 'o');
  {
    std::ofstream old(QFile::encodeName(path).toStdString(), std::ios::binary);
    old << oldBytes;
  }
  // Files may grow to 600 bytes only: the 1122-byte export is cut short.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 600;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  dialogs.saveAnswers = {path};
  Action("Test")->trigger();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(LastMessage().title, QStringLiteral("Taliset"));
  EXPECT_EQ(LastMessage().icon, MessageIcon::Critical);
  EXPECT_EQ(Slurp(fs::path(QFile::encodeName(path).toStdString())), oldBytes);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("d.txt")});
}

TEST_F(LoadTest, AnUnreadableRecordFileIsShownNotTakenForNotFound) {
  fs::remove(records::BearingPath(Folder()));
  fs::create_directory(records::BearingPath(Folder()));
  TypeInto("txtParameter_0", QStringLiteral("T-9"));
  suitetest::PressEnter();
  // The shaft system is loaded; each failed catalogue look-up says why.
  EXPECT_EQ(Text("txtParameter_3"), QStringLiteral("420"));
  EXPECT_EQ(Text("txtBearingA_0"), QStringLiteral("30210"));
  EXPECT_EQ(Text("txtBearingA_4"), QString());
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(LastMessage().title, QStringLiteral("Taliset"));
  EXPECT_EQ(LastMessage().icon, MessageIcon::Critical);
  EXPECT_TRUE(LastMessage().text.contains(QStringLiteral("bearing.sav"))) << LastMessage().text.toStdString();

  fs::remove(records::GearPath(Folder()));
  fs::create_directory(records::GearPath(Folder()));
  EnterIn("txtParameter_0");
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_TRUE(LastMessage().text.contains(QStringLiteral("gear.sav"))) << LastMessage().text.toStdString();
  EXPECT_EQ(Text("txtParameter_3"), QStringLiteral("420"));  // nothing else changed
}

}  // namespace
}  // namespace taliset
