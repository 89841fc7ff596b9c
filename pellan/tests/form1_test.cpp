/*
 * Drives the cutting speed window through the keyboard and mouse as a user would, and checks the
 * boxes, the focus, the result label, the messages and the look. Every test builds a fresh window
 * on ScriptedDialogs, which records messages so each test can inspect them, under the locale its
 * fixture chooses; Form1CommaTest repeats reading and writing under a decimal comma. Typed text
 * goes to whatever control holds the focus, so each step relies on the focus moves made by the
 * steps before it. Enter walks through the boxes to 计 算, a successful compute moves the focus to 清
 * 除, and clearing brings it back to txt1.
 */
#include "pellan/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

#include "numtext/numtext.h"
#include "suitetest/accessible_names.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"

namespace pellan {
namespace {

// The user's locale is chosen by each fixture (the suite also runs under a
// comma-decimal LANG) and restored afterwards.
using suitetest::Control;
using suitetest::Focus;
using suitetest::PressEnter;
using suitetest::Type;
using suitetest::UserLocale;

class Form1Test : public ::testing::Test {
 protected:
  // Every fixture uses the full-stop locale unless a subclass passes another one.
  explicit Form1Test(const QLocale& locale = UserLocale::FullStop()) : locale_(locale) {}

  // The test fails at once if the window cannot be shown and made active, because every typing
  // helper relies on the active window's focus.
  void SetUp() override { ASSERT_TRUE(suitetest::ShowActive(window)); }

  QLineEdit* Box(const char* name) const { return Control<QLineEdit>(&window, QString::fromLatin1(name)); }
  QPushButton* Button(const char* name) const {
    return Control<QPushButton>(&window, QString::fromLatin1(name));
  }
  // lab1 is the result label; its text is the two-line caption or empty.
  QString Caption() const { return Control<QLabel>(&window, QStringLiteral("lab1"))->text(); }

  // Types into the focused control and then presses Enter, which moves the focus on to the next
  // stop.
  static void TypeAndEnter(const QString& text) {
    Type(text);
    PressEnter();
  }

