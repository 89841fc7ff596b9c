#include "tools/record_viewer.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <filesystem>
#include <string>
#include <vector>

#include "suitetest/pointer.h"
#include "suitetest/accessible_names.h"
#include "suitetest/scripted_dialogs.h"
#include "suiteui/dialogs.h"
#include "tools_fixture.h"

namespace taliset::tools {
namespace {

namespace fs = std::filesystem;
using suitetest::Control;
using suitetest::Focus;
using suitetest::UserLocale;
using testing::DataFolder;
using testing::FileBytes;
using testing::Slots;
using testing::WriteBytes;

using records::testing::Shaft;

using records::testing::Bearing;

std::string ShaftSlots(const std::vector<ShaftRecord>& records) {
  std::string bytes;
  for (const ShaftRecord& r : records) {
    const auto slot = records::EncodeShaft(r);
    bytes.append(reinterpret_cast<const char*>(slot.data()), slot.size());
  }
  return bytes;
}

// gear.sav: two listed shaft systems, one with a blank number between them
// and an all-zero slot at the end (neither is listed).
const ShaftRecord kR001 = Shaft("R-001", 5.5f, 3.0f, 1000, 300, "30210", "30212");
const ShaftRecord kBlank = Shaft("", 2, 2, 2, 2, "6205", "6206");
const ShaftRecord kChinese = Shaft("轴系一号", 7.5f, 7.505f, 1450, 420, "nu2210", "轴承甲");
const std::string kGear = ShaftSlots({kR001, kBlank, kChinese}) + std::string(116, '\0');

// bearing.sav: an e and a Cr longer than their columns, a lower-case model
// with an exponent-form rating, a Chinese model, two bearings of bore 120.
const BearingRecord kSkf = Bearing("SKF23052", 0, 260, 400, 104, 0.3456789f, 1.9f, 2.9f, 1234.567f);
const BearingRecord kNu = Bearing("nu224", 3, 120, 215, 40, 0.35f, 0, 0, 12345678.0f);
const BearingRecord kZhou = Bearing("轴承6208", 1, 40, 80, 18, 0.4f, 1.5f, 0, 29.1f);
const BearingRecord kNsk = Bearing("NSK7224", 4, 120, 215, 40, 1.14f, 0.57f, 0.93f, 95.5f);
const std::string kCatalogue = Slots({kSkf, kNu, kZhou, kNsk});

// The lines, counted by hand: number 15 + blank, power 12, speed 8, span 8,
// model A 12 + blank, model B 12 + blank (a Chinese character is 2 of the
// widths); model 12 + blank, seven numbers of 7, four blanks, the type.
const QString kR001Line = QStringLiteral("R-001           5.5/3       1000    300     30210        30212        ");
const QString kR001LineComma = QStringLiteral("R-001           5,5/3       1000    300     30210        30212        ");
const QString kChineseLine =
    QStringLiteral("轴系一号        7.5         1450    420     nu2210       轴承甲       ");
const QString kChineseLineComma =
    QStringLiteral("轴系一号        7,5         1450    420     nu2210       轴承甲       ");
const QString kSkfLine = QStringLiteral("SKF23052     260    400    104    0.345671.9    2.9    1234.56    0");
const QString kSkfLineComma = QStringLiteral("SKF23052     260    400    104    0,345671,9    2,9    1234,56    0");
const QString kNuLine = QStringLiteral("nu224        120    215    40     0.35   0      0      1.23456    3");
const QString kNuLineComma = QStringLiteral("nu224        120    215    40     0,35   0      0      1,23456    3");
const QString kZhouLine = QStringLiteral("轴承6208     40     80     18     0.4    1.5    0      29.1       1");
const QString kNskLine = QStringLiteral("NSK7224      120    215    40     1.14   0.57   0.93   95.5       4");

// The main window as the viewer sees it: where it stands, and what was pushed.
class FakeMainWindow : public ViewerTarget {
 public:
  struct BearingPushed {
    PushedBearing bearing;
    records::BearingPush push;
  };

  QRect MainWindowFrame() const override { return frame; }
  void PushShaftNumber(const QString& number) override {
    numbers.push_back(number);
    viewerShownAtShaftPush = viewer && viewer->isVisible();
  }
  void PushBearing(PushedBearing bearing, const records::BearingPush& push) override {
    bearings.push_back({bearing, push});
  }

