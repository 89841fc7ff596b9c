/*
 * Drives the Form1 window with Qt test events and checks what a user meets: the default inputs,
 * the tooltips, the computed results and verdict sentences, the refusal messages, focus and
 * Enter/Tab movement, verdict wrapping and the names a screen reader hears. The fixture shows one
 * window built on a ScriptedDialogs object, so each message the window raises is recorded in
 * dialogs.messages. A full-stop UserLocale stays in force for the fixture's lifetime. Helpers find
 * controls by object name, replace a box's text as a user would and press 计算分析. Tests that need a
 * fresh window or another locale build their own Form1 on the same dialogs object.
 */
#include "quenby/form1.h"
#include "quenby/verdict_label.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "suitetest/accessible_names.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"

namespace quenby {
namespace {

// Expected shaft verdict for the default inputs: safe speed 5302.75 above the working speed 2990.
// The runs of blanks inside are part of the sentence and are compared exactly.
const QString kShaftSafe = QStringLiteral(
    "由计算结果可以看出：                 (安全转速) 5302.75r/min   > 2990r/min(理论规定转速)"
    "             故此传动轴可以安全放心使用! ");
const QString kSplineAccept = QStringLiteral(
    "由计算结果可以看出：  花键轴扭转应力 283.682N/mm^2 < 350 N/mm^2(额定扭转应力)   而且挤压应力"
    " 46.827 在25-50N.mm^2推荐范围之内             故此传动轴可以安全放心使用! ");
// Closing clause of every rejecting verdict; the tests append it, some with a trailing blank.
const QString kRedesign = QStringLiteral("故此传动轴不满足设计要求，请重新设计调整参数！");

using suitetest::Control;
using suitetest::UserLocale;

class Form1Test : public ::testing::Test {
 protected:
  // ASSERT_TRUE ends the test if the window cannot be shown and made active, since the focus and
  // keyboard tests need real focus.
  void SetUp() override { ASSERT_TRUE(suitetest::ShowActive(window)); }

  // Object names are plain ASCII, so Latin-1 conversion keeps them intact.
  QLineEdit* Edit(const char* name) { return Control<QLineEdit>(&window, QString::fromLatin1(name)); }
  QLabel* Label(const char* name) { return Control<QLabel>(&window, QString::fromLatin1(name)); }
  QPushButton* Button(const char* name) { return Control<QPushButton>(&window, QString::fromLatin1(name)); }
  QString Text(const char* name) { return Edit(name)->text(); }
  // The verdict sentence as the checks wrote it.
  QString Verdict(int i) { return Label(i == 0 ? "Label10_0" : "Label10_1")->text(); }
  // Reads the colour under the label's own background role, the role the window tints; index 0 is
  // the shaft verdict and any other index is the spline one.
  QColor Background(int i) {
    QLabel* label = Label(i == 0 ? "Label10_0" : "Label10_1");
    return label->palette().color(label->backgroundRole());
  }

  // Replaces the text of a box as the user does: focus it, select all,
  // delete, type.
  void Type(const char* name, const QString& text) {
    QLineEdit* edit = Edit(name);
    edit->setFocus();
    edit->selectAll();
    // Delete removes the selected text, so the typed text replaces the whole content instead of
    // being inserted into it.
    QTest::keyClick(edit, Qt::Key_Delete);
    // No widget is passed here, so the focus set above decides which box receives the text.
    suitetest::Type(text);
  }
  // Clicks Command1 (计算分析) with the mouse, as a user would.
  void Compute() { QTest::mouseClick(Button("Command1"), Qt::LeftButton); }