  // Members are built in declaration order, so the locale is in place before the window is
  // constructed, and it is restored only after the window is destroyed.
  UserLocale locale_;
  suitetest::ScriptedDialogs dialogs;
  Form1 window{dialogs};
};

TEST_F(Form1Test, KeyboardOnlyComputeClearAndNextCase) {
  EXPECT_EQ(Focus(), Box("txt1"));
  // txt4 starts as "1", one cutting edge.
  EXPECT_EQ(Box("txt4")->text(), "1");
  EXPECT_TRUE(Caption().isEmpty());

  TypeAndEnter("100");
  EXPECT_EQ(Focus(), Box("txt2"));
  TypeAndEnter("50");
  TypeAndEnter("0.1");
  EXPECT_EQ(Focus(), Box("txt4"));
  TypeAndEnter("4");  // replaces the selected default "1"
  EXPECT_EQ(Box("txt4")->text(), "4");
  EXPECT_EQ(Focus(), Button("cmd1"));
  PressEnter();
  EXPECT_EQ(Caption(), "  S=636.943\n   F=254.777");
  // A successful compute leaves the focus on 清 除, so the next Enter clears.
  EXPECT_EQ(Focus(), Button("cmd3"));

  PressEnter();
  EXPECT_TRUE(Box("txt1")->text().isEmpty());
  EXPECT_TRUE(Box("txt2")->text().isEmpty());
  EXPECT_TRUE(Box("txt3")->text().isEmpty());
  EXPECT_EQ(Box("txt4")->text(), "1");
  EXPECT_EQ(Caption(), "  S=636.943\n   F=254.777");
  EXPECT_EQ(Focus(), Box("txt1"));

  // The next case keeps one cutting edge by pressing Enter over the "1".
  TypeAndEnter("100");
  TypeAndEnter("50");
  TypeAndEnter("0.1");
  // The first Enter leaves txt4 with its "1" and moves to 计 算; the second computes F = 636.943 *
  // 0.1 * 1 = 63.694.
  PressEnter();
  PressEnter();
  EXPECT_EQ(Caption(), "  S=636.943\n   F=63.694");
  EXPECT_TRUE(dialogs.messages.empty());
}

// Found by the state-machine test (shrunk): a case, 计 算, then the next
// case typed in; the first case's S stayed on screen as if it were the
// second's.
TEST_F(Form1Test, ANewCaseTypedAfterComputingStrikesTheOldResultThrough) {
  auto* lab1 = Control<QLabel>(&window, QStringLiteral("lab1"));
  for (const char* t : {"1", "1", "0", "1"}) TypeAndEnter(t);
  PressEnter();
  // fz = 0 gives F = 0, and S = 1000 / 3.14 = 318.471.
  ASSERT_EQ(Caption(), "  S=318.471\n   F=0");
  EXPECT_TRUE(suiteui::ShownAsCurrent(*lab1));

  // The click and Ctrl+A put the focus in txt1 with its text selected, so typing replaces the old
  // value.
  QTest::mouseClick(Box("txt1"), Qt::LeftButton);
  QTest::keyClick(Box("txt1"), Qt::Key_A, Qt::ControlModifier);
  for (const char* t : {"1", "2", "0", "1"}) TypeAndEnter(t);
  // Still readable, but struck through: it is the diameter 1's.
  EXPECT_EQ(Caption(), "  S=318.471\n   F=0");
  EXPECT_FALSE(suiteui::ShownAsCurrent(*lab1));

  PressEnter();
  // Recomputed with d = 2: S = 100000 / 6.28 = 159.236.
  EXPECT_EQ(Caption(), "  S=159.236\n   F=0");
  EXPECT_TRUE(suiteui::ShownAsCurrent(*lab1));

  // 清 除 keeps the last result for reading, as the previous case's.
  PressEnter();
  EXPECT_EQ(Caption(), "  S=159.236\n   F=0");
  EXPECT_FALSE(suiteui::ShownAsCurrent(*lab1));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Form1Test, EnterSelectsTheNextBoxSoTypingReplacesIt) {
  // txt2 is filled beforehand to show that Enter selects its text rather than putting the cursor
  // after it.
  Box("txt2")->setText("999");
  TypeAndEnter("100");
  EXPECT_EQ(Box("txt2")->selectedText(), "999");
  TypeAndEnter("50");
  EXPECT_EQ(Box("txt2")->text(), "50");
}

// Starts in txt1, where the window puts the focus.
TEST_F(Form1Test, TabOrderAndTabSelectsTheBox) {
  const char* order[] = {"txt2", "txt3", "txt4", "cmd1", "cmd2", "cmd3"};
  for (const char* name : order) {
    suitetest::PressTab();
    EXPECT_EQ(Focus()->objectName(), name);
    // Tabbing into txt4 selects its default "1".
    if (QString(name) == "txt4") {
      EXPECT_EQ(Box("txt4")->selectedText(), "1");
    }
  }
}

TEST_F(Form1Test, ExitButtonClosesTheWindow) {
  Button("cmd2")->setFocus();
  PressEnter();
  EXPECT_FALSE(window.isVisible());
}

// setText moves no focus, so the buttons here are reached only by the mouse.
TEST_F(Form1Test, MouseClicksWorkLikeEnter) {
  Box("txt1")->setText("100");
  Box("txt2")->setText("50");
  Box("txt3")->setText("0.1");
  Box("txt4")->setText("4");
  QTest::mouseClick(Button("cmd1"), Qt::LeftButton);
  EXPECT_EQ(Caption(), "  S=636.943\n   F=254.777");
  QTest::mouseClick(Button("cmd3"), Qt::LeftButton);
  EXPECT_TRUE(Box("txt3")->text().isEmpty());
  EXPECT_EQ(Focus(), Box("txt1"));
}

// The four box texts, the box that must get the focus and the exact warning text expected.
struct RefusedCase {
  const char* name;
  const char* texts[4];
  const char* box;
  const char* message;
};

TEST_F(Form1Test, RefusedInputsAreReportedFocusTheBoxAndClearTheResult) {
  const RefusedCase cases[] = {
      {"empty cutting speed", {"", "50", "0.1", "4"}, "txt1", "请输入切削速度。"},
      {"letters", {"100", "50", "abc", "4"}, "txt3",
       "进给量不是有效的数字，请重新输入（小数点用“.”，不用千位分隔符）。"},
      {"thousands separator", {"1,000", "50", "0.1", "4"}, "txt1",
       "切削速度不是有效的数字，请重新输入（小数点用“.”，不用千位分隔符）。"},
      {"zero diameter", {"100", "0", "0.1", "4"}, "txt2", "工件直径不能为零。"},
      {"negative cutting speed", {"-100", "50", "0.1", "4"}, "txt1", "切削速度不能为负数，请重新输入。"},
      {"negative diameter", {"100", "-50", "0.1", "4"}, "txt2", "工件直径不能为负数，请重新输入。"},
      {"negative feed", {"100", "50", "-0.1", "4"}, "txt3", "进给量不能为负数，请重新输入。"},
      {"negative edges", {"100", "50", "0.1", "-4"}, "txt4", "刀具刃数不能为负数，请重新输入。"},
      {"fractional edges", {"100", "50", "0.1", "2.5"}, "txt4", "刀具刃数应为正整数（1、2、3……），请重新输入。"},
      {"typed beyond the range", {"100", "50", "0.1", "1E400"}, "txt4", "刀具刃数超出数值范围，请重新输入。"},
      {"feed rate beyond single", {"100", "50", "1E40", "4"}, "txt3",
       "进给速度超出数值范围，请检查进给量和刀具刃数。"},
      {"speed beyond double", {"1E300", "1E-10", "0.1", "4"}, "txt2",
       "主轴转速超出数值范围，请检查切削速度和工件直径。"},
  };
  const char* names[] = {"txt1", "txt2", "txt3", "txt4"};
  const char* example[] = {"100", "50", "0.1", "4"};
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A previous result that must not stay on screen as if it were current.
    for (int i = 0; i < 4; ++i) Box(names[i])->setText(example[i]);
    // The focus is put on 计 算 directly, so Enter computes from what setText wrote.
    Button("cmd1")->setFocus();
    PressEnter();
    ASSERT_EQ(Caption(), "  S=636.943\n   F=254.777");

    for (int i = 0; i < 4; ++i) Box(names[i])->setText(c.texts[i]);
    // Clearing the record leaves room only for this compute's message.
    dialogs.messages.clear();
    Button("cmd1")->setFocus();
    PressEnter();
    // Exactly one warning for each refused compute, whatever step failed.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "切削速度计算");
    EXPECT_EQ(dialogs.messages[0].text, c.message);
    EXPECT_EQ(dialogs.messages[0].icon, suiteui::MessageIcon::Warning);
    EXPECT_EQ(Focus(), Box(c.box));
    // The refused box's whole text is selected, so the next typing replaces it.
    EXPECT_EQ(Box(c.box)->selectedText(), Box(c.box)->text());
    // A refusal empties the label instead of striking the earlier result through.
    EXPECT_TRUE(Caption().isEmpty());
  }
}

TEST_F(Form1Test, TheResultCanBeSelectedAndCopied) {
  for (const char* t : {"100", "50", "0.1", "4"}) TypeAndEnter(t);
  PressEnter();
  auto* lab1 = Control<QLabel>(&window, QStringLiteral("lab1"));
  ASSERT_EQ(Caption(), "  S=636.943\n   F=254.777");
  EXPECT_TRUE(lab1->textInteractionFlags() & Qt::TextSelectableByMouse);
  // selectable, yet not a stop of the Tab chain
  EXPECT_EQ(lab1->focusPolicy(), Qt::ClickFocus);
  QTest::mouseClick(lab1, Qt::LeftButton);
  // Selects the whole caption, both lines included.
  lab1->setSelection(0, static_cast<int>(Caption().size()));
  // Emptying the clipboard first keeps an older copy from satisfying the check.
  QApplication::clipboard()->clear();
  QTest::keyClick(lab1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "  S=636.943\n   F=254.777");
}

TEST_F(Form1Test, EveryBoxTellsItsUnitAndUsualRange) {
  const std::pair<const char*, const char*> units[] = {
      {"txt1", "m/min"}, {"txt2", "mm"}, {"txt3", "mm/z"}, {"txt4", "正整数"}};
  for (const auto& [name, unit] : units) {
    // Each tooltip names the unit and contains "一般", the word that introduces the usual range.
    EXPECT_TRUE(Box(name)->toolTip().contains(QString::fromUtf8(unit))) << name;
    EXPECT_TRUE(Box(name)->toolTip().contains(QStringLiteral("一般"))) << name;
  }
}

class Form1CommaTest : public Form1Test {
 protected:
  Form1CommaTest() : Form1Test(UserLocale::Comma()) {}
};

TEST_F(Form1CommaTest, DecimalCommaReadAndWritten) {
  TypeAndEnter("100");
  TypeAndEnter("50");
  TypeAndEnter("0,1");
  TypeAndEnter("4");
  PressEnter();
  EXPECT_EQ(Caption(), "  S=636,943\n   F=254,777");
  EXPECT_TRUE(dialogs.messages.empty());

  // This Enter lands on 清 除 and clears the boxes for the second case.
  PressEnter();
  TypeAndEnter("100");
  TypeAndEnter("50");
  TypeAndEnter("0.1");  // "." groups thousands there and is misplaced here
  TypeAndEnter("4");
  PressEnter();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // the refusal names the decimal sign this user has to type
  EXPECT_EQ(dialogs.messages[0].text, "进给量不是有效的数字，请重新输入（小数点用“,”，不用千位分隔符）。");
  // The refused feed box takes the focus, and the earlier result is gone.
  EXPECT_EQ(Focus(), Box("txt3"));
  EXPECT_TRUE(Caption().isEmpty());
}

TEST_F(Form1Test, WindowLook) {
  EXPECT_EQ(window.windowTitle(), "切削速度计算");
  // The window paints no icon of its own: the program's icon file is the
  // application's window icon, and it renders.
  const QIcon icon(QStringLiteral(":/icons/pellan.svg"));
  // The icon is drawn at 32×32 and pixels with alpha above 128 are counted; more than 200 of the
  // 1024 must be opaque, so an empty icon fails.
  const QImage small = icon.pixmap(32, 32).toImage();
  ASSERT_FALSE(small.isNull());
  int opaque = 0;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) opaque += qAlpha(small.pixel(x, y)) > 128;
  EXPECT_GT(opaque, 200);
  // Unset means the window never called setWindowIcon itself.
  EXPECT_FALSE(window.testAttribute(Qt::WA_SetWindowIcon));
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  // Equal minimum and maximum sizes make the window fixed-size.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(191, 205, 219));
  EXPECT_DOUBLE_EQ(window.font().pointSizeF(), 12);

