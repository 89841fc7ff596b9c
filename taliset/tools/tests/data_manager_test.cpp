#include "tools/data_manager.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>

#include <memory>

#include "suitetest/accessible_names.h"
#include "suitetest/scripted_dialogs.h"
#include "suiteui/dialogs.h"
#include "tools_fixture.h"

namespace taliset::tools {
namespace {

using suitetest::Control;
using suitetest::Focus;
using suitetest::Type;
using suitetest::UserLocale;
using testing::DataFolder;
using testing::FileBytes;
using testing::Rec;
using testing::Slots;

const BearingRecord kNsk = Rec("NSK6205", 0, 25, 52, 15, 0.35f, 1.8f, 2.7f, 14.0f);
const BearingRecord kSkfLower = Rec("skf22220", 1, 100, 180, 46, 0.26f, 2.6f, 3.9f, 430.5f);
const BearingRecord kSkf = Rec("SKF7310", 0, 50, 110, 27, 1.14f, 0.55f, 0.0f, 12345678.0f);

// The lines the list shows for the three records above (worked out by hand:
// model 12, each number 6, three blanks, the type).
const QString kNskLine = QStringLiteral("NSK6205     25    52    15    0.35  1.8   2.7   14       0");
const QString kSkfLowerLine = QStringLiteral("skf22220    100   180   46    0.26  2.6   3.9   430.5    1");
const QString kSkfLine = QStringLiteral("SKF7310     50    110   27    1.14  0.55  0     1.2345   0");

class DataManagerTest : public ::testing::Test {
 protected:
  void Open(const std::vector<BearingRecord>& catalogue) {
    folder.Write(catalogue);
    Open();
  }
  void Open() {
    window = new DataManager(dialogs, folder.Path());
    ASSERT_TRUE(suitetest::ShowActive(*window));
  }
  void TearDown() override { delete window.data(); }

  QLineEdit* Box(const QString& name) const { return Control<QLineEdit>(window, name); }
  QLineEdit* Bearing(int i) const { return Box(QStringLiteral("txtBearing_%1").arg(i)); }
  QLineEdit* Parameter(int i) const { return Box(QStringLiteral("txtParameter_%1").arg(i)); }
  QPushButton* Button(const char* name) const { return Control<QPushButton>(window, QLatin1String(name)); }
  QComboBox* Type_() const { return Control<QComboBox>(window, QStringLiteral("cboBearing")); }
  QListView* List() const { return Control<QListView>(window, QStringLiteral("lstBearing")); }

  QStringList Lines() const {
    QStringList lines;
    const QAbstractItemModel* m = List()->model();
    for (int i = 0; i < m->rowCount(); ++i) lines << m->data(m->index(i, 0)).toString();
    return lines;
  }
  void ClickLine(int row) const {
    QListView* v = List();
    const QModelIndex index = v->model()->index(row, 0);
    v->scrollTo(index);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(index).center());
  }
  void Click(const char* name) const { QTest::mouseClick(Button(name), Qt::LeftButton); }
  // Clicks into a box and replaces its text by typing.
  static void TypeInto(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
      QTest::keyClick(box, Qt::Key_Delete);
    else
      Type(text);
  }
  std::string Catalogue() const { return FileBytes(folder.Catalogue()); }
  std::vector<QString> BoxTexts() const {
    std::vector<QString> texts;
    for (int i = 0; i < 5; ++i) texts.push_back(Bearing(i)->text());
    for (int i = 0; i < 3; ++i) texts.push_back(Parameter(i)->text());
    return texts;
  }
  bool AnyBoxEnabled() const {
    for (int i = 0; i < 5; ++i)
      if (Bearing(i)->isEnabled()) return true;
    for (int i = 0; i < 3; ++i)
      if (Parameter(i)->isEnabled()) return true;
    return Type_()->isEnabled();
  }
  bool AllBoxesEnabled() const {
    for (int i = 0; i < 5; ++i)
      if (!Bearing(i)->isEnabled()) return false;
    for (int i = 0; i < 3; ++i)
      if (!Parameter(i)->isEnabled()) return false;
    return Type_()->isEnabled();
  }