  // Declared before window, so the locale is in force while Form1 is built and is destroyed only
  // after it.
  UserLocale locale_{UserLocale::FullStop()};
  suitetest::ScriptedDialogs dialogs;
  // Form1 keeps a reference to dialogs; declaring it after dialogs means it is destroyed first,
  // and no window outlives the recorder.
  Form1 window{dialogs};
};

TEST_F(Form1Test, StartsWithDefaultsAndEmptyVerdictsOnTheButtonFace) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Quenby2005.04.21"));
  // Each box's starting text; the five result boxes (Text8 to Text13) start empty.
  const std::pair<const char*, const char*> defaults[] = {
      {"Text1_0", "2600"}, {"Text2_0", "452"}, {"Text3_0", "7.31"}, {"Text4_0", "1"},
      {"Text5_0", "1380"}, {"Text6_0", "89"},  {"Text7_0", "4"},    {"Text10_0", "1.2"},
      {"Text1_1", "39"},   {"Text2_1", "14"},  {"Text3_1", "100"},  {"Text4_1", "3.0"},
      {"Text5_1", "0.8"},  {"Text8", ""},      {"Text9", ""},       {"Text11", ""},
      {"Text12", ""},      {"Text13", ""}};
  for (const auto& [name, text] : defaults) {
    EXPECT_EQ(Text(name), QString::fromUtf8(text)) << name;
  }
  EXPECT_EQ(Label("labelText10_0")->text(), QStringLiteral("发动机最高转速是最大功率时转速的倍数："));
  EXPECT_EQ(Label("labelText13")->text(), QStringLiteral("花键齿侧的挤压应力(N/mm^2)："));
  EXPECT_EQ(Button("Command1")->text(), QStringLiteral("计算分析"));
  EXPECT_EQ(Button("Command2")->text(), QStringLiteral("退出"));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Verdict(i), QString());
    // An empty verdict sits on the plain button face, not on the tint set after a check.
    EXPECT_EQ(Background(i), window.palette().color(QPalette::Button));
    EXPECT_EQ(Label(i == 0 ? "Label10_0" : "Label10_1")->palette().color(QPalette::WindowText),
              QColor(0, 0, 255));
  }
  // The first engine input holds focus when the window opens.
  EXPECT_EQ(suitetest::Focus(), Edit("Text1_0"));
}

TEST_F(Form1Test, TooltipsKeepTheirLinesAndLeadingBlanks) {
  // The tooltips are compared character for character, including \r\n and leading blanks; the
  // three variants share this middle and differ only in their indents.
  const QString middle = QStringLiteral(
      "      K= nk/ nmax>1.43\r\n"
      "      式中nmax--汽车以最高速度行驶时，传动轴的最大转速。\r\n");
  const QString verdictTip = QStringLiteral("一般安全系数为\r\n") + middle +
                             QStringLiteral("   并且    nmax= np/I；或   nmax=1.1～1.25np\r\n"
                                            "       式中np--发动机最大功率时的转速。\r\n");
  const QString groupTip = QStringLiteral("   一般安全系数为\r\n") + middle +
                           QStringLiteral("   并且nmax=1.1～1.25np\r\n"
                                          "       式中np--发动机最大功率时的转速。\r\n");
  const QString factorTip = QStringLiteral("一般安全系数为\r\n") + middle +
                            QStringLiteral("   并且nmax=1.1～1.25np\r\n"
                                           " 式中np--发动机最大功率时的转速。\r\n");
  EXPECT_EQ(Label("Label10_0")->toolTip(), verdictTip);
  EXPECT_EQ(Label("Label10_1")->toolTip(), verdictTip);
  EXPECT_EQ(Control<QGroupBox>(&window, QStringLiteral("groupShaftResults"))->toolTip(), groupTip);
  EXPECT_EQ(Label("labelText10_0")->toolTip(), groupTip);
  EXPECT_EQ(Edit("Text10_0")->toolTip(), factorTip);
}

// With the default inputs the window must show these exact figures and no message.
TEST_F(Form1Test, DefaultInputsGiveTheWorkedResultsAndVerdictsOnPink) {
  Compute();
  EXPECT_EQ(Text("Text8"), QStringLiteral("2990"));
  EXPECT_EQ(Text("Text9"), QStringLiteral("7582.935"));
  EXPECT_EQ(Text("Text11"), QStringLiteral("5302.752"));
  EXPECT_EQ(Text("Text12"), QStringLiteral("283.682"));
  EXPECT_EQ(Text("Text13"), QStringLiteral("46.827"));
  EXPECT_EQ(Verdict(0), kShaftSafe);
  EXPECT_EQ(Verdict(1), kSplineAccept);
  // Pink (255,192,255) marks a verdict that the last check wrote.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Background(i), QColor(255, 192, 255));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Form1Test, SameVerdictsUnderACommaLocale) {
  QString nk, shaft, spline;
  {
    UserLocale comma(UserLocale::Comma());
    Compute();
    nk = Text("Text9"), shaft = Verdict(0), spline = Verdict(1);
  }
  // The result text keeps its full stop even when it was computed under the comma locale.
  EXPECT_EQ(nk, QStringLiteral("7582.935"));
  EXPECT_EQ(shaft, kShaftSafe);
  EXPECT_EQ(spline, kSplineAccept);
}

