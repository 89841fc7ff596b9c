#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "suitetest/accessible_names.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "suiteui/help.h"
#include "main_window_controls.h"
#include "talisetui/main_window.h"
#include "reference_case.h"

namespace taliset {
namespace {

using suitetest::Control;

using testing::Entry;
using testing::kCase1;

const char* const kResultButtons[] = {"cmdSaveResult", "cmdSaveParameter"};
const char* const kResultMenuItems[] = {"mnuSaveResult", "mnuSaveParameter", "Test"};

class MainWindowTest : public ::testing::Test, protected testing::MainWindowControls {
 protected:
  void SetUp() override { ASSERT_TRUE(suitetest::ShowActive(window)); }

  QWidget& Window() override { return window; }

  // Chooses an entry of a type list in its drop-down, as a user would.
  void Choose(const char* list, int entry) {
    QComboBox* box = List(list);
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // Down the open list to the entry, then Enter.
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < entry; ++i) QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(box->currentIndex(), entry);
    ASSERT_FALSE(view->isVisible());
  }

  // The five commands that need a finished computation, buttons then menu items.
  std::vector<bool> ResultCommands() {
    std::vector<bool> states;
    for (const char* b : kResultButtons) states.push_back(Button(b)->isEnabled());
    for (const char* m : kResultMenuItems) states.push_back(Action(m)->isEnabled());
    return states;
  }

  QTemporaryDir folder;  // the window's data folder
  suitetest::ScriptedDialogs dialogs;
  MainWindow window{dialogs, folder.path()};
};

const std::vector<bool> kAllOff(5, false);
const std::vector<bool> kAllOn(5, true);
// Save result, its menu item and the export off; save parameters on.
const std::vector<bool> kOnlyParametersOn = {false, true, false, true, false};

TEST_F(MainWindowTest, AfterLoadEveryDefaultAndEnabledState) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Taliset"));
  EXPECT_EQ(window.objectName(), QStringLiteral("frmMain"));
  for (const char* name : {"txtParameter_0", "txtParameter_1", "txtParameter_2", "txtParameter_3", "txtGear_0",
                           "txtGear_1", "txtGear_2", "txtGear_4", "txtGear_5", "txtGear_6", "txtBearingA_0",
                           "txtBearingA_1", "txtBearingA_2", "txtBearingA_3", "txtBearingA_4", "txtBearingB_0",
                           "txtBearingB_4", "txtWeight"})
    EXPECT_TRUE(Text(name).isEmpty()) << name;
  EXPECT_EQ(Text("txtParameter_4"), QStringLiteral("180"));
  EXPECT_EQ(Text("txtGear_3"), QStringLiteral("20"));
  EXPECT_EQ(Text("txtGear_7"), QStringLiteral("20"));

  for (const char* list : {"cboTypeA", "cboTypeB"}) {
    ASSERT_EQ(List(list)->count(), 5);
    EXPECT_EQ(List(list)->currentIndex(), 0);
    EXPECT_EQ(List(list)->itemText(0), QStringLiteral("调心滚子轴承"));
    EXPECT_EQ(List(list)->itemText(4), QStringLiteral("角接触球轴承"));
    EXPECT_FALSE(List(list)->isEditable());
    EXPECT_EQ(List(list)->toolTip(), QStringLiteral("在列表中选择"));
  }
  for (const char* factor : {"txtBearingA_1", "txtBearingA_2", "txtBearingA_3", "txtBearingB_1", "txtBearingB_2",
                             "txtBearingB_3"})
    EXPECT_TRUE(Box(factor)->isEnabled()) << factor;
  for (const char* option : {"optAssembleA", "optAssembleB", "optDirection1_0", "optDirection1_1",
                             "optDirection2_0", "optDirection2_1"})
    EXPECT_FALSE(Option(option)->isChecked()) << option;
  EXPECT_EQ(Option("optAssembleA")->text(), QStringLiteral("A 轴承游动"));
  EXPECT_EQ(Option("optAssembleB")->text(), QStringLiteral("B 轴承游动"));
  EXPECT_EQ(window.State().Fa1Dir, -1);
  EXPECT_EQ(window.State().Fa2Dir, -1);