  auto* lab1 = Control<QLabel>(&window, QStringLiteral("lab1"));
  EXPECT_EQ(lab1->palette().color(QPalette::Window), QColor(255, 255, 192));
  EXPECT_TRUE(lab1->autoFillBackground());
  EXPECT_DOUBLE_EQ(lab1->font().pointSizeF(), 15);

  for (const char* name : {"txt1", "txt2", "txt3", "txt4"}) {
    EXPECT_EQ(Box(name)->alignment(), Qt::AlignCenter) << name;
    EXPECT_DOUBLE_EQ(Box(name)->font().pointSizeF(), 18) << name;
  }
  EXPECT_EQ(Button("cmd1")->text(), "计 算");
  EXPECT_EQ(Button("cmd3")->text(), "清 除");
  EXPECT_EQ(Button("cmd2")->text(), "退 出");
  // Left to right: 计 算, 清 除, 退 出.
  EXPECT_LT(Button("cmd1")->x(), Button("cmd3")->x());
  EXPECT_LT(Button("cmd3")->x(), Button("cmd2")->x());

  QStringList labels;
  // Every label except the result label uses 15.75 points.
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label != lab1) {
      labels << label->text();
      EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 15.75) << label->text().toStdString();
    }
  }
  labels.sort();
  // Seven labels: four box names and three units, since the edge count has no unit label.
  QStringList expected{"切削速度", "工件直径", "进给量", "刀具刃数", "m/min", "mm", "mm/z"};
  expected.sort();
  EXPECT_EQ(labels, expected);
}