TEST_F(Form1Test, ShaftRejectedWhenSafeSpeedEqualsWorkingSpeed) {
  // By the default test, 2600 with a ratio of 1 gives a working speed of 2990. Here 5302.752 with
  // 1.15 makes the working speed in Text8 equal to the safe speed in Text11. Equality must be
  // rejected, and the sentence then uses '<'.
  Type("Text1_0", QStringLiteral("5302.752"));
  Type("Text4_0", QStringLiteral("1.15"));
  Compute();
  EXPECT_EQ(Text("Text8"), QStringLiteral("5302.752"));
  EXPECT_EQ(Text("Text11"), QStringLiteral("5302.752"));
  EXPECT_EQ(Verdict(0), QStringLiteral("由计算结果可以看出：                 (安全转速) 5302.75r/min< 5302.75"
                                       "r/min(理论规定转速)                ") +
                            kRedesign + QStringLiteral(" "));
}

TEST_F(Form1Test, SplineRejectionsAndLimits) {
  const QString lead = QStringLiteral("由计算结果可以看出：");
  const QString outside = QStringLiteral(" 不在25-50N.mm^2推荐范围之内  ") + kRedesign;
  // Each case lists the boxes to overwrite and the full spline sentence it must produce.
  struct Case {
    std::vector<std::pair<const char*, QString>> inputs;
    QString verdict;
  };
  // The last two cases choose inputs that put the torsion exactly at 350 and the crushing exactly
  // at 25, pinning each limit as exclusive.
  const std::vector<Case> cases = {
      // a: torsion above 350, crushing inside the range
      {{{"Text1_1", "36"}},
       lead + QStringLiteral("  花键轴扭转应力 360.677N/mm^2 > 350 N/mm^2(额定扭转应力)    ") + kRedesign +
           QStringLiteral(" ")},
      // b: crushing above 50
      {{{"Text3_1", "50"}}, lead + QStringLiteral("   挤压应力 93.654") + outside},
      // c: both
      {{{"Text1_1", "36"}, {"Text3_1", "50"}},
       lead + QStringLiteral("   扭转应力 360.677超过额定值350N/mm^2，而且挤压应力 93.654") + outside},
      // torsion exactly 350 is not accepted: sentence a
      {{{"Text2_0", "0.068722338125"}, {"Text3_0", "1"}, {"Text1_1", "1"}, {"Text2_1", "1"},
        {"Text4_1", "1"}, {"Text5_1", "1"}, {"Text3_1", "3.43611690625"}},
       lead + QStringLiteral("  花键轴扭转应力 350N/mm^2 > 350 N/mm^2(额定扭转应力)    ") + kRedesign +
           QStringLiteral(" ")},
      // crushing exactly 25 is not inside the range: sentence b
      {{{"Text2_0", "0.068722338125"}, {"Text3_0", "1"}, {"Text1_1", "2"}, {"Text2_1", "1"},
        {"Text4_1", "1"}, {"Text5_1", "1"}, {"Text3_1", "5.49778705"}},
       lead + QStringLiteral("   挤压应力 25") + outside},
  };
  for (const Case& k : cases) {
    // This form is never shown active, so text is typed straight into each box with keyClicks
    // rather than through focus.
    Form1 form{dialogs};  // each case starts from the defaults
    for (const auto& [name, text] : k.inputs) {
      QLineEdit* edit = Control<QLineEdit>(&form, QString::fromLatin1(name));
      edit->clear();
      QTest::keyClicks(edit, text);
    }
    QTest::mouseClick(Control<QPushButton>(&form, QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(Control<QLabel>(&form, QStringLiteral("Label10_1"))->text(), k.verdict);
  }
  // No case is refused: stresses at or beyond the limits give a rejecting verdict, not a message.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Form1Test, RefusedInputShowsAMessageAndClearsEveryResult) {
  // A first check fills every result, so the test can see that the refusal clears them.
  Compute();
  // The zero ratio goes in first and the speed after it, so the refusal cannot be caused by the
  // last box typed.
  Type("Text4_0", QStringLiteral("0"));
  Type("Text1_0", QStringLiteral("3000"));
  Compute();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // Messages carry the window caption as their title.
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Quenby2005.04.21"));
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("“变速器最高档传动比”为0，不能作除数，请重新输入。"));
  for (const char* name : {"Text8", "Text9", "Text11", "Text12", "Text13"}) EXPECT_EQ(Text(name), QString()) << name;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Verdict(i), QString());
    EXPECT_EQ(Background(i), window.palette().color(QPalette::Button));
  }
  // Focus goes back to the refused box so the user can correct it.
  EXPECT_EQ(suitetest::Focus(), Edit("Text4_0"));

  // a later step failing leaves nothing of the earlier ones either
  Type("Text4_0", QStringLiteral("1"));
  Compute();
  // 3000 with a ratio of 1 gives 3450, which proves the first step now succeeds before the spline
  // tooth count is set to zero.
  ASSERT_EQ(Text("Text8"), QStringLiteral("3450"));
  Type("Text2_1", QStringLiteral("0"));
  Compute();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("“花键齿数(个)”为0，不能作除数，请重新输入。"));
  // Text8 comes from a step that succeeded, yet it is cleared too: a failure anywhere leaves no
  // partial results.
  EXPECT_EQ(Text("Text8"), QString());
  EXPECT_EQ(Verdict(0), QString());
  EXPECT_EQ(suitetest::Focus(), Edit("Text2_1"));

  Type("Text2_1", QStringLiteral("14"));
  // 1e400 is beyond the range of a double and is refused while the box is read.
  Type("Text6_0", QStringLiteral("1e400"));
  Compute();
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.messages[2].text, QStringLiteral("“传动轴外径(mm)”的数值超出范围，请重新输入。"));

  // 1e200 is read without trouble, but the message names the computed critical speed as out of
  // range.
  Type("Text6_0", QStringLiteral("1e200"));
  Compute();
  ASSERT_EQ(dialogs.messages.size(), 4u);
  EXPECT_EQ(dialogs.messages[3].text,
            QStringLiteral("“传动轴临界转速(r/min)”的计算结果超出数值范围，请检查输入数据。"));
  for (const char* name : {"Text8", "Text9", "Text11", "Text12", "Text13"}) EXPECT_EQ(Text(name), QString()) << name;
  EXPECT_EQ(Verdict(0), QString());

  // correcting the input brings every result back, as before
  Type("Text6_0", QStringLiteral("89"));
  Type("Text1_0", QStringLiteral("2600"));
  Compute();
  EXPECT_EQ(Text("Text9"), QStringLiteral("7582.935"));
  EXPECT_EQ(Verdict(0), kShaftSafe);
  EXPECT_EQ(Verdict(1), kSplineAccept);
}