  auto* weight = Control<QCheckBox>(&window, QStringLiteral("chkWeight"));
  EXPECT_EQ(weight->text(), QStringLiteral("考虑轴向自重影响 G="));
  EXPECT_FALSE(weight->isChecked());
  EXPECT_FALSE(Box("txtWeight")->isEnabled());
  EXPECT_EQ(Label("lblResultA")->text(), QStringLiteral("A轴承"));
  EXPECT_EQ(Label("lblResultB")->text(), QStringLiteral("B轴承"));
  EXPECT_EQ(ResultCommands(), kAllOff);
  EXPECT_EQ(suitetest::Focus(), Button("cmdView"));  // first in the tab order
  for (const char* always : {"cmdView", "cmdCompute", "cmdClear", "cmdExit"}) EXPECT_TRUE(Button(always)->isEnabled());
}

TEST_F(MainWindowTest, CaptionsTooltipsColoursAndMenusAsTheUserSeesThem) {
  const struct {
    const char* name;
    const char* caption;
  } labels[] = {
      {"lblParameter_0", "编 号"}, {"lblParameter_1", "功率(P)"}, {"lblParameter_2", "转速(n)"},
      {"lblParameter_4", "跨距(L)"}, {"lblParameter_5", "夹角(a)"}, {"lblParameter_6", "kW"},
      {"lblParameter_7", "rpm"},   {"lblParameter_9", "mm"},     {"lblParameter_10", "度"},
      {"lblGear_0", "L1"},         {"lblGear_3", "α1"},          {"lblGear_4", "α2"},
      {"lblGear_7", "L2"},         {"lblBearingA_0", "型号"},    {"lblBearingB_4", "Cr"},
      {"lblBearingA_6", "kN"},
  };
  for (const auto& l : labels) EXPECT_EQ(Label(l.name)->text(), QString::fromUtf8(l.caption)) << l.name;
  const struct {
    const char* name;
    const char* caption;
  } frames[] = {
      {"fraParameter", "参  数"}, {"fraAssemble", "轴承安装方式"}, {"fraResult", "计算结果"},
      {"fraGear", "齿轮参数"},    {"Frame1_0", "1轮轴向力"},       {"Frame1_1", "2轮轴向力"},
      {"fraBearingA", "A 轴承参数"}, {"fraBearingB", "B 轴承参数"}, {"fraPicture", ""},
  };
  for (const auto& f : frames)
    EXPECT_EQ(Control<QGroupBox>(&window, QString::fromLatin1(f.name))->title(), QString::fromUtf8(f.caption));
  EXPECT_EQ(Option("optDirection1_0")->text(), QStringLiteral("左"));
  EXPECT_EQ(Option("optDirection2_1")->text(), QStringLiteral("右"));
  EXPECT_EQ(Button("cmdExit")->text(), QStringLiteral("退 出>>"));
  EXPECT_EQ(Button("cmdCompute")->text(), QStringLiteral("计  算"));

  EXPECT_EQ(Box("txtParameter_0")->toolTip(), QStringLiteral("填完回车自动查找"));
  EXPECT_EQ(Box("txtParameter_1")->toolTip(), QStringLiteral("功率不同时P1/P2"));
  EXPECT_EQ(Box("txtGear_4")->toolTip(), QStringLiteral("齿轮跨距(mm)"));
  EXPECT_EQ(Box("txtGear_7")->toolTip(), QStringLiteral("压力角"));
  EXPECT_EQ(Box("txtBearingB_0")->toolTip(), QStringLiteral("例如SKF23052"));
  EXPECT_EQ(Box("txtBearingA_2")->toolTip(), QStringLiteral("NSK:Y3=Y1"));
  EXPECT_EQ(Box("txtBearingB_4")->toolTip(), QStringLiteral("额定动负荷"));
  EXPECT_EQ(Box("txtWeight")->toolTip(), QStringLiteral("单位:Kg"));

  EXPECT_EQ(Box("txtParameter_0")->palette().color(QPalette::Base), QColor(192, 255, 255));
  EXPECT_EQ(Box("txtBearingB_0")->palette().color(QPalette::Base), QColor(192, 255, 255));
  EXPECT_EQ(Box("txtGear_5")->palette().color(QPalette::Base), QColor(192, 255, 192));
  const QColor highlight = window.palette().color(QPalette::Highlight);
  for (const char* marked : {"lblParameter_1", "lblParameter_2", "lblParameter_4", "lblGear_0", "lblGear_1",
                             "lblBearingA_4", "lblBearingB_4"})
    EXPECT_EQ(Label(marked)->palette().color(QPalette::WindowText), highlight) << marked;
  EXPECT_NE(Label("lblParameter_0")->palette().color(QPalette::WindowText), highlight);
  EXPECT_NE(Label("lblResultA")->palette().color(QPalette::WindowText), highlight);

  const QList<QAction*> menus = window.menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  EXPECT_EQ(menus[0]->text(), QStringLiteral("操 作(&O)"));
  EXPECT_EQ(menus[1]->text(), QStringLiteral("工 具(&T)"));
  EXPECT_EQ(menus[2]->text(), QStringLiteral("帮 助(&H)"));
  QStringList operation;
  for (QAction* a : menus[0]->menu()->actions()) operation << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(operation, (QStringList{"查   找", "计   算", "修正寿命…", "保存结果", "导出PDF报告...", "打印报告...", "保存参数",
                                     "清   除", "-", "退   出"}));
  EXPECT_EQ(Action("mnuCompute")->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(Action("mnuToolsEditer")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  EXPECT_EQ(Action("mnuExplain")->text(), QStringLiteral("帮   助     F1"));
  EXPECT_EQ(Action("Test")->text(), QStringLiteral("详细计算数据"));
}

TEST_F(MainWindowTest, TabOrderFollowsTheInputs) {
  Button("cmdView")->setFocus(Qt::TabFocusReason);
  QStringList seen = {suitetest::Focus()->objectName()};
  for (int i = 0; i < 25; ++i) {
    suitetest::PressTab();
    seen << suitetest::Focus()->objectName();
  }
  EXPECT_EQ(seen, (QStringList{"cmdView", "txtParameter_0", "txtParameter_1", "txtParameter_2", "txtParameter_3",
                               "txtParameter_4", "txtGear_0", "txtGear_1", "txtGear_2", "txtGear_3", "txtGear_4",
                               "txtGear_5", "txtGear_6", "txtGear_7", "txtBearingA_0", "cboTypeA", "txtBearingA_1",
                               "txtBearingA_2", "txtBearingA_3", "txtBearingA_4", "txtBearingB_0", "cboTypeB",
                               "txtBearingB_1", "txtBearingB_2", "txtBearingB_3", "txtBearingB_4"}));
}

// Each A type with what it does to B, to the mounting and to the factor boxes.
TEST_F(MainWindowTest, TypeSwitchingForEveryTypeOfBearingA) {
  struct Case {
    int typeA;
    int typeB;
    const char* captionA;
    const char* captionB;
    bool assembleA, assembleB;
    bool aFactors[3];  // e, Y1, Y2 of A enabled
    bool bFactors[3];
  };
  const Case cases[] = {
      {1, 1, "面对面安装", "背对背安装", true, false, {true, true, false}, {true, true, false}},
      {2, 3, "A 轴承游动", "B 轴承游动", false, true, {true, true, false}, {false, false, false}},
      {3, 2, "A 轴承游动", "B 轴承游动", true, false, {false, false, false}, {true, true, false}},
      {4, 4, "面对面安装", "背对背安装", true, false, {false, false, false}, {false, false, false}},
      {0, 0, "A 轴承游动", "B 轴承游动", false, false, {true, true, true}, {true, true, true}},
  };
  const char* factorsA[3] = {"txtBearingA_1", "txtBearingA_2", "txtBearingA_3"};
  const char* factorsB[3] = {"txtBearingB_1", "txtBearingB_2", "txtBearingB_3"};
  const char* labelsA[3] = {"lblBearingA_1", "lblBearingA_2", "lblBearingA_3"};
  const char* labelsB[3] = {"lblBearingB_1", "lblBearingB_2", "lblBearingB_3"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeA);
    // Fill every factor box first (from type 0, where all are open).
    window.SelectBearingType(Bearing::A, 0);
    for (int i = 0; i < 3; ++i) {
      TypeInto(factorsA[i], QStringLiteral("1.5"));
      TypeInto(factorsB[i], QStringLiteral("1.5"));
    }
    Choose("cboTypeA", c.typeA);
    EXPECT_EQ(List("cboTypeB")->currentIndex(), c.typeB);
    EXPECT_EQ(Option("optAssembleA")->text(), QString::fromUtf8(c.captionA));
    EXPECT_EQ(Option("optAssembleB")->text(), QString::fromUtf8(c.captionB));
    EXPECT_EQ(Option("optAssembleA")->isChecked(), c.assembleA);
    EXPECT_EQ(Option("optAssembleB")->isChecked(), c.assembleB);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Box(factorsA[i])->isEnabled(), c.aFactors[i]) << factorsA[i];
      EXPECT_EQ(Label(labelsA[i])->isEnabled(), c.aFactors[i]) << labelsA[i];
      EXPECT_EQ(Text(factorsA[i]), c.aFactors[i] ? QStringLiteral("1.5") : QString()) << factorsA[i];
      EXPECT_EQ(Box(factorsB[i])->isEnabled(), c.bFactors[i]) << factorsB[i];
      EXPECT_EQ(Label(labelsB[i])->isEnabled(), c.bFactors[i]) << labelsB[i];
      EXPECT_EQ(Text(factorsB[i]), c.bFactors[i] ? QStringLiteral("1.5") : QString()) << factorsB[i];
    }
    EXPECT_TRUE(Box("txtBearingA_4")->isEnabled());
    EXPECT_TRUE(Box("txtBearingB_4")->isEnabled());
  }
}