TEST_F(Form1Test, AScreenReaderHearsEachBoxByItsLabel) {
  EXPECT_EQ(suitetest::InputBoxCount(window), 4);
  // An empty list means every input box takes its accessible name from its label.
  EXPECT_EQ(suitetest::InputsNotNamedByTheirLabels(window), QStringList{});
  const std::pair<const char*, QString> heard[] = {
      {"txt1", "切削速度"}, {"txt2", "工件直径"}, {"txt3", "进给量"}, {"txt4", "刀具刃数"}};
  for (const auto& [box, name] : heard) EXPECT_EQ(suitetest::AccessibleName(Box(box)), name) << box;
}

TEST_F(Form1Test, NothingClippedWithATwoLineResult) {
  Box("txt1")->setText("1E11");
  Box("txt2")->setText("7");
  Box("txt3")->setText("0.001");
  Button("cmd1")->click();  // the widest caption the two lines normally hold
  // S = 1E14 / 21.98, which at 15 significant digits gives the widest line.
  ASSERT_TRUE(Caption().startsWith("  S=4549590536851.68\n"));
  // Only labels, buttons and line edits are checked: each must be at least its minimum size hint
  // and lie inside the window.
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QPushButton*>(w) && !qobject_cast<QLineEdit*>(w))
      continue;
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_GE(w->width(), w->minimumSizeHint().width());
    EXPECT_GE(w->height(), w->minimumSizeHint().height());
    EXPECT_TRUE(window.rect().contains(w->geometry()));
  }
}

}  // namespace
}  // namespace pellan