// Found by the state-machine test (shrunk): "计算分析", then digits typed
// after the engine speed; the results of 2600 r/min stayed on screen as
// if they were those of the new speed.
TEST_F(Form1Test, AnInputEditedAfterTheCheckStrikesEveryResultThroughUntilTheNextCheck) {
  // The verdict labels count as results too, so they must lose and regain their current look
  // together with the boxes.
  const char* const results[] = {"Text8", "Text9", "Text11", "Text12", "Text13", "Label10_0", "Label10_1"};
  Compute();
  for (const char* name : results)
    EXPECT_TRUE(suiteui::ShownAsCurrent(*Control<QWidget>(&window, QString::fromLatin1(name)))) << name;

  QTest::mouseClick(Edit("Text1_0"), Qt::LeftButton);
  // The click may put the cursor anywhere; End moves it to the end, so the typed digits are
  // appended and 2600 becomes 26001000.
  QTest::keyClick(Edit("Text1_0"), Qt::Key_End);
  suitetest::Type(QStringLiteral("1000"));
  ASSERT_EQ(Text("Text1_0"), QStringLiteral("26001000"));
  // Results and sentences stay readable, struck through.
  EXPECT_EQ(Text("Text8"), QStringLiteral("2990"));
  EXPECT_EQ(Verdict(0), kShaftSafe);
  for (const char* name : results)
    EXPECT_FALSE(suiteui::ShownAsCurrent(*Control<QWidget>(&window, QString::fromLatin1(name)))) << name;

  Compute();
  // 26001000 × 1.15 = 29901150, the new working speed.
  EXPECT_EQ(Text("Text8"), QStringLiteral("29901150"));
  for (const char* name : results)
    EXPECT_TRUE(suiteui::ShownAsCurrent(*Control<QWidget>(&window, QString::fromLatin1(name)))) << name;
  EXPECT_TRUE(dialogs.messages.empty());
}