TEST_F(MainWindowTest, TypeZeroAfterTypeOneClearsTheMountingAndBHandChoiceKeepsIt) {
  Choose("cboTypeA", 1);
  ASSERT_TRUE(Option("optAssembleA")->isChecked());
  // B by hand: A, the mounting and its captions stay.
  Choose("cboTypeB", 3);
  EXPECT_EQ(List("cboTypeA")->currentIndex(), 1);
  EXPECT_TRUE(Option("optAssembleA")->isChecked());
  EXPECT_EQ(Option("optAssembleA")->text(), QStringLiteral("面对面安装"));
  EXPECT_FALSE(Box("txtBearingB_1")->isEnabled());
  EXPECT_TRUE(Box("txtBearingA_1")->isEnabled());

  Choose("cboTypeA", 0);
  EXPECT_FALSE(Option("optAssembleA")->isChecked());
  EXPECT_FALSE(Option("optAssembleB")->isChecked());
  EXPECT_EQ(Option("optAssembleA")->text(), QStringLiteral("A 轴承游动"));
  EXPECT_EQ(List("cboTypeB")->currentIndex(), 0);

  // Set by the program to the entry already shown: the switching still runs.
  Choose("cboTypeB", 4);
  window.SelectBearingType(Bearing::A, 0);
  EXPECT_EQ(List("cboTypeB")->currentIndex(), 0);
  EXPECT_TRUE(Box("txtBearingB_3")->isEnabled());
}