  DataFolder folder;
  suitetest::ScriptedDialogs dialogs;
  QPointer<DataManager> window;
};

TEST_F(DataManagerTest, OpensViewingWithEveryLineAndShowsAClickedLineInTheBoxes) {
  // The numbers in the lines are read back, so a comma locale must not change them.
  for (const QLocale& locale : {UserLocale::FullStop(), UserLocale::Comma()}) {
    SCOPED_TRACE(locale.name().toStdString());
    UserLocale guard(locale);
    Open({kNsk, kSkfLower, kSkf});
    EXPECT_EQ(window->windowTitle(), "数据管理器");
    EXPECT_EQ(Control<QLabel>(window, QStringLiteral("lblItem"))->text(),
              "型号        d     D     B     e     Y1    Y2    Cr(kN)  类型");
    EXPECT_EQ(Lines(), QStringList({kNskLine, kSkfLowerLine, kSkfLine}));
    EXPECT_FALSE(AnyBoxEnabled());
    EXPECT_FALSE(Button("cmdEdit")->isEnabled());
    EXPECT_EQ(Focus(), Button("cmdAdd"));
    EXPECT_EQ(Type_()->currentIndex(), 0);
    EXPECT_EQ(Type_()->count(), 5);
    EXPECT_EQ(Type_()->itemText(1), "单列圆锥轴承");

    // The boxes show the stored values in full, not the cut column.
    ClickLine(2);
    EXPECT_EQ(BoxTexts(), std::vector<QString>({"SKF7310", "1.14", "0.55", "0", "1.234568E+07", "50", "110", "27"}));
    EXPECT_EQ(Type_()->currentIndex(), 0);
    ClickLine(1);
    EXPECT_EQ(BoxTexts(), std::vector<QString>({"skf22220", "0.26", "2.6", "3.9", "430.5", "100", "180", "46"}));
    EXPECT_EQ(Type_()->currentIndex(), 1);
    EXPECT_FALSE(AnyBoxEnabled());
    EXPECT_TRUE(Button("cmdEdit")->isEnabled());
    delete window.data();
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DataManagerTest, AddingByKeyboardAppendsWithoutSortingAShortCatalogue) {
  UserLocale guard(UserLocale::Comma());
  Open({kSkfLower});
  const std::string before = Catalogue();
  Click("cmdAdd");
  EXPECT_TRUE(AllBoxesEnabled());
  EXPECT_FALSE(Button("cmdEdit")->isEnabled());
  EXPECT_EQ(Focus(), Bearing(0));
  Type(QStringLiteral("nsk6206"));  // upper-cased when the box loses the focus
  testing::TypeCharacter(Bearing(0), QStringLiteral("ｚ"));
  suitetest::PressTab();
  EXPECT_EQ(Bearing(0)->text(), "NSK6206Ｚ");
  EXPECT_EQ(Focus(), Type_());
  QTest::keyClick(Type_(), Qt::Key_Down);
  QTest::keyClick(Type_(), Qt::Key_Down);
  // e, Y1, Y2, Cr, d, D, B in tab order; the full stop whatever the locale.
  for (const char* text : {"0.3456789", "1.8", "2.7", "1234.567", "30", "62", "16.5"}) {
    suitetest::PressTab();
    Type(QString::fromLatin1(text));
  }
  Click("cmdUpdate");

  // Two records stay in list order; Cr is cut to 1234.5 and e to 0.3456
  // as the list shows them; 16.5 rounds to the even 16.
  const BearingRecord added = Rec("NSK6206Ｚ", 2, 30, 62, 16, 0.3456f, 1.8f, 2.7f, 1234.5f);
  EXPECT_EQ(Catalogue(), before + Slots({added}));
  EXPECT_EQ(Lines(), QStringList({kSkfLowerLine,
                                  QStringLiteral("NSK6206Ｚ   30    62    16    0.34561.8   2.7   1234.5   2")}));
  EXPECT_EQ(List()->currentIndex().row(), 1);
  EXPECT_FALSE(AnyBoxEnabled());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DataManagerTest, UpdateWhileViewingSortsByBeginningTypeAndBoreAndRewritesTheFile) {
  // NSK, skf (type 1), SKF (type 0): the beginnings compare equal without
  // regard to case, so the type puts SKF before skf; equal keys keep order.
  const BearingRecord nskSmall = Rec("NSK6204", 0, 20, 47, 14, 0.35f, 1.8f, 2.7f, 12.8f);
  const BearingRecord nskTwin = Rec("NSK6204Z", 0, 20, 47, 14, 0.35f, 1.8f, 2.7f, 12.8f);
  Open({kSkfLower, kNsk, kSkf, nskSmall, nskTwin});
  ClickLine(1);
  Click("cmdUpdate");
  const std::vector<BearingRecord> sorted = {nskSmall, nskTwin, kNsk, kSkf, kSkfLower};
  EXPECT_EQ(Catalogue(), Slots(sorted));
  EXPECT_EQ(window->ListedRecords(), sorted);
  EXPECT_EQ(Lines().at(3), kSkfLine);  // the stored 12345678 is kept bit for bit (the line only shows 1.2345)
  // The line that was selected stays selected.
  EXPECT_EQ(List()->currentIndex().row(), 2);
  EXPECT_EQ(Bearing(0)->text(), "NSK6205");
  EXPECT_FALSE(std::filesystem::exists(records::TempPath(folder.Path())));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DataManagerTest, SortsMoreThanEightBeginningsInMixedCaseAndShowsLinesChosenByKeyboard) {
  auto bearing = [](const char* model, int d) { return Rec(model, 0, d, 2 * d, 10, 0.3f, 1.0f, 1.5f, 20.0f); };
  Open({bearing("ZWZ6210", 50), bearing("abc100", 10), bearing("轴承7", 7), bearing("NSK6205", 25),
        bearing("koy32210", 50), bearing("FAG6306", 30), bearing("ina712", 12), bearing("HRB2213", 65),
        bearing("ntn6004", 20), bearing("6205", 25), bearing("SKF7310", 50), bearing("lyc22", 22),
        bearing("nsk6203", 17)});
  Click("cmdUpdate");
  // Digits, then letters without regard to case, then Chinese; NSK by bore.
  const std::vector<BearingRecord> sorted = {
      bearing("6205", 25),     bearing("abc100", 10),  bearing("FAG6306", 30), bearing("HRB2213", 65),
      bearing("ina712", 12),   bearing("koy32210", 50), bearing("lyc22", 22),  bearing("nsk6203", 17),
      bearing("NSK6205", 25),  bearing("ntn6004", 20), bearing("SKF7310", 50), bearing("ZWZ6210", 50),
      bearing("轴承7", 7)};
  EXPECT_EQ(Catalogue(), Slots(sorted));

  // Arrow keys in the list show the line they move to.
  ClickLine(0);
  QTest::keyClick(List(), Qt::Key_Down);
  QTest::keyClick(List(), Qt::Key_Down);
  EXPECT_EQ(Bearing(0)->text(), "FAG6306");
  EXPECT_EQ(Parameter(0)->text(), "30");
  QTest::keyClick(List(), Qt::Key_End);
  EXPECT_EQ(Bearing(0)->text(), "轴承7");
  EXPECT_FALSE(AnyBoxEnabled());
}

TEST_F(DataManagerTest, EditingChangesOnlyTheTypedValuesAndReturnsToViewing) {
  UserLocale guard(UserLocale::Comma());
  Open({kNsk, kSkf});
  ClickLine(1);
  Click("cmdEdit");
  EXPECT_TRUE(AllBoxesEnabled());
  EXPECT_EQ(BoxTexts(), std::vector<QString>({"SKF7310", "1.14", "0.55", "0", "1.234568E+07", "50", "110", "27"}));
  TypeInto(Bearing(2), QStringLiteral("0.87"));
  TypeInto(Parameter(2), QStringLiteral("28"));
  Type_()->setFocus();
  QTest::keyClick(Type_(), Qt::Key_Down);  // type 1
  Click("cmdUpdate");
  // e = 1.14 and Cr = 12345678 were not typed: they stay exactly as stored.
  const BearingRecord edited = Rec("SKF7310", 1, 50, 110, 28, 1.14f, 0.87f, 0.0f, 12345678.0f);
  EXPECT_EQ(Catalogue(), Slots({kNsk, edited}));
  EXPECT_EQ(Lines().at(1), QStringLiteral("SKF7310     50    110   28    1.14  0.87  0     1.2345   1"));
  EXPECT_EQ(List()->currentIndex().row(), 1);
  EXPECT_FALSE(AnyBoxEnabled());
  EXPECT_TRUE(Button("cmdEdit")->isEnabled());

  // Renaming to a model another line holds is refused silently.
  Click("cmdEdit");
  TypeInto(Bearing(0), QStringLiteral("NSK6205"));
  Click("cmdUpdate");
  EXPECT_EQ(Focus(), Bearing(0));
  EXPECT_EQ(Bearing(0)->selectedText(), "NSK6205");
  EXPECT_TRUE(Bearing(0)->isEnabled());
  EXPECT_EQ(Catalogue(), Slots({kNsk, edited}));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DataManagerTest, RefusalsShowWhyAndLeaveTheFocusInTheBoxConcerned) {
  Open({kNsk});
  const std::string before = Catalogue();
  Click("cmdAdd");
  struct Case {
    int box;  // 0..4 txtBearing, 5..7 txtParameter
    const char* text;
    bool message;
  };
  // Each case starts from a valid bearing and spoils one box.
  const Case cases[] = {
      {0, "", false},          // empty model: silent
      {0, "NSK6205", false},   // duplicate: silent, text selected
      {0, "   ", true},        // blanks only
      {5, "40000", true},      // beyond 16 bits
      {6, "-32769", true},
      {4, "1234567", true},    // the list's six characters would make it 123456
      {1, "1.5E-05", true},
      {2, "1e39", true},       // beyond the single range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const char* valid[] = {"NEW1", "0.3", "1.5", "2", "50", "20", "47", "14"};
    for (int i = 0; i < 8; ++i) {
      QLineEdit* box = i < 5 ? Bearing(i) : Parameter(i - 5);
      TypeInto(box, QString::fromLatin1(i == c.box ? c.text : valid[i]));
    }
    dialogs.messages.clear();
    Click("cmdUpdate");
    QLineEdit* concerned = c.box < 5 ? Bearing(c.box) : Parameter(c.box - 5);
    EXPECT_EQ(Focus(), concerned);
    ASSERT_EQ(dialogs.messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(dialogs.messages[0].title, "Taliset");
      EXPECT_FALSE(dialogs.messages[0].text.isEmpty());
    }
    EXPECT_TRUE(AllBoxesEnabled());
    EXPECT_EQ(Catalogue(), before);
  }
}

TEST_F(DataManagerTest, ActivationWhileEditingKeepsTheBoxesAndTypeAndStoresTheRecordByItsModel) {
  Open({kNsk, kSkf});
  ClickLine(1);
  Click("cmdEdit");
  TypeInto(Bearing(4), QStringLiteral("60.5"));
  Type_()->setFocus();
  QTest::keyClick(Type_(), Qt::Key_Down);
  QTest::keyClick(Type_(), Qt::Key_Down);  // type 2
  TypeInto(Parameter(0), QStringLiteral("55"));

  // Meanwhile another window puts a bearing in front of the edited one.
  const BearingRecord other = Rec("FAG6306", 0, 30, 72, 19, 0.4f, 1.5f, 2.2f, 28.1f);
  folder.Write({other, kNsk, kSkf});
  testing::Reactivate(*window);
  EXPECT_EQ(Lines().size(), 3);
  EXPECT_EQ(Type_()->currentIndex(), 2);
  EXPECT_EQ(Bearing(4)->text(), "60.5");
  EXPECT_EQ(Focus(), Parameter(0));
  EXPECT_TRUE(AllBoxesEnabled());

  Click("cmdUpdate");
  // The edited record, not the one now at its old position, is replaced; then sorted.
  const BearingRecord edited = Rec("SKF7310", 2, 55, 110, 27, 1.14f, 0.55f, 0.0f, 60.5f);
  EXPECT_EQ(Catalogue(), Slots({other, kNsk, edited}));
  EXPECT_TRUE(dialogs.messages.empty());

  // Editing a record that another window removed in the meantime is refused.
  ClickLine(1);
  Click("cmdEdit");
  TypeInto(Bearing(1), QStringLiteral("0.5"));
  folder.Write({other, edited});
  testing::Reactivate(*window);
  Click("cmdUpdate");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Taliset");
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("NSK6205")));
  EXPECT_EQ(Focus(), Bearing(0));
  EXPECT_EQ(Catalogue(), Slots({other, edited}));
}