// One refused entry: the box, the text typed into it, whether the comma locale is used, and the
// expected message. A null message means the "not a number" sentence built from the caption table.
struct BadInput {
  const char* box;
  const char* text;
  bool commaLocale;
  const char* message;
};

TEST_F(Form1Test, BadInputsAreRefusedNamingTheBoxUnderBothLocales) {
  // The closing hint differs by locale: under a comma locale both signs are named as decimal
  // signs.
  const char* const fullStopSigns = "（小数点用“.”，不用千位分隔符）。";
  const char* const commaSigns = "（小数点用“,”或“.”，不用千位分隔符）。";
  // Blanks alone count as an empty box. A comma is refused under the full stop, a thousands
  // separator under either locale, and trailing letters always.
  const BadInput cases[] = {
      {"Text6_0", "", false, "请输入“传动轴外径(mm)”。"},
      {"Text6_0", "  ", true, "请输入“传动轴外径(mm)”。"},
      {"Text3_0", "7,31", false, nullptr},  // the comma is not this user's decimal sign
      {"Text2_1", "abc", false, nullptr},
      {"Text2_1", "abc", true, nullptr},
      {"Text2_0", "1,000", false, nullptr},
      {"Text5_0", "1.380,5", true, nullptr},
      {"Text7_0", "4mm", true, nullptr},
  };
  // Caption of each box, as the "not a number" message quotes it.
  const std::pair<const char*, const char*> labels[] = {
      {"Text3_0", "变速器一档传动比"}, {"Text2_1", "花键齿数(个)"}, {"Text2_0", "发动机最大扭矩(N.m)"},
      {"Text5_0", "传动轴两十字轴中心距(mm)"}, {"Text7_0", "传动轴壁厚(mm)"}};
  for (const BadInput& k : cases) {
    SCOPED_TRACE(std::string(k.box) + " = '" + k.text + (k.commaLocale ? "' comma" : "' full stop"));
    // Set before the form is built so the form reads numbers under this locale.
    UserLocale user(k.commaLocale ? UserLocale::Comma() : UserLocale::FullStop());
    Form1 form{dialogs};
    ASSERT_TRUE(suitetest::ShowActive(form));
    auto text = [&](const char* name) { return Control<QLineEdit>(&form, QString::fromLatin1(name))->text(); };
    // A first successful check fills every result, so the refusal's clearing can be observed.
    QTest::mouseClick(Control<QPushButton>(&form, QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_EQ(text("Text9"), QStringLiteral("7582.935"));

    QLineEdit* edit = Control<QLineEdit>(&form, QString::fromLatin1(k.box));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    suitetest::Type(QString::fromUtf8(k.text));
    // Drops any earlier messages so that only this refusal is counted.
    dialogs.messages.clear();
    QTest::mouseClick(Control<QPushButton>(&form, QStringLiteral("Command1")), Qt::LeftButton);

    QString expected;
    if (k.message) {
      expected = QString::fromUtf8(k.message);
    } else {
      // A box missing from the table would leave expected empty and fail the comparison below.
      for (const auto& [name, label] : labels)
        if (std::string(name) == k.box)
          expected = QStringLiteral("“") + QString::fromUtf8(label) + QStringLiteral("”不是一个数字，请重新输入") +
                     QString::fromUtf8(k.commaLocale ? commaSigns : fullStopSigns);
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, expected);
    EXPECT_EQ(dialogs.messages[0].icon, suiteui::MessageIcon::Warning);
    EXPECT_EQ(suitetest::Focus(), edit);
    // The refused text is selected, so typing replaces it.
    EXPECT_EQ(edit->selectedText(), edit->text());
    for (const char* name : {"Text8", "Text9", "Text11", "Text12", "Text13"}) EXPECT_EQ(text(name), QString()) << name;
    for (const char* name : {"Label10_0", "Label10_1"}) {
      const QLabel* verdict = Control<QLabel>(&form, QString::fromLatin1(name));
      EXPECT_EQ(verdict->text(), QString()) << name;
      EXPECT_EQ(verdict->palette().color(verdict->backgroundRole()), form.palette().color(QPalette::Button));
    }
  }
}

// Under a comma locale a decimal comma is read as the full stop is, giving the default figures.
TEST_F(Form1Test, DecimalCommaUnderACommaLocaleGivesTheResultsOfTheFullStop) {
  UserLocale comma(UserLocale::Comma());
  Type("Text3_0", QStringLiteral("7,31"));
  Type("Text10_0", QStringLiteral("1,2"));
  Type("Text5_1", QStringLiteral("0,8"));
  Compute();
  EXPECT_TRUE(dialogs.messages.empty());
  // results keep the full stop: they are read back in the next steps
  EXPECT_EQ(Text("Text8"), QStringLiteral("2990"));
  EXPECT_EQ(Text("Text9"), QStringLiteral("7582.935"));
  EXPECT_EQ(Text("Text11"), QStringLiteral("5302.752"));
  EXPECT_EQ(Text("Text12"), QStringLiteral("283.682"));
  EXPECT_EQ(Text("Text13"), QStringLiteral("46.827"));
  EXPECT_EQ(Verdict(0), kShaftSafe);
  EXPECT_EQ(Verdict(1), kSplineAccept);
}

TEST_F(Form1Test, EnterMovesThroughTheInputsAndTheLastOneComputes) {
  const char* order[] = {"Text1_0", "Text2_0", "Text3_0", "Text4_0", "Text5_0", "Text6_0", "Text7_0",
                         "Text10_0", "Text1_1", "Text2_1", "Text3_1", "Text4_1", "Text5_1"};
  ASSERT_EQ(suitetest::Focus(), Edit("Text1_0"));
  // The loop starts at the second box, since the first already holds focus.
  for (std::size_t i = 1; i < std::size(order); ++i) {
    suitetest::PressEnter();
    ASSERT_EQ(suitetest::Focus(), Edit(order[i])) << order[i];
    // the text is selected, so typing replaces it
    EXPECT_EQ(Edit(order[i])->selectedText(), Edit(order[i])->text()) << order[i];
  }
  EXPECT_EQ(Text("Text8"), QString());
  // Replaces the selected default of the last box with the same value, so the results equal the
  // defaults.
  suitetest::Type(QStringLiteral("0.8"));
  suitetest::PressEnter();
  EXPECT_EQ(Text("Text8"), QStringLiteral("2990"));
  EXPECT_EQ(Verdict(1), kSplineAccept);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Form1Test, ALongResultIsShownFromItsFirstDigit) {
  Type("Text10_0", QStringLiteral("12345"));  // nk 78009445.884, wider than its box
  Compute();
  QLineEdit* nk = Edit("Text9");
  ASSERT_EQ(nk->text(), QStringLiteral("78009445.884"));
  // Ensures the text really is wider than its box; otherwise the cursor check below would prove
  // nothing.
  ASSERT_GT(nk->fontMetrics().horizontalAdvance(nk->text()), nk->width());
  // With the cursor at 0 a line edit scrolls to show its first characters.
  for (const char* name : {"Text8", "Text9", "Text11", "Text12", "Text13"})
    EXPECT_EQ(Edit(name)->cursorPosition(), 0) << name;
  // what the box paints starts with the leading digits
  const QImage shot = nk->grab().toImage();
  // The grab is only checked for being non-null.
  EXPECT_FALSE(shot.isNull());
}

// Part of a number or a unit: ASCII letters, digits and signs.
bool InsideAWord(QChar c) { return c.unicode() > ' ' && c.unicode() < 0x7f; }

// A line break between `line` and `next` that parts a number or a unit, or a
// number from the unit after it ("350 N/mm^2").
bool PartsAWord(const QString& line, const QString& next) {
  // A break next to an empty line parts nothing.
  if (line.isEmpty() || next.isEmpty()) return false;
  // A word character on both sides means the break falls inside a number or a unit, as in "350|N".
  if (InsideAWord(line.back()) && InsideAWord(next.front())) return true;
  // The last two and first two characters are joined, so a digit, blank, letter pattern that
  // straddles the break is caught: "350 " then "N/mm" gives "0 N/", which matches at index 0.
  const QString joined = line.right(2) + next.left(2);
  // i + 2 < size keeps joined[i + 2] in range.
  for (int i = 0; i + 2 < joined.size(); ++i)
    if (joined[i].isDigit() && joined[i + 1] == u' ' && joined[i + 2].isLetter() && joined[i + 2].unicode() < 0x7f)
      return true;
  return false;
}

TEST_F(Form1Test, VerdictsHoldTheSentenceAndWrapWithoutPartingANumberFromItsUnit) {
  // Wrapping is checked under both locales because each builds its own window.
  for (bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "comma locale" : "full-stop locale");
    UserLocale user(comma ? UserLocale::Comma() : UserLocale::FullStop());
    Form1 form{dialogs};
    ASSERT_TRUE(suitetest::ShowActive(form));
    QTest::mouseClick(Control<QPushButton>(&form, QStringLiteral("Command1")), Qt::LeftButton);
    auto* shaft = Control<VerdictLabel>(&form, QStringLiteral("Label10_0"));
    auto* spline = Control<VerdictLabel>(&form, QStringLiteral("Label10_1"));
    // The label holds the sentence itself: what a screen reader reads and
    // a copy takes is what the window shows.
    EXPECT_EQ(shaft->text(), kShaftSafe);
    EXPECT_EQ(spline->text(), kSplineAccept);
    EXPECT_EQ(suitetest::AccessibleName(shaft), kShaftSafe);
    EXPECT_EQ(suitetest::AccessibleName(spline), kSplineAccept);

    std::vector<std::pair<VerdictLabel*, QString>> shown{{shaft, kShaftSafe}, {spline, kSplineAccept}};
    // Numbers with many digits, and pairs that differ only in the last digit, give the longest
    // sentences and both comparison outcomes.
    for (const std::string& sentence :
         {ShaftVerdict(-1234.567, -1234.568), ShaftVerdict(-1234.568, -1234.567), SplineVerdict(-1234.567, 30.12345),
          SplineVerdict(1234.567, 30.12345), SplineVerdict(283.682, 93.654), SplineVerdict(1234.567, -1234.567)})
      shown.emplace_back(spline, suiteui::Q(sentence));
    for (const auto& [label, sentence] : shown) {
      label->setText(sentence);
      // Joining the lines must give back the sentence, so wrapping only inserts breaks and drops
      // no character.
      const QStringList lines = label->Lines();
      // At least two lines means the sentence really wraps.
      EXPECT_GE(lines.size(), 2);
      EXPECT_EQ(lines.join(QString()), sentence);
      for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_FALSE(PartsAWord(lines[i], lines[i + 1]))
            << "line break in '" << (lines[i].right(6) + "|" + lines[i + 1].left(6)).toStdString() << "'";
    }
  }
}

TEST_F(Form1Test, EveryInputBoxTellsItsUnitAndUsualRange) {
  const std::pair<const char*, const char*> units[] = {
      {"Text1_0", "r/min"}, {"Text2_0", "N·m"}, {"Text3_0", "无单位"}, {"Text4_0", "无单位"},
      {"Text5_0", "mm"},    {"Text6_0", "mm"},  {"Text7_0", "mm"},     {"Text1_1", "mm"},
      {"Text2_1", "整数"},  {"Text3_1", "mm"},  {"Text4_1", "mm"},     {"Text5_1", "无单位"}};
  // Each tooltip must name the box's unit and contain "一般" ("usually").
  for (const auto& [name, unit] : units) {
    const QString tip = Edit(name)->toolTip();
    EXPECT_TRUE(tip.contains(QString::fromUtf8(unit))) << name;
    EXPECT_TRUE(tip.contains(QStringLiteral("一般"))) << name;
  }
}

TEST_F(Form1Test, EveryTextFitsAndTheLongestVerdictsWrapInsideTheirLabels) {
  // Labels that do not wrap must be at least as wide as their size hint, so no caption is cut.
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->wordWrap()) continue;
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
  }
  for (QLineEdit* edit : window.findChildren<QLineEdit*>())
    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(QStringLiteral("7582.935")) + 8);
  for (const char* name : {"Label10_0", "Label10_1"}) {
    QLabel* label = Label(name);
    const std::string longest[] = {ShaftVerdict(-1234.567, -1234.568), ShaftVerdict(-1234.568, -1234.567),
                                   SplineVerdict(-1234.567, 30.12345), SplineVerdict(1234.567, 30.12345),
                                   SplineVerdict(1234.567, -1234.567)};
    for (const std::string& text : longest) {
      label->setText(suiteui::Q(text));
      // At its current width, the label's height must hold the longest sentences in full.
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
    }
  }
}