// Reference case 1 typed into the boxes, under both decimal conventions.
TEST_F(MainWindowTest, ReferenceCaseOneShowsBothLives) {
  for (const QLocale& locale : {suitetest::UserLocale::FullStop(), suitetest::UserLocale::Comma()}) {
    SCOPED_TRACE(locale.name().toStdString());
    suitetest::UserLocale guard(locale);
    Click("cmdClear");
    TypeCase1();
    Click("cmdCompute");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(Label("lblResultA")->text(), QStringLiteral("A轴承:4859 万小时"));
    EXPECT_EQ(Label("lblResultB")->text(), QStringLiteral("B轴承:1144 万小时"));
    EXPECT_EQ(ResultCommands(), kAllOn);
    EXPECT_EQ(suitetest::Focus(), Button("cmdCompute"));
  }
}

// Reference case 2 (helical gears on tapered bearings face to face): the
// decimal of B's life follows the user's convention.
TEST_F(MainWindowTest, ReferenceCaseTwoWithTheUsersDecimalSign) {
  const struct {
    QLocale locale;
    const char* captionB;
  } cases[] = {
      {suitetest::UserLocale::FullStop(), "B轴承:503.3 万小时"},
      {suitetest::UserLocale::Comma(), "B轴承:503,3 万小时"},
  };
  for (const auto& c : cases) {
    suitetest::UserLocale guard(c.locale);
    Click("cmdClear");
    TypeCase1();
    Choose("cboTypeA", 1);  // tapered at both ends, face to face
    for (const Entry& e : {Entry{"txtGear_2", "12"}, Entry{"txtGear_6", "12"}, Entry{"txtBearingA_1", "0.4"},
                           Entry{"txtBearingA_2", "1.5"}, Entry{"txtBearingA_4", "80"}, Entry{"txtBearingB_1", "0.4"},
                           Entry{"txtBearingB_2", "1.5"}, Entry{"txtBearingB_4", "80"}})
      TypeInto(e.box, QString::fromUtf8(e.text));
    QTest::mouseClick(Option("optDirection1_0"), Qt::LeftButton);
    QTest::mouseClick(Option("optDirection2_1"), Qt::LeftButton);
    Click("cmdCompute");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(Label("lblResultA")->text(), QStringLiteral("A轴承:2186 万小时"));
    EXPECT_EQ(Label("lblResultB")->text(), QString::fromUtf8(c.captionB));
  }
}