  QRect frame{0, 0, 100, 100};
  QPointer<QWidget> viewer;
  std::vector<QString> numbers;
  bool viewerShownAtShaftPush = true;
  std::vector<BearingPushed> bearings;
};

// Counts the Enter keys that reach the window itself.
class EnterCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) ++count;
    }
    return false;
  }
};

class RecordViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(records::GearPath(folder.Path()), kGear);
    WriteBytes(folder.Catalogue(), kCatalogue);
  }
  void TearDown() override { delete window.data(); }

  // As the user does it: 查找 in the active main window opens the viewer.
  void Open(const fs::path& where) {
    mainWindow.show();
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    if (!window) {
      window = new RecordViewer(dialogs, where, main);
      main.viewer = window;
    }
    window->Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  void Open() { Open(folder.Path()); }

  QListView* List(const char* name) const { return Control<QListView>(window, QLatin1String(name)); }
  QListView* Shown() const { return List("lstGear")->isVisible() ? List("lstGear") : List("lstBearing"); }
  QStringList Lines(const char* name) const {
    QStringList lines;
    const QAbstractItemModel* m = List(name)->model();
    for (int i = 0; i < m->rowCount(); ++i) lines << m->data(m->index(i, 0)).toString();
    return lines;
  }
  QString Header(int i) const { return Control<QLabel>(window, QStringLiteral("lblItem_%1").arg(i))->text(); }
  QRadioButton* Option(int i) const {
    return Control<QRadioButton>(window, QStringLiteral("optParameter_%1").arg(i));
  }
  QLineEdit* Dia() const { return Control<QLineEdit>(window, QStringLiteral("txtDia")); }
  QPushButton* Button(const char* name) const { return Control<QPushButton>(window, QLatin1String(name)); }
  QAction* Entry(const char* name) const { return Control<QAction>(window, QLatin1String(name)); }
  QMenu* PopUp() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  // Through the window, as the mouse does it: the pop-up menu opened by the
  // right button knows where the pointer was.
  void ClickLine(int row, Qt::MouseButton button = Qt::LeftButton) const {
    QListView* v = Shown();
    const QModelIndex index = v->model()->index(row, 0);
    v->scrollTo(index);
    suitetest::PointerClick(v->viewport(), button, v->visualRect(index).center());
  }
  int SelectedRow() const {
    const QModelIndexList selected = Shown()->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
  }
  // Chooses an entry of the pop-up menu with the mouse: onto it, then a click.
  void Choose(const char* entry) const {
    QMenu* menu = PopUp();
    ASSERT_NE(menu, nullptr);
    suitetest::ChooseFromPopUp(menu, Entry(entry));
    EXPECT_EQ(PopUp(), nullptr);  // a chosen entry closes the menu
  }
  void ClickOption(int i) const { QTest::mouseClick(Option(i), Qt::LeftButton); }
  void Filter(const QString& text, bool byEnter) const {
    QTest::mouseClick(Dia(), Qt::LeftButton);
    QTest::keyClick(Dia(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Dia(), Qt::Key_Delete);
    if (!text.isEmpty()) suitetest::Type(text);
    if (byEnter)
      suitetest::PressEnter();
    else
      QTest::mouseClick(Button("cmdSelect"), Qt::LeftButton);
  }

  // The full stop unless a test chooses otherwise (the list follows the user's locale).
  UserLocale fullStop{UserLocale::FullStop()};
  DataFolder folder;
  suitetest::ScriptedDialogs dialogs;
  FakeMainWindow main;
  QWidget mainWindow;  // stands for the main window on the screen
  QPointer<RecordViewer> window;
};

TEST_F(RecordViewerTest, OpensBesideTheMainWindowListingTheShaftSystems) {
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "comma" : "full stop");
    UserLocale guard(comma ? UserLocale::Comma() : UserLocale::FullStop());
    delete window.data();
    Open();
    EXPECT_EQ(window->objectName(), "frmView");
    EXPECT_EQ(window->windowTitle(), "记 录--轴系参数");
    // The headers of the load: one blank more before 跨距 than a later switch shows.
    EXPECT_EQ(Header(0), " 编 号");
    EXPECT_EQ(Header(1), "    功率(kW)    转速     跨距    轴承A        轴承B");
    // The blank number and the all-zero slot are not listed; the list is read
    // by people, so its numbers take the user's separator.
    EXPECT_EQ(Lines("lstGear"), QStringList({comma ? kR001LineComma : kR001Line,
                                             comma ? kChineseLineComma : kChineseLine}));
    EXPECT_TRUE(List("lstGear")->isVisible());
    EXPECT_FALSE(List("lstBearing")->isVisible());
    EXPECT_TRUE(Option(1)->isChecked());
    EXPECT_FALSE(Option(0)->isChecked());
    EXPECT_FALSE(Dia()->isEnabled());
    EXPECT_FALSE(Button("cmdSelect")->isEnabled());
    EXPECT_EQ(Focus(), Button("cmdExit"));
    EXPECT_EQ(List("lstGear")->toolTip(), "单击右键选择");
    EXPECT_EQ(List("lstBearing")->toolTip(), "单击右键选择");
    // To the right of the main window, level with it.
    EXPECT_GT(window->frameGeometry().left(), main.frame.right());
    EXPECT_EQ(window->frameGeometry().top(), main.frame.top());
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RecordViewerTest, SwitchesViewsAndRereadsTheFileOnlyThen) {
  Open();
  ClickOption(0);
  EXPECT_EQ(window->windowTitle(), "记 录--轴承参数");
  EXPECT_EQ(Header(0), " 型 号");
  EXPECT_EQ(Header(1), " d      D      B      e      Y1     Y2     Cr(kN)   类型");
  EXPECT_EQ(Lines("lstBearing"), QStringList({kSkfLine, kNuLine, kZhouLine, kNskLine}));
  EXPECT_TRUE(List("lstBearing")->isVisible());
  EXPECT_FALSE(List("lstGear")->isVisible());
  EXPECT_TRUE(Dia()->isEnabled());
  EXPECT_TRUE(Button("cmdSelect")->isEnabled());

  // Records saved meanwhile appear only when the view is switched.
  const ShaftRecord added = Shaft("R-9", 1, 1, 2, 3, "A", "B");
  WriteBytes(records::GearPath(folder.Path()), kGear + ShaftSlots({added}));
  WriteBytes(folder.Catalogue(), Slots({kNsk}));
  ClickOption(1);
  EXPECT_EQ(window->windowTitle(), "记 录--轴系参数");
  EXPECT_EQ(Header(0), " 编 号");
  EXPECT_EQ(Header(1), "    功率(kW)    转速    跨距    轴承A        轴承B");
  EXPECT_EQ(Lines("lstGear"),
            QStringList({kR001Line, kChineseLine,
                         QStringLiteral("R-9             1           2       3       A            B            ")}));
  EXPECT_FALSE(Dia()->isEnabled());
  EXPECT_FALSE(Button("cmdSelect")->isEnabled());
  EXPECT_EQ(Lines("lstBearing").size(), 4);  // still the old bearing list, now hidden
  ClickOption(0);
  EXPECT_EQ(Lines("lstBearing"), QStringList({kNskLine}));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RecordViewerTest, FiltersByBoreWithinTheSixteenBitRange) {
  struct Case {
    const char* text;
    QStringList lines;
  };
  const QStringList all = {kSkfLine, kNuLine, kZhouLine, kNskLine};
  const Case cases[] = {
      {"120", {kNuLine, kNskLine}},
      {" 4 0", {kZhouLine}},  // blanks are dropped
      {"12.5", {}},           // rounds to 12, halves to even
      {"0", all},
      {"-5", all},
      {"", all},
      {"abc", all},
      {"40000", {}},  // above 32767: no bore can match
      {"-40000", all},
  };
  Open();
  ClickOption(0);
  EnterCounter enters;
  window->installEventFilter(&enters);
  bool byEnter = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    byEnter = !byEnter;
    Filter(QString::fromUtf8(c.text), byEnter);
    EXPECT_EQ(Lines("lstBearing"), c.lines);
    EXPECT_EQ(Focus(), Dia());
    EXPECT_EQ(Dia()->selectedText(), Dia()->text());
  }
  EXPECT_EQ(enters.count, 0);  // Enter in the filter box goes no further
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RecordViewerTest, PopUpMenuPushesABearingInFullFromTheStoredRecord) {
  // The list shows 1,23456; the main window gets the stored value with the full stop.
  UserLocale guard(UserLocale::Comma());
  Open();
  ClickOption(0);
  ASSERT_EQ(Lines("lstBearing").at(1), kNuLineComma);
  EXPECT_EQ(Lines("lstBearing").at(0), kSkfLineComma);

  // Nothing selected: no menu, and the right button selects nothing.
  ClickLine(1, Qt::RightButton);
  EXPECT_EQ(PopUp(), nullptr);
  EXPECT_EQ(SelectedRow(), -1);

  ClickLine(1);
  ClickLine(3, Qt::RightButton);  // the menu acts on the line selected before
  ASSERT_NE(PopUp(), nullptr);
  EXPECT_EQ(PopUp()->objectName(), "mnuInput");
  EXPECT_EQ(SelectedRow(), 1);
  EXPECT_FALSE(Entry("mnuInputShaft")->isEnabled());
  EXPECT_TRUE(Entry("mnuInputBearingA")->isEnabled());
  EXPECT_TRUE(Entry("mnuInputBearingB")->isEnabled());
  Choose("mnuInputBearingB");
  ASSERT_EQ(main.bearings.size(), 1u);
  EXPECT_EQ(main.bearings[0].bearing, PushedBearing::B);
  EXPECT_EQ(main.bearings[0].push.model, "nu224");
  EXPECT_EQ(main.bearings[0].push.texts.values, (std::array<std::string, 4>{"0.35", "0", "0", "1.234568E+07"}));
  EXPECT_EQ(main.bearings[0].push.texts.type, 3);
  EXPECT_TRUE(window->isVisible());  // the viewer stays

  // A Chinese model arrives whole, with its own values.
  ClickLine(2);
  ClickLine(2, Qt::RightButton);
  Choose("mnuInputBearingA");
  ASSERT_EQ(main.bearings.size(), 2u);
  EXPECT_EQ(main.bearings[1].bearing, PushedBearing::A);
  EXPECT_EQ(main.bearings[1].push.model, "轴承6208");
  EXPECT_EQ(main.bearings[1].push.texts.values, (std::array<std::string, 4>{"0.4", "1.5", "0", "29.1"}));
  EXPECT_EQ(main.bearings[1].push.texts.type, 1);

  // After a filter the rows are the filtered records.
  Filter(QStringLiteral("120"), true);
  ClickLine(1);
  ClickLine(1, Qt::RightButton);
  Choose("mnuInputBearingA");
  ASSERT_EQ(main.bearings.size(), 3u);
  EXPECT_EQ(main.bearings[2].push.model, "NSK7224");
  EXPECT_EQ(main.bearings[2].push.texts.values, (std::array<std::string, 4>{"1.14", "0.57", "0.93", "95.5"}));
  EXPECT_EQ(main.bearings[2].push.texts.type, 4);

  EXPECT_TRUE(main.numbers.empty());
  EXPECT_EQ(FileBytes(folder.Catalogue()), kCatalogue);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RecordViewerTest, PopUpMenuPushesAShaftNumberAfterHidingTheViewer) {
  Open();
  ClickLine(1);
  ClickLine(0, Qt::RightButton);
  ASSERT_NE(PopUp(), nullptr);
  EXPECT_TRUE(Entry("mnuInputShaft")->isEnabled());
  EXPECT_FALSE(Entry("mnuInputBearingA")->isEnabled());
  EXPECT_FALSE(Entry("mnuInputBearingB")->isEnabled());
  Choose("mnuInputShaft");
  EXPECT_EQ(main.numbers, std::vector<QString>({QStringLiteral("轴系一号")}));
  EXPECT_FALSE(main.viewerShownAtShaftPush);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(main.bearings.empty());

  // Opened again: as it was left, the same line still selected.
  Open();
  EXPECT_EQ(SelectedRow(), 1);
  EXPECT_EQ(Lines("lstGear"), QStringList({kR001Line, kChineseLine}));
  EXPECT_EQ(FileBytes(records::GearPath(folder.Path())), kGear);
}