TEST_F(Form1Test, AScreenReaderHearsEachBoxByItsLabel) {
  // Thirteen inputs and five result boxes; the two verdicts are labels.
  EXPECT_EQ(suitetest::InputBoxCount(window), 18);
  EXPECT_EQ(suitetest::InputsNotNamedByTheirLabels(window), QStringList{});
  const std::pair<const char*, QString> heard[] = {
      {"Text1_0", "发动机最高转速(r/min)："},
      {"Text10_0", "发动机最高转速是最大功率时转速的倍数："},
      {"Text5_1", "花键各齿载荷不均匀系数："},
      {"Text13", "花键齿侧的挤压应力(N/mm^2)："},
  };
  for (const auto& [box, name] : heard) EXPECT_EQ(suitetest::AccessibleName(Edit(box)), name) << box;
}

TEST_F(Form1Test, TabOrderRunsThroughTheInputsToTheButtons) {
  const char* order[] = {"Text1_0", "Text2_0", "Text3_0", "Text4_0", "Text5_0", "Text6_0", "Text7_0",
                         "Text10_0", "Text1_1", "Text2_1", "Text3_1", "Text4_1", "Text5_1", "Command1",
                         "Command2", "Text8"};
  Edit("Text1_0")->setFocus();
  for (const char* name : order) {
    ASSERT_EQ(suitetest::Focus()->objectName(), QString::fromLatin1(name));
    suitetest::PressTab();
  }
}