TEST_F(MainWindowTest, ResultCommandsThroughEditComputeEditAndFailedCompute) {
  TypeCase1();
  EXPECT_EQ(ResultCommands(), kAllOff);
  QTest::keyClick(&window, Qt::Key_F5);  // the menu's shortcut computes too
  EXPECT_EQ(ResultCommands(), kAllOn);

  // A gear edit makes the result stale, not the parameters.
  TypeInto("txtGear_1", QStringLiteral("210"));
  EXPECT_EQ(ResultCommands(), kOnlyParametersOn);
  Click("cmdCompute");
  EXPECT_EQ(ResultCommands(), kAllOn);

  // Any other input, a direction, the own weight or a type list: both go stale.
  const std::function<void()> edits[] = {
      [&] { TypeInto("txtParameter_2", QStringLiteral("1200")); },
      [&] { TypeInto("txtBearingB_4", QStringLiteral("120")); },
      [&] { QTest::mouseClick(Option("optDirection1_1"), Qt::LeftButton); },
      [&] { QTest::mouseClick(Control<QCheckBox>(&window, QStringLiteral("chkWeight")), Qt::LeftButton); },
      [&] { Choose("cboTypeB", 3); },
  };
  for (std::size_t i = 0; i < std::size(edits); ++i) {
    Click("cmdCompute");
    ASSERT_EQ(ResultCommands(), kAllOn) << i;
    edits[i]();
    EXPECT_EQ(ResultCommands(), kAllOff) << i;
  }
  // Editing the record number changes nothing.
  Click("cmdCompute");
  TypeInto("txtParameter_0", QStringLiteral("R-002"));
  EXPECT_EQ(ResultCommands(), kAllOn);

  // A run that ends with a message leaves the commands off and the captions as they were.
  const QString lifeA = Label("lblResultA")->text();
  TypeInto("txtParameter_0", QString());
  Click("cmdCompute");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Taliset"));
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("编号不能为空字符串  "));
  EXPECT_EQ(dialogs.messages[0].icon, suiteui::MessageIcon::Information);
  EXPECT_EQ(ResultCommands(), kAllOff);
  EXPECT_EQ(Label("lblResultA")->text(), lifeA);
}

TEST_F(MainWindowTest, ClearAfterAComputationRestoresTheLoadedWindow) {
  TypeCase1();
  Choose("cboTypeA", 2);
  QTest::mouseClick(Option("optDirection1_0"), Qt::LeftButton);
  QTest::mouseClick(Control<QCheckBox>(&window, QStringLiteral("chkWeight")), Qt::LeftButton);
  TypeInto("txtWeight", QStringLiteral("50"));
  TypeInto("txtBearingA_4", QStringLiteral("100"));
  TypeInto("txtBearingB_4", QStringLiteral("100"));
  Click("cmdCompute");
  ASSERT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(ResultCommands(), kAllOn);

  Click("cmdClear");
  for (const Entry& e : kCase1) {
    if (std::string(e.box) == "txtGear_2" || std::string(e.box) == "txtGear_6") continue;
    EXPECT_TRUE(Text(e.box).isEmpty()) << e.box;
  }
  EXPECT_EQ(Text("txtParameter_4"), QStringLiteral("180"));
  EXPECT_EQ(Text("txtGear_3"), QStringLiteral("20"));
  EXPECT_EQ(Text("txtGear_7"), QStringLiteral("20"));
  EXPECT_TRUE(Text("txtWeight").isEmpty());
  EXPECT_FALSE(Box("txtWeight")->isEnabled());
  EXPECT_FALSE(Control<QCheckBox>(&window, QStringLiteral("chkWeight"))->isChecked());
  EXPECT_EQ(List("cboTypeA")->currentIndex(), 0);
  EXPECT_EQ(List("cboTypeB")->currentIndex(), 0);
  for (const char* option : {"optAssembleA", "optAssembleB", "optDirection1_0", "optDirection1_1"})
    EXPECT_FALSE(Option(option)->isChecked()) << option;
  EXPECT_TRUE(Box("txtBearingB_3")->isEnabled());
  EXPECT_EQ(Label("lblResultA")->text(), QStringLiteral("A轴承"));
  EXPECT_EQ(Label("lblResultB")->text(), QStringLiteral("B轴承"));
  EXPECT_EQ(ResultCommands(), kAllOff);
  // The last results stay in the state.
  EXPECT_GT(window.State().LhA, 0.0f);
}

