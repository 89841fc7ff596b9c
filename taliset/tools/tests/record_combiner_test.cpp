#include "tools/record_combiner.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "suitetest/accessible_names.h"
#include "suitetest/scripted_dialogs.h"
#include "suiteui/dialogs.h"
#include "tools_fixture.h"

namespace taliset::tools {
namespace {

using suitetest::Control;
using suitetest::UserLocale;
using testing::DataFolder;
using testing::FileBytes;
using testing::Rec;
using testing::Slots;
using testing::WriteBytes;

const BearingRecord kNsk = Rec("NSK6205", 0, 25, 52, 15, 0.35f, 1.8f, 2.7f, 14.0f);
const BearingRecord kSkf = Rec("SKF7310", 0, 50, 110, 27, 0.3f, 0.55f, 0.0f, 60.5f);
const BearingRecord kFag = Rec("FAG6306", 1, 30, 72, 19, 0.4f, 1.5f, 2.2f, 28.1f);

class RecordCombinerTest : public ::testing::Test {
 protected:
  void Open(const std::vector<BearingRecord>& catalogue) {
    folder.Write(catalogue);
    window = new RecordCombiner(dialogs, folder.Path());
    ASSERT_TRUE(suitetest::ShowActive(*window));
  }
  void TearDown() override { delete window.data(); }

  QLineEdit* Box(const char* name) const { return Control<QLineEdit>(window, QLatin1String(name)); }
  QPushButton* Button(const char* name) const { return Control<QPushButton>(window, QLatin1String(name)); }
  QString View() const { return Control<QLabel>(window, QStringLiteral("lblView"))->text(); }
  void Click(const char* name) const { QTest::mouseClick(Button(name), Qt::LeftButton); }
  void Choose(const std::filesystem::path& source) {
    dialogs.openAnswers.push_back(QString::fromStdString(source.string()));
    Click("cmdOpenFile");
  }
  std::string Catalogue() const { return FileBytes(folder.Catalogue()); }

  DataFolder folder;
  DataFolder elsewhere;  // where the source files are
  suitetest::ScriptedDialogs dialogs;
  QPointer<RecordCombiner> window;
};

TEST_F(RecordCombinerTest, MergesNewPlausibleBearingsOnceAndCountsThem) {
  for (const QLocale& locale : {UserLocale::FullStop(), UserLocale::Comma()}) {
    SCOPED_TRACE(locale.name().toStdString());
    UserLocale guard(locale);
    Open({kNsk, kSkf, kFag});
    EXPECT_EQ(window->windowTitle(), "合并记录");
    EXPECT_EQ(Box("txtDestination")->text(), QDir::toNativeSeparators(QString::fromStdString(folder.Catalogue().string())));
    EXPECT_TRUE(Box("txtDestination")->isReadOnly());
    EXPECT_EQ(View(), "目标文件中有 3 个记录");
    EXPECT_FALSE(Button("cmdStart")->isEnabled());

    // Cancel in the dialog changes nothing.
    Click("cmdOpenFile");
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].filter, "记录文件 (*.sav *.SAV)");
    EXPECT_TRUE(dialogs.openRequests[0].directory.isEmpty());
    EXPECT_TRUE(Box("txtResource")->text().isEmpty());
    EXPECT_FALSE(Button("cmdStart")->isEnabled());

    const BearingRecord fresh = Rec("NTN30210", 1, 50, 90, 21, 0.42f, 1.4f, 2.1f, 73.2f);
    const BearingRecord other = Rec("HRB2213", 0, 65, 120, 31, 0.0f, 0.0f, 0.0f, 19999.0f);
    const std::vector<BearingRecord> source = {
        Rec("nsk6205", 2, 1, 2, 3, 0.1f, 1.0f, 1.0f, 10.0f),  // in the catalogue, other case
        fresh,
        Rec("NTN30210", 2, 9, 9, 9, 0.2f, 1.0f, 1.0f, 10.0f),  // appended a moment ago
        Rec("BAD1", 0, 1, 2, 3, 1.0f, 1.0f, 1.0f, 10.0f),      // e = 1
        Rec("BAD2", 5, 1, 2, 3, 0.1f, 1.0f, 1.0f, 10.0f),      // type 5
        Rec("BAD3", 0, 1, 2, 3, 0.1f, 1.0f, 1.0f, 1.0f),       // Cr = 1
        Rec("", 0, 1, 2, 3, 0.1f, 1.0f, 1.0f, 10.0f),          // blank model
        other,
    };
    const auto sourcePath = elsewhere.Path() / "other.SAV";
    WriteBytes(sourcePath, Slots(source));
    const std::string sourceBytes = FileBytes(sourcePath);
    const std::string before = Catalogue();
    Choose(sourcePath);
    EXPECT_EQ(Box("txtResource")->text(), QString::fromStdString(sourcePath.string()));
    EXPECT_TRUE(Button("cmdStart")->isEnabled());
    Click("cmdStart");
    EXPECT_EQ(View(), "目标文件中有 5 个记录  新增 2 个记录");
    // Appended after the old bytes, the source's slots verbatim.
    EXPECT_EQ(Catalogue(), before + sourceBytes.substr(48, 48) + sourceBytes.substr(7 * 48, 48));
    EXPECT_EQ(FileBytes(sourcePath), sourceBytes);