TEST_F(DataManagerTest, ActivationWhileViewingReloadsAndEditWithNothingSelectedIsRefused) {
  Open({kNsk, kSkf});
  ClickLine(0);
  // The selected record is still there: it stays selected.
  folder.Write({kSkf, kNsk, kSkfLower});
  testing::Reactivate(*window);
  EXPECT_EQ(Lines(), QStringList({kSkfLine, kNskLine, kSkfLowerLine}));
  EXPECT_EQ(List()->currentIndex().row(), 1);
  EXPECT_EQ(Focus(), Button("cmdAdd"));
  // Now it is gone: nothing is selected, and 编辑 says so.
  folder.Write({kSkf});
  testing::Reactivate(*window);
  EXPECT_EQ(Lines(), QStringList({kSkfLine}));
  EXPECT_FALSE(List()->currentIndex().isValid());
  Click("cmdEdit");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Taliset");
  EXPECT_EQ(dialogs.messages[0].text, "请先在列表中单击要编辑的轴承  ");
  EXPECT_FALSE(AnyBoxEnabled());
  EXPECT_EQ(Catalogue(), Slots({kSkf}));
}

TEST_F(DataManagerTest, DumpLinesInTheModelBoxWritesTheListAsGbkLines) {
  const BearingRecord chinese = Rec("轴承1", 3, 40, 80, 18, 0.3f, 0.0f, 0.0f, 60.0f);
  Open({kNsk, chinese});
  Click("cmdAdd");
  Type(QStringLiteral("dumplines"));
  suitetest::PressEnter();  // not the keyword: nothing
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "TestData.txt"));
  TypeInto(Bearing(0), QStringLiteral("DumpLines"));
  suitetest::PressEnter();
  EXPECT_EQ(FileBytes(folder.Path() / "TestData.txt"),
            "NSK6205     25    52    15    0.35  1.8   2.7   14       0\r\n"
            "\xD6\xE1\xB3\xD0" "1       40    80    18    0.3   0     0     60       3\r\n");
  EXPECT_EQ(Bearing(0)->text(), "DumpLines");
  EXPECT_TRUE(Bearing(0)->isEnabled());
  EXPECT_EQ(Catalogue(), Slots({kNsk, chinese}));
}