// A mouse wheel over a closed type list that the user has not clicked into
// goes past it: the type, the factor boxes and the mounting stay.  Once the
// list has the focus, the wheel steps through its entries.
TEST_F(MainWindowTest, TypeListsTakeTheWheelOnlyWithTheFocus) {
  auto wheel = [](QWidget* target, int steps) {
    const QPointF at = QPointF(target->rect().center());
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  };
  for (const char* list : {"cboTypeA", "cboTypeB"}) {
    SCOPED_TRACE(list);
    Click("cmdClear");
    TypeInto("txtBearingA_1", QStringLiteral("0.3"));
    TypeInto("txtBearingB_3", QStringLiteral("3.3"));
    ASSERT_NE(QApplication::focusWidget(), List(list));

    wheel(List(list), 1);
    EXPECT_EQ(List("cboTypeA")->currentIndex(), 0);
    EXPECT_EQ(List("cboTypeB")->currentIndex(), 0);
    EXPECT_EQ(Text("txtBearingA_1"), QStringLiteral("0.3"));
    EXPECT_EQ(Text("txtBearingB_3"), QStringLiteral("3.3"));
    EXPECT_NE(QApplication::focusWidget(), List(list));  // the wheel does not take the focus either

    List(list)->setFocus(Qt::TabFocusReason);
    wheel(List(list), 1);
    EXPECT_EQ(List(list)->currentIndex(), 1);
  }
}

TEST_F(MainWindowTest, OwnWeightBoxFollowsItsTick) {
  auto* weight = Control<QCheckBox>(&window, QStringLiteral("chkWeight"));
  QTest::mouseClick(weight, Qt::LeftButton);
  EXPECT_TRUE(Box("txtWeight")->isEnabled());
  QTest::mouseClick(weight, Qt::LeftButton);
  EXPECT_FALSE(Box("txtWeight")->isEnabled());
}

TEST_F(MainWindowTest, KeyBoxesShowUpperCaseWhenTheFocusLeaves) {
  TypeInto("txtBearingA_0", QStringLiteral("skf23052"));
  EXPECT_EQ(Text("txtBearingA_0"), QStringLiteral("skf23052"));
  suitetest::PressTab();
  EXPECT_EQ(Text("txtBearingA_0"), QStringLiteral("SKF23052"));

  TypeInto("txtParameter_0", QStringLiteral("r-001号轴abcdefghijk"));  // 15 GBK bytes at most
  EXPECT_EQ(Text("txtParameter_0"), QStringLiteral("r-001号轴abcdef"));
  TypeInto("txtGear_0", QStringLiteral("abc"));  // other boxes keep their case
  EXPECT_EQ(Text("txtParameter_0"), QStringLiteral("R-001号轴ABCDEF"));
  suitetest::PressTab();
  EXPECT_EQ(Text("txtGear_0"), QStringLiteral("abc"));
}

// The help item presses F1 for the user: the application's help key answers
// it (here without help pages, so it says so in a box titled "Taliset").
TEST_F(MainWindowTest, HelpItemOpensTheHelpAsF1Does) {
  QTemporaryDir noHelp;
  suiteui::HelpKey help(dialogs, QStringLiteral("taliset"), MainWindow::Caption(), noHelp.path());
  qApp->installEventFilter(&help);
  Box("txtParameter_2")->setFocus();
  Action("mnuExplain")->trigger();
  QTest::keyClick(Box("txtParameter_2"), Qt::Key_F1);
  qApp->removeEventFilter(&help);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  for (const suiteui::MessageRequest& message : dialogs.messages) {
    EXPECT_EQ(message.title, QStringLiteral("Taliset"));
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("找不到帮助文档")));
  }
  EXPECT_TRUE(Text("txtParameter_2").isEmpty());
}