    // Again: everything is there now.
    Click("cmdStart");
    EXPECT_EQ(View(), "目标文件中有 5 个记录  新增 0 个记录");
    EXPECT_TRUE(Button("cmdStart")->isEnabled());
    // The catalogue itself as the source adds nothing.
    Choose(folder.Catalogue());
    Click("cmdStart");
    EXPECT_EQ(View(), "目标文件中有 5 个记录  新增 0 个记录");
    EXPECT_TRUE(dialogs.messages.empty());
    delete window.data();
    dialogs.openRequests.clear();
  }
}

TEST_F(RecordCombinerTest, TypingASourceOnlyEnablesStartAndAMissingSourceIsNeverCreated) {
  Open({kNsk});
  const std::string before = Catalogue();
  QTest::mouseClick(Box("txtResource"), Qt::LeftButton);
  const auto typed = elsewhere.Path() / "typed.sav";
  suitetest::Type(QString::fromStdString(typed.string()));
  EXPECT_TRUE(Button("cmdStart")->isEnabled());
  Click("cmdStart");  // nothing chosen in the dialog: nothing happens
  EXPECT_EQ(View(), "目标文件中有 1 个记录");
  EXPECT_FALSE(std::filesystem::exists(typed));

  const auto gone = elsewhere.Path() / "gone.sav";
  WriteBytes(gone, Slots({kSkf}));
  Choose(gone);
  std::filesystem::remove(gone);
  Click("cmdStart");
  EXPECT_EQ(View(), "目标文件中有 1 个记录");
  EXPECT_FALSE(std::filesystem::exists(gone));
  EXPECT_EQ(Catalogue(), before);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RecordCombinerTest, CountsTheCatalogueAsItIsWhenMergingAndExitDiscardsTheWindow) {
  Open({kNsk});
  // The main window saves a bearing after the combiner opened.
  ASSERT_TRUE(records::AppendBearing(folder.Catalogue(), kSkf));
  const auto sourcePath = elsewhere.Path() / "src.sav";
  WriteBytes(sourcePath, Slots({kFag}));
  Choose(sourcePath);
  Click("cmdStart");
  EXPECT_EQ(View(), "目标文件中有 3 个记录  新增 1 个记录");
  EXPECT_EQ(Catalogue(), Slots({kNsk, kSkf, kFag}));
  Click("cmdExit");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(RecordCombinerTest, StopsAtTheRecordLimitAndReportsFailures) {
  std::vector<BearingRecord> full;
  for (int i = 0; i < 32766; ++i) full.push_back(Rec("M" + std::to_string(i), 0, 1, 2, 3, 0.1f, 1.0f, 1.0f, 10.0f));
  Open(full);
  EXPECT_EQ(View(), "目标文件中有 32766 个记录");
  const auto sourcePath = elsewhere.Path() / "src.sav";
  WriteBytes(sourcePath, Slots({kNsk, kSkf}));
  Choose(sourcePath);
  Click("cmdStart");
  EXPECT_EQ(View(), "目标文件中有 32767 个记录  新增 1 个记录");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Taliset");
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("32767")));
  EXPECT_EQ(Catalogue().size(), 32767u * 48u);

  // A catalogue that cannot be read: the message, and no count that looks current.
  delete window.data();
  dialogs.messages.clear();
  std::filesystem::remove(folder.Catalogue());
  std::filesystem::create_directory(folder.Catalogue());
  window = new RecordCombiner(dialogs, folder.Path());
  ASSERT_TRUE(suitetest::ShowActive(*window));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(View().isEmpty());
  Choose(sourcePath);
  Click("cmdStart");
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].title, "Taliset");
  EXPECT_TRUE(dialogs.messages[1].text.contains(QString::fromStdString(folder.Catalogue().string())));
  EXPECT_TRUE(View().isEmpty());
}

}  // namespace
}  // namespace taliset::tools

namespace taliset::tools {
namespace {

TEST_F(RecordCombinerTest, ScreenReadersHearBothPathBoxesByTheirLabels) {
  Open({kNsk});
  EXPECT_EQ(suitetest::InputBoxCount(*window), 2);
  EXPECT_EQ(suitetest::InputsNotNamedByTheirLabels(*window), QStringList{});
  EXPECT_EQ(suitetest::AccessibleName(Box("txtResource")), QStringLiteral("源文件"));
  EXPECT_EQ(suitetest::AccessibleName(Box("txtDestination")), QStringLiteral("目标文件"));
}

}  // namespace
}  // namespace taliset::tools