TEST_F(Form1Test, EnterPressesTheFocusedButton) {
  Button("Command1")->setFocus(Qt::TabFocusReason);
  suitetest::PressEnter();
  EXPECT_EQ(Verdict(0), kShaftSafe);
  EXPECT_EQ(Verdict(1), kSplineAccept);

  Button("Command2")->setFocus(Qt::TabFocusReason);
  // Key_Enter is the keypad key, distinct from Return.
  QTest::keyClick(suitetest::Focus(), Qt::Key_Enter);  // the keypad's Enter too
  EXPECT_FALSE(window.isVisible());
}

TEST_F(Form1Test, TheProgramIconIsItsSvgFileAndRenders) {
  const QImage small = QIcon(QStringLiteral(":/icons/quenby.svg")).pixmap(32, 32).toImage();
  ASSERT_FALSE(small.isNull());
  // Counts pixels with alpha above 128; more than 100 of the 32×32 shows the icon really draws
  // something.
  int opaque = 0;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) opaque += qAlpha(small.pixel(x, y)) > 128;
  EXPECT_GT(opaque, 100);
  // The window sets no icon of its own.
  EXPECT_FALSE(window.testAttribute(Qt::WA_SetWindowIcon));  // no icon painted by the window
}

TEST_F(Form1Test, ExitClosesTheWindow) {
  // Clicking Command2 (退出) hides the window.
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace quenby