// Printing the window hides its buttons; everything else stays where it was.
TEST_F(MainWindowTest, HiddenButtonsKeepTheirPlace) {
  const QSize size = window.size();
  const QRect picture = Control<QWidget>(&window, QStringLiteral("picA"))->geometry();
  const QRect bearingB = Control<QGroupBox>(&window, QStringLiteral("fraBearingB"))->geometry();
  for (const char* b : {"cmdView", "cmdCompute", "cmdSaveResult", "cmdSaveParameter", "cmdClear", "cmdExit"})
    Button(b)->hide();
  QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  EXPECT_EQ(window.size(), size);
  EXPECT_EQ(Control<QWidget>(&window, QStringLiteral("picA"))->geometry(), picture);
  EXPECT_EQ(Control<QGroupBox>(&window, QStringLiteral("fraBearingB"))->geometry(), bearingB);
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
  Click("cmdExit");
  EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, ShaftDiagramIsTheSameBeforeAndAfterAComputation) {
  QWidget* picture = Control<QWidget>(&window, QStringLiteral("picA"));
  const QImage before = picture->grab().toImage();
  TypeCase1();
  Click("cmdCompute");
  ASSERT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(picture->grab().toImage(), before);
  picture->repaint();
  EXPECT_EQ(picture->grab().toImage(), before);
}

// Each button is its menu command: a click triggers the action once (so the
// command runs once), and the button is enabled exactly when the action is.
TEST_F(MainWindowTest, EachButtonTriggersItsActionOnceAndFollowsItsEnabledState) {
  const struct {
    const char* button;
    const char* action;
  } pairs[] = {{"cmdView", "mnuView"},         {"cmdCompute", "mnuCompute"}, {"cmdSaveResult", "mnuSaveResult"},
               {"cmdSaveParameter", "mnuSaveParameter"}, {"cmdClear", "mnuClear"},   {"cmdExit", "mnuExit"}};
  for (const auto& p : pairs) {
    QAction* action = Action(p.action);
    QPushButton* button = Button(p.button);
    action->setEnabled(false);
    EXPECT_FALSE(button->isEnabled()) << p.button;
    action->setEnabled(true);
    EXPECT_TRUE(button->isEnabled()) << p.button;
  }
  for (const auto& p : pairs) {
    if (QByteArray(p.button) == "cmdExit" || QByteArray(p.button) == "cmdView") continue;  // leave the window be
    Action(p.action)->setEnabled(true);  // a failed compute before has disabled the save commands
    int triggered = 0;
    const auto counting = QObject::connect(Action(p.action), &QAction::triggered, [&triggered] { ++triggered; });
    dialogs.saveAnswers.push_back(QString());  // a save dialog, if one opens, is cancelled
    Click(p.button);
    QObject::disconnect(counting);
    EXPECT_EQ(triggered, 1) << p.button;
  }
}

// A screen reader hears each box by the label in front of it, not by the
// frame around it.  The weight box's label is the check box before it; the
// type lists have none and are heard by their bearing's frame.
TEST_F(MainWindowTest, ScreenReadersHearEveryBoxByItsOwnLabel) {
  EXPECT_EQ(suitetest::InputBoxCount(window), 26);
  EXPECT_EQ(suitetest::InputsNotNamedByTheirLabels(window, {{QStringLiteral("cboTypeA"), QStringLiteral("A 轴承参数")},
                                                            {QStringLiteral("cboTypeB"), QStringLiteral("B 轴承参数")},
                                                            {QStringLiteral("txtWeight"),
                                                             QStringLiteral("考虑轴向自重影响 G=")}}),
            QStringList{});
  const struct {
    const char* box;
    const char* name;
  } heard[] = {
      {"txtParameter_0", "编 号"}, {"txtParameter_1", "功率(P)"}, {"txtParameter_3", "跨距(L)"},
      {"txtParameter_4", "夹角(a)"}, {"txtGear_3", "α1"},        {"txtGear_4", "L2"},
      {"txtGear_7", "α2"},         {"txtBearingB_0", "型号"},    {"txtBearingA_4", "Cr"},
  };
  for (const auto& h : heard) EXPECT_EQ(suitetest::AccessibleName(Box(h.box)), QString::fromUtf8(h.name)) << h.box;
}

}  // namespace
}  // namespace taliset