TEST_F(DataManagerTest, AFailedLoadIsReportedOnceAndNothingRewritesTheCatalogue) {
  std::filesystem::create_directory(folder.Catalogue());  // unreadable as a record file
  Open();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Taliset");
  EXPECT_TRUE(Lines().isEmpty());
  testing::Reactivate(*window);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  Click("cmdUpdate");
  Click("cmdAdd");
  Type(QStringLiteral("NEW1"));
  Click("cmdUpdate");
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.messages[1].text, "轴承数据未能读入，不能修改数据文件  ");
  EXPECT_EQ(dialogs.messages[2].text, "轴承数据未能读入，不能修改数据文件  ");
  EXPECT_EQ(Focus(), Bearing(0));
  EXPECT_TRUE(std::filesystem::is_directory(folder.Catalogue()));
  EXPECT_FALSE(std::filesystem::exists(records::TempPath(folder.Path())));
}

TEST_F(DataManagerTest, AFailedRewriteKeepsTheFileTheListAndWhatWasTyped) {
  Open({kNsk});
  // A temp.sav that cannot be cleared out of the way stops the rewrite.
  const auto temp = records::TempPath(folder.Path());
  std::filesystem::create_directory(temp);
  testing::WriteBytes(temp / "x", "x");
  Click("cmdAdd");
  Type(QStringLiteral("NEW1"));
  Click("cmdUpdate");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Taliset");
  EXPECT_EQ(Catalogue(), Slots({kNsk}));
  EXPECT_EQ(Lines(), QStringList({kNskLine}));
  EXPECT_EQ(Bearing(0)->text(), "NEW1");
  EXPECT_TRUE(Bearing(0)->isEnabled());

  // The close box discards the window.
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace taliset::tools

namespace taliset::tools {
namespace {

// Every box is heard as the label in front of it, the type list too.
TEST_F(DataManagerTest, ScreenReadersHearEveryBoxByItsOwnLabel) {
  Open({});
  EXPECT_EQ(suitetest::InputBoxCount(*window), 9);
  EXPECT_EQ(suitetest::InputsNotNamedByTheirLabels(*window), QStringList{});
  EXPECT_EQ(suitetest::AccessibleName(Bearing(0)), QStringLiteral("型号"));
  EXPECT_EQ(suitetest::AccessibleName(Type_()), QStringLiteral("类型"));
  EXPECT_EQ(suitetest::AccessibleName(Bearing(4)), QStringLiteral("Cr"));
  EXPECT_EQ(suitetest::AccessibleName(Parameter(1)), QStringLiteral("D"));
}

}  // namespace
}  // namespace taliset::tools