TEST_F(RecordViewerTest, ExitOnlyHidesAndReopeningShowsTheListsAsTheyWere) {
  Open();
  ClickOption(0);
  Filter(QStringLiteral("120"), true);
  QPointer<RecordViewer> first = window;
  QTest::mouseClick(Button("cmdExit"), Qt::LeftButton);
  ASSERT_FALSE(first.isNull());
  EXPECT_FALSE(window->isVisible());

  WriteBytes(folder.Catalogue(), Slots({kNsk}));  // changed meanwhile: not re-read
  Open();
  EXPECT_EQ(window->windowTitle(), "记 录--轴承参数");
  EXPECT_EQ(Dia()->text(), "120");
  EXPECT_EQ(Lines("lstBearing"), QStringList({kNuLine, kNskLine}));
  EXPECT_EQ(Focus(), Button("cmdExit"));

  // The close box hides it too.
  window->close();
  ASSERT_FALSE(first.isNull());
  EXPECT_FALSE(window->isVisible());
  Open();
  EXPECT_EQ(Lines("lstBearing"), QStringList({kNuLine, kNskLine}));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RecordViewerTest, FilesThatCannotBeReadGiveTheMessageAndAnEmptyList) {
  // No folder to create gear.sav in: nothing is created.
  const fs::path missing = folder.Path() / "gone";
  Open(missing);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Taliset");
  EXPECT_EQ(dialogs.messages[0].icon, suiteui::MessageIcon::Warning);
  const QString gear = QString::fromStdString((missing / "gear.sav").string());
  EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("无法打开文件 ") + gear + QStringLiteral("：")))
      << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(window->windowTitle(), "记 录--轴系参数");
  EXPECT_TRUE(Lines("lstGear").isEmpty());
  ClickOption(0);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(dialogs.messages[1].text.contains(QStringLiteral("bearing.sav")));
  EXPECT_TRUE(Lines("lstBearing").isEmpty());
  EXPECT_FALSE(fs::exists(missing));
  delete window.data();

  // gear.sav is a folder; a filled list is emptied by a failing re-read.
  dialogs.messages.clear();
  fs::remove(records::GearPath(folder.Path()));
  fs::create_directory(records::GearPath(folder.Path()));
  Open();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("无法")));
  EXPECT_TRUE(Lines("lstGear").isEmpty());
  ClickOption(0);
  EXPECT_EQ(Lines("lstBearing").size(), 4);
  fs::remove(folder.Catalogue());
  fs::create_directory(folder.Catalogue());
  Filter(QStringLiteral("120"), true);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(Lines("lstBearing").isEmpty());
  EXPECT_TRUE(fs::is_directory(records::GearPath(folder.Path())));
  EXPECT_TRUE(fs::is_directory(folder.Catalogue()));
  delete window.data();

  // Missing files in the folder are created empty and list nothing, silently.
  dialogs.messages.clear();
  fs::remove(records::GearPath(folder.Path()));
  fs::remove(folder.Catalogue());
  Open();
  ClickOption(0);
  EXPECT_TRUE(Lines("lstGear").isEmpty());
  EXPECT_TRUE(Lines("lstBearing").isEmpty());
  EXPECT_EQ(fs::file_size(records::GearPath(folder.Path())), 0u);
  EXPECT_EQ(fs::file_size(folder.Catalogue()), 0u);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RecordViewerTest, StandsLeftOfAMainWindowThatLeavesNoRoomOnTheRight) {
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  main.frame = QRect(free.right() - 149, free.top() + 30, 150, 100);
  window = new RecordViewer(dialogs, folder.Path(), main);
  window->adjustSize();
  if (window->frameGeometry().width() + main.frame.width() > free.width())
    GTEST_SKIP() << "screen too narrow for the two windows side by side";
  Open();
  EXPECT_LT(window->frameGeometry().right(), main.frame.left());
  EXPECT_GE(window->frameGeometry().left(), free.left());
  EXPECT_EQ(window->frameGeometry().top(), main.frame.top());
}

}  // namespace
}  // namespace taliset::tools

namespace taliset::tools {
namespace {

// The bore box is the viewer's only input box, heard by its label in both views.
TEST_F(RecordViewerTest, ScreenReadersHearTheBoreBoxByItsLabel) {
  Open();
  EXPECT_EQ(suitetest::InputBoxCount(*window), 1);
  EXPECT_EQ(suitetest::InputsNotNamedByTheirLabels(*window), QStringList{});
  ClickOption(0);
  EXPECT_EQ(suitetest::AccessibleName(Dia()), QStringLiteral("关键值(d)"));
}

}  // namespace
}  // namespace taliset::tools
