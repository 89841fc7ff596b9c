/*
 * Drives the real Form1 window with simulated clicks and keystrokes against scripted dialogs,
 * checking fixed expectations: start-up texts and layout, tab order, Return, exit, icon,
 * accessible names, the worked example typed under two locales, shift-coefficient edits, failing
 * inputs, and what reaches the printer. MirrowForm1 owns a ScriptedDialogs and the window built on
 * it, shows the window active before each test, and offers helpers to type over a box, click a
 * button, snapshot every box and fetch the last print job's lines. Expected screens are constant
 * tables of box texts; LabelsFrom and InLocale derive partial or localized printouts from the full
 * worked ones.
 */
#include "mirrow/form1.h"

#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "suitetest/accessible_names.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"
#include "worked_printout.h"

namespace mirrow {
namespace {

using suitetest::Control;
using suitetest::UserLocale;

using BoxTexts = std::vector<std::pair<const char*, const char*>>;

// The default inputs, as the window shows them after the transverse step
// (worked out independently, 15 significant digits, no zero before the point).
const BoxTexts kWorkedTransverse = {
    {"Text4", " 1.08636022104923"},  {"Text6", " 21.5739805127685"}, {"Text7", " .920504985937516"},
    {"Text12", " .32217674507813"},  {"Text13", " 13.6164594026789"}, {"Text14", " .24448124238167"},
    {"Text15", " .24448124238167"},  {"Text16", "-.24448124238167"},
};

// ... and after "计算".
const BoxTexts kWorkedGeometry = {
    {"Text17", " .225046202580526"}, {"Text18", "-.225046202580526"}, {"Text19", " 10.8636022104923"},
    {"Text20", " 21.7272044209846"}, {"Text21", " 16.2954033157385"}, {"Text23", " 13.3525646952557"},
    {"Text24", " 23.2382419362213"}, {"Text25", " 8.65256469525566"}, {"Text26", " 18.5382419362213"},
    {"Text27", " 1.89978615387927"}, {"Text28", " 1.51311225296678"}, {"Text29", " 10.1025382370553"},
    {"Text30", " 20.2050764741106"}, {"Text31", " 40.8347433199252"}, {"Text32", " 29.6023064046812"},
    {"Text33", " .563579606272565"}, {"Text34", " .860573866020238"}, {"Text35", " 2.78846809783916"},
    {"Text37", " 12.6578839898708"}, {"Text38", " 25.3157679797415"}, {"Text39", " 2"},
    {"Text40", " 3"},                {"Text41", " 4.77271248357444"}, {"Text42", " 7.56765446593836"},
};

// The 24 result boxes; items 10 and 17 have one box each (Text21, Text35), so the names skip
// Text22 and Text36.
const char* const kGeometryBoxes[] = {
    "Text17", "Text18", "Text19", "Text20", "Text21", "Text23", "Text24", "Text25",
    "Text26", "Text27", "Text28", "Text29", "Text30", "Text31", "Text32", "Text33",
    "Text34", "Text35", "Text37", "Text38", "Text39", "Text40", "Text41", "Text42"};

using testing::kWorkedPrintout;

// Mn = 2, the other inputs as in the worked example.
const QStringList kModule2Printout = {
    QStringLiteral("1.端面模数Mt: 2.173"),
    QStringLiteral("2.端面分度圆压力角 Alphat: 21.574"),
    QStringLiteral("3.端面齿顶高系数 Hat: 0.921"),
    QStringLiteral("4.端面顶隙系数 Ct: 0.322"),
    QStringLiteral("5.端面最少齿数 Ztmin: 13.616"),
    QStringLiteral("6.端面最小变位系数 Xtmin: 0.244"),
    QStringLiteral("7.取变位系数 Xn1,Xn2: 0.244 , -0.244"),
    QStringLiteral("8.法向变位系数 Xt1,Xt2: 0.225 , -0.225"),
    QStringLiteral("9.分度圆直径 D1,D2: 21.727 , 43.454"),
    QStringLiteral("10.标准中心距 A0: 32.591"),
    QStringLiteral("11.齿顶圆直径 Da1,Da2: 26.705 , 46.476"),
    QStringLiteral("12.齿根圆直径 Df1,Df2: 17.305 , 37.076"),
    QStringLiteral("13.齿厚 St1,St2: 3.800 , 3.026"),
    QStringLiteral("14.基圆直径 Do1,Do2: 20.205 , 40.410"),
    QStringLiteral("15.齿顶圆压力角 Alphate1,Alphate2: 40.835 , 29.602"),
    QStringLiteral("16.齿顶厚 Ste1,Ste2: 1.127 , 1.721"),
    QStringLiteral("17.啮全系数 Epshilon: 2.042"),
    QStringLiteral("18.假想齿数 Z1p,Z2p: 12.658 , 25.316"),
    QStringLiteral("19.跨齿数 K1,K2: 2.000 , 3.000"),
    QStringLiteral("20.公法线长度Wkn1,Wkn2: 9.545 , 15.135"),
};

// The first `computed` lines of `full`, the rest as their labels alone.
QStringList LabelsFrom(const QStringList& full, int computed) {
  QStringList lines = full;
  // left(indexOf(': ') + 2) keeps a label through its ': ', e.g. '10.标准中心距 A0: 16.295' becomes
  // '10.标准中心距 A0: '; lines from index computed on are cut, so 7 keeps items 1 to 7 whole.
  for (int i = computed; i < lines.size(); ++i) lines[i] = lines[i].left(lines[i].indexOf(QStringLiteral(": ")) + 2);
  return lines;
}

// The printout as the user's decimal separator writes it.
QStringList InLocale(QStringList lines, const QLocale& locale) {
  const QString decimal = locale.decimalPoint();
  for (QString& line : lines) {
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    // Only the part from ': ' on is rewritten, so the item number's point in a label such as
    // '7.取变位系数' survives, while '0.244 , -0.244' becomes '0,244 , -0,244' under a comma locale.
    line = line.left(colon) + line.mid(colon).replace(QLatin1Char('.'), decimal);
  }
  return lines;
}

class MirrowForm1 : public ::testing::Test {
 protected:
  // Keyboard events go to the focused widget, so every test needs the window shown and active
  // first.
  void SetUp() override { ASSERT_TRUE(suitetest::ShowActive(window)); }

  QLineEdit* Box(const char* name) { return Control<QLineEdit>(&window, QString::fromLatin1(name)); }
  QString Text(const char* name) { return Box(name)->text(); }
  QPushButton* Button(const char* name) { return Control<QPushButton>(&window, QString::fromLatin1(name)); }

  // Clicks into the box, selects what it holds and types over it.
  void TypeInto(const char* name, const QString& text) {
    QLineEdit* box = Box(name);
    QTest::mouseClick(box, Qt::LeftButton);
    // The click must have given the box focus, or the keystrokes below would land elsewhere.
    ASSERT_EQ(QApplication::focusWidget(), box) << name;
    // Ctrl+A selects all, so the first typed character replaces the old text; an empty target is
    // reached with one Delete. Each keystroke is a separate edit the window recomputes on, which
    // is why typing 'abc' into Alpha yields three messages in the failure cases.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
      QTest::keyClick(box, Qt::Key_Delete);
    else
      suitetest::Type(text);
  }
  void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

  void ExpectTexts(const BoxTexts& expected) {
    // Compared exactly, including the leading space the window gives positive numbers and the
    // missing zero before the point.
    for (const auto& [name, text] : expected) EXPECT_EQ(Text(name), QString::fromUtf8(text)) << name;
  }
  void ExpectGeometryEmpty() {
    for (const char* name : kGeometryBoxes) EXPECT_EQ(Text(name), QString()) << name;
  }
  // Every box of the window with its text.
  std::vector<std::pair<QString, QString>> Snapshot() {
    std::vector<std::pair<QString, QString>> all;
    // Pairs of object name and text, compared whole before and after a failing 计算 to show that it
    // wrote no box.
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) all.emplace_back(box->objectName(), box->text());
    return all;
  }
  QStringList Printed() {
    Click("Command3");
    // ADD_FAILURE does not stop the test; the empty list returned then fails whatever comparison
    // follows.
    if (dialogs.printed.empty()) {
      ADD_FAILURE() << "nothing reached the printer";
      return {};
    }
    return dialogs.printed.back().lines;
  }

  // Declared before window, so it is constructed before Form1's constructor receives it and
  // destroyed after the window.
  suitetest::ScriptedDialogs dialogs;
  Form1 window{dialogs};
};

// ------------------------------------------------------------------ start --

TEST_F(MirrowForm1, StartsWithItemsOneToSevenFilledAndTheResultsEmpty) {
  EXPECT_EQ(window.objectName(), QStringLiteral("Form1"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("高变位Mirrow"));
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window.minimumSize(), window.maximumSize());  // not resizable
  EXPECT_GE(window.width(), suiteui::Twips(9030 - 90));
  EXPECT_GE(window.height(), suiteui::Twips(6840 - 420));

  const BoxTexts inputs = {{"Text1", "1"},  {"Text2", "20"},  {"Text5", "23"},   {"Text8", "10"},
                           {"Text9", "20"}, {"Text10", "1"},  {"Text11", "0.35"}, {"Text3", "12"}};
  ExpectTexts(inputs);
  // Items 1 to 7 are filled without any click, because the window runs the transverse step on its
  // default inputs when it loads; the defaults raise no message.
  ExpectTexts(kWorkedTransverse);
  ExpectGeometryEmpty();
  EXPECT_TRUE(dialogs.messages.empty());

  const BoxTexts labels = {
      {"labelText1", "Mn"},          {"labelText2", "Alpha"},         {"labelText5", "Beta"},
      {"labelText8", "Z1"},          {"labelText9", "Z2"},            {"labelText10", "Han*"},
      {"labelText11", "Cn*"},        {"labelText3", "B"},             {"labelText4", "1.端面模数"},
      {"labelText6", "2.端面分度圆压力角"}, {"labelText7", "3.端面齿顶高系数"}, {"labelText12", "4.端面顶隙系数"},
      {"labelText13", "5.端面最小齿数"}, {"labelText14", "6.端面最小变位系数"}, {"labelText15", "7.取变位系数"},
      {"labelText17", "8.法向变位系数"}, {"labelText19", "9.分度圆直径"},  {"labelText21", "10.标准中心距"},
      {"labelText23", "11.齿顶圆直径"}, {"labelText25", "12.齿根圆直径"}, {"labelText27", "13.齿厚"},
      {"labelText29", "14.基圆直径"},  {"labelText31", "15.齿顶圆压力角"}, {"labelText33", "16.齿顶厚"},
      {"labelText35", "17.啮合系数"},  {"labelText37", "18.假想齿数"},  {"labelText39", "19.跨齿数"},
      {"labelText41", "20.公法线长度"},
  };
  for (const auto& [name, text] : labels)
    EXPECT_EQ(Control<QLabel>(&window, QString::fromLatin1(name))->text(), QString::fromUtf8(text)) << name;
  EXPECT_EQ(Control<QGroupBox>(&window, QStringLiteral("Frame1"))->title(), QStringLiteral("初始参数"));
  EXPECT_EQ(Control<QGroupBox>(&window, QStringLiteral("Frame2"))->title(), QStringLiteral("取变位系数"));
  EXPECT_EQ(Control<QGroupBox>(&window, QStringLiteral("Frame3"))->title(), QStringLiteral("计算结果"));
  EXPECT_EQ(Button("Command1")->text(), QStringLiteral("计算"));
  EXPECT_EQ(Button("Command3")->text(), QStringLiteral("打印"));
  EXPECT_EQ(Button("Command2")->text(), QStringLiteral("退出"));
  // Every box is an ordinary editable one.
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
    EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_FALSE(box->isReadOnly()) << box->objectName().toStdString();
  }
  // The three buttons stand in a row under the results, left to right.
  EXPECT_LT(Button("Command1")->mapTo(&window, QPoint()).x(), Button("Command3")->mapTo(&window, QPoint()).x());
  EXPECT_LT(Button("Command3")->mapTo(&window, QPoint()).x(), Button("Command2")->mapTo(&window, QPoint()).x());
  EXPECT_GT(Button("Command1")->mapTo(&window, QPoint()).y(),
            Box("Text41")->mapTo(&window, QPoint()).y());
}

TEST_F(MirrowForm1, TabVisitsTheControlsInTheDesignedOrderAndWrapsAround) {
  // Ends on Text1 again to show that Tab wraps; Beta (Text5) sits after 退出, not with the other
  // inputs.
  const char* const order[] = {
      "Text1",  "Text2",  "Text8",  "Text9",  "Text10", "Text11",   "Text3",  "Command1", "Command2",
      "Text5",  "Text17", "Text18", "Text19", "Text20", "Text21",   "Text23", "Text24",   "Text25",
      "Text26", "Text27", "Text28", "Text29", "Text30", "Text31",   "Text32", "Text33",   "Text34",
      "Text35", "Text37", "Text38", "Text39", "Text40", "Text41",   "Text42", "Command3", "Text16",
      "Text15", "Text14", "Text13", "Text12", "Text7",  "Text6",    "Text4",  "Text1"};
  EXPECT_EQ(suitetest::Focus()->objectName(), QStringLiteral("Text1"));
  // Starts at 1 because focus begins on Text1, as checked above.
  for (std::size_t i = 1; i < std::size(order); ++i) {
    suitetest::PressTab();
    EXPECT_EQ(suitetest::Focus()->objectName(), QString::fromLatin1(order[i])) << "step " << i;
  }
  EXPECT_TRUE(dialogs.messages.empty());  // visiting boxes computes nothing
}

TEST_F(MirrowForm1, EnterPressesTheFocusedButton) {
  QTest::mouseClick(Box("Text3"), Qt::LeftButton);
  suitetest::PressEnter();  // no navigation from a box
  EXPECT_EQ(suitetest::Focus()->objectName(), QStringLiteral("Text3"));
  suitetest::PressTab();
  // Tab from Text3 goes to 计算 in the designed order, and Return there computes the geometry of the
  // default inputs.
  ASSERT_EQ(suitetest::Focus()->objectName(), QStringLiteral("Command1"));
  suitetest::PressEnter();
  ExpectTexts(kWorkedGeometry);
}

TEST_F(MirrowForm1, ExitClosesTheWindow) {
  Click("Command2");
  // Closing shows as the window no longer being visible.
  EXPECT_FALSE(window.isVisible());
}

TEST_F(MirrowForm1, ProgramIconIsAPictureInTheResources) {
  const QIcon icon(QStringLiteral(":/icons/mirrow.svg"));
  ASSERT_FALSE(icon.isNull());
  // Rendered at 32 by 32 pixels and converted to ARGB32 so that qAlpha reads each pixel's opacity.
  QImage image = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(image.size(), QSize(32, 32));
  // Pixels with alpha above 128 count as opaque; the bounds below need more than 256 of the 1024
  // pixels opaque, and fewer than all of them.
  int opaque = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 128;
  EXPECT_GT(opaque, 32 * 32 / 4);  // a drawing, not an empty canvas
  EXPECT_LT(opaque, 32 * 32);      // with a transparent surround
}

TEST_F(MirrowForm1, AScreenReaderHearsEachBoxByItsLabelAndARowOfTwoByItsGear) {
  // A row of two boxes has one label; each box is heard with its gear.
  const std::pair<const char*, const char*> pairs[][2] = {
      {{"Text15", "7.取变位系数 齿轮1"}, {"Text16", "7.取变位系数 齿轮2"}},
      {{"Text17", "8.法向变位系数 齿轮1"}, {"Text18", "8.法向变位系数 齿轮2"}},
      {{"Text19", "9.分度圆直径 齿轮1"}, {"Text20", "9.分度圆直径 齿轮2"}},
      {{"Text23", "11.齿顶圆直径 齿轮1"}, {"Text24", "11.齿顶圆直径 齿轮2"}},
      {{"Text25", "12.齿根圆直径 齿轮1"}, {"Text26", "12.齿根圆直径 齿轮2"}},
      {{"Text27", "13.齿厚 齿轮1"}, {"Text28", "13.齿厚 齿轮2"}},
      {{"Text29", "14.基圆直径 齿轮1"}, {"Text30", "14.基圆直径 齿轮2"}},
      {{"Text31", "15.齿顶圆压力角 齿轮1"}, {"Text32", "15.齿顶圆压力角 齿轮2"}},
      {{"Text33", "16.齿顶厚 齿轮1"}, {"Text34", "16.齿顶厚 齿轮2"}},
      {{"Text37", "18.假想齿数 齿轮1"}, {"Text38", "18.假想齿数 齿轮2"}},
      {{"Text39", "19.跨齿数 齿轮1"}, {"Text40", "19.跨齿数 齿轮2"}},
      {{"Text41", "20.公法线长度 齿轮1"}, {"Text42", "20.公法线长度 齿轮2"}},
  };
  // Maps each box of a two-box row to its label plus 齿轮1 or 齿轮2, the name expected in place of the
  // bare label.
  std::map<QString, QString> gearNames;
  for (const auto& pair : pairs)
    for (const auto& [box, name] : pair) gearNames[QString::fromLatin1(box)] = QString::fromUtf8(name);

  // Eight inputs, eight boxes of items 1 to 7, twenty-four of items 8 to 20.
  EXPECT_EQ(suitetest::InputBoxCount(window), 40);
  // An empty list is expected: no input box is named otherwise than by its label or, for the boxes
  // in gearNames, by its gear name.
  EXPECT_EQ(suitetest::InputsNotNamedByTheirLabels(window, gearNames), QStringList{});
  const std::pair<const char*, QString> single[] = {
      {"Text1", "Mn"}, {"Text10", "Han*"}, {"Text3", "B"}, {"Text14", "6.端面最小变位系数"},
      {"Text21", "10.标准中心距"}, {"Text35", "17.啮合系数"}};
  // Boxes of one-box rows are heard by the label text alone, with no gear suffix.
  for (const auto& [box, name] : single) EXPECT_EQ(suitetest::AccessibleName(Box(box)), name) << box;
}

// ------------------------------------------ the worked example, typed in --

class MirrowWorkedExample : public MirrowForm1, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter picks the locale: true gives a comma decimal separator, false a full stop.
  QLocale Locale() const { return GetParam() ? UserLocale::Comma() : UserLocale::FullStop(); }
};

TEST_P(MirrowWorkedExample, TypedAsAUserWouldGivesEveryBoxAndThePrintout) {
  // The locale holds for the whole test, since the printout's decimal separator depends on it.
  UserLocale guard(Locale());

  // Another pair first, computed, so every box the example fills really
  // changes under the keyboard.
  const std::pair<const char*, const char*> other[] = {
      {"Text1", "3"}, {"Text2", "25"}, {"Text5", "10"}, {"Text8", "30"},
      {"Text9", "40"}, {"Text10", "1"}, {"Text11", "0.25"}, {"Text3", "20"}};
  for (const auto& [name, text] : other) TypeInto(name, QString::fromLatin1(text));
  EXPECT_EQ(Text("Text4"), QStringLiteral(" 3.04627975647101"));
  // A negative shift proposal shows '-' in place of the leading space.
  EXPECT_EQ(Text("Text15"), QStringLiteral("-1.76232187866776"));
  Click("Command1");
  EXPECT_EQ(Text("Text19"), QStringLiteral(" 91.3883926941302"));

  // The worked example, in the keyboard order of the inputs (Beta last).
  const std::pair<const char*, const char*> example[] = {
      {"Text1", "1"}, {"Text2", "20"}, {"Text8", "10"}, {"Text9", "20"},
      {"Text10", "1"}, {"Text11", "0.35"}, {"Text3", "12"}, {"Text5", "23"}};
  // Each keystroke recomputes items 1 to 7 from a mix of the two pairs; none of these intermediate
  // inputs fails, as the empty message list below shows.
  for (const auto& [name, text] : example) TypeInto(name, QString::fromLatin1(text));
  EXPECT_TRUE(dialogs.messages.empty());
  ExpectTexts(kWorkedTransverse);
  ExpectGeometryEmpty();  // the other pair's results went with its inputs

  Click("Command1");
  EXPECT_TRUE(dialogs.messages.empty());
  ExpectTexts(kWorkedTransverse);
  // 计算 leaves items 1 to 7 as they were and adds items 8 to 20.
  ExpectTexts(kWorkedGeometry);

  // The twenty lines handed to the printer, byte for byte, in the Song face.
  const QStringList printed = Printed();
  // The worked printout lines, with '.' replaced by the locale's separator after each ': '.
  EXPECT_EQ(printed, InLocale(kWorkedPrintout, Locale()));
  ASSERT_EQ(dialogs.printed.size(), 1u);
  const QStringList families = dialogs.printed[0].font.families();
  const QStringList song = suiteui::SongFont(12).families();
  ASSERT_FALSE(song.isEmpty());
  // Every family of the Song font must appear in the job's font, at 12 points.
  for (const QString& family : song) EXPECT_TRUE(families.contains(family)) << family.toStdString();
  EXPECT_EQ(dialogs.printed[0].font.pointSizeF(), 12.0);
  EXPECT_TRUE(dialogs.messages.empty());
}

// Names the two instances FullStop and Comma after the parameter.
INSTANTIATE_TEST_SUITE_P(Locales, MirrowWorkedExample, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Comma" : "FullStop"; });

TEST_F(MirrowForm1, PrintoutOfTheWorkedExampleUnderACommaLocaleUsesTheComma) {
  UserLocale guard(UserLocale::Comma());
  Click("Command1");
  const QStringList printed = Printed();
  ASSERT_EQ(printed.size(), 20);
  EXPECT_EQ(printed[6], QStringLiteral("7.取变位系数 Xn1,Xn2: 0,244 , -0,244"));
  EXPECT_EQ(printed[18], QStringLiteral("19.跨齿数 K1,K2: 2,000 , 3,000"));
}

// ------------------------------------------------ shift coefficients, item 7 --

TEST_F(MirrowForm1, EditedShiftCoefficientsWaitForComputeAndGoOnTheNextInputChange) {
  TypeInto("Text15", QStringLiteral("0.5"));
  // Nothing else on the screen moves.
  BoxTexts expected = kWorkedTransverse;
  // Index 6 of kWorkedTransverse is Text15; only that entry changes.
  expected[6] = {"Text15", "0.5"};
  ExpectTexts(expected);
  ExpectGeometryEmpty();

  Click("Command1");
  EXPECT_EQ(Text("Text17"), QStringLiteral(" .460252492968758"));  // 0.5 cos(23 degrees)
  // Gear 2 keeps the proposal -Xtmin, and the pitch diameter D1 does not move with the shift.
  EXPECT_EQ(Text("Text18"), QStringLiteral("-.225046202580526"));
  EXPECT_EQ(Text("Text19"), QStringLiteral(" 10.8636022104923"));

  // The next input change proposes Xtmin and -Xtmin again and drops the
  // geometry computed with 0.5.
  TypeInto("Text3", QStringLiteral("15"));
  // The keystrokes '1' and '15' are both valid inputs, so no message appears, and B does not
  // change items 1 to 6.
  ExpectTexts(kWorkedTransverse);
  ExpectGeometryEmpty();
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MirrowForm1, ShiftCoefficientEditedAfterComputeEmptiesTheResults) {
  UserLocale guard(UserLocale::FullStop());
  Click("Command1");
  ExpectTexts(kWorkedGeometry);
  // Only Text16 changes, yet the computed geometry is emptied because it no longer matches the
  // shown coefficients.
  TypeInto("Text16", QStringLiteral("-0.1"));
  ExpectGeometryEmpty();
  QStringList expected = LabelsFrom(kWorkedPrintout, 7);
  // Item 7 prints the edited coefficient with three decimals, -0.1 becoming -0.100; items 8 to 20
  // print as labels because the geometry was dropped.
  expected[6] = QStringLiteral("7.取变位系数 Xn1,Xn2: 0.244 , -0.100");
  EXPECT_EQ(Printed(), expected);
}

TEST_F(MirrowForm1, ShiftCoefficientBeyondTheNumberRangeIsRefused) {
  // 1e999 exceeds the range of a double, so the coefficient cannot be read.
  TypeInto("Text15", QStringLiteral("1e999"));
  ASSERT_EQ(dialogs.messages.size(), 1u);  // at the keystroke that made it unreadable
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("输入数据有误！"));

  // "计算" does not work from the coefficient the box no longer shows.
  Click("Command1");
  // 计算 adds a second message and produces no results.
  EXPECT_EQ(dialogs.messages.size(), 2u);
  ExpectGeometryEmpty();

  TypeInto("Text15", QStringLiteral("0.5"));
  Click("Command1");
  // Once the box is readable again, 计算 adds no message and uses 0.5 for gear 1.
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(Text("Text17"), QStringLiteral(" .460252492968758"));
}

// ------------------------------------------------------------- failures --

struct FailureCase {
  const char* name;
  const char* box;
  const char* text;
  bool atCompute;     // the geometry step fails, not the transverse one
  int keystrokeMessages;  // each keystroke that leaves a failing text shows it
};

// Each instance types one failing text into one box after a successful 计算.
class MirrowFailure : public MirrowForm1, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MirrowFailure, ShowsTheMessageOnceAndChangesNoShownText) {
  const FailureCase& c = GetParam();
  // A successful 计算 comes first, so the results exist and their removal can be seen.
  Click("Command1");
  ASSERT_TRUE(dialogs.messages.empty());

  TypeInto(c.box, QString::fromLatin1(c.text));
  if (!c.atCompute) {
    // The step runs at every keystroke; the previous items 1 to 7 stay.
    ASSERT_EQ(dialogs.messages.size(), static_cast<std::size_t>(c.keystrokeMessages));
    ExpectTexts(kWorkedTransverse);
  } else {
    // A text that fails only at 计算 raises nothing while it is typed.
    EXPECT_TRUE(dialogs.messages.empty());
  }
  ExpectGeometryEmpty();  // the inputs changed: the old results went
  const auto before = Snapshot();
  // The message count so far, so that 计算 can be shown to add exactly one.
  const std::size_t shown = dialogs.messages.size();

  Click("Command1");
  ASSERT_EQ(dialogs.messages.size(), shown + 1);
  const suiteui::MessageRequest& message = dialogs.messages.back();
  EXPECT_EQ(message.title, QStringLiteral("Mirrow"));
  EXPECT_EQ(message.text, QStringLiteral("输入数据有误！"));
  EXPECT_EQ(message.icon, suiteui::MessageIcon::None);
  EXPECT_EQ(message.buttons, suiteui::MessageButtons::Ok);
  // The failing 计算 changed no box text.
  EXPECT_EQ(Snapshot(), before);

  // Nothing half-computed reaches paper: items 8 to 20 print as labels.
  const QStringList printed = Printed();
  ASSERT_EQ(printed.size(), 20);
  // Items 8 to 20 are indexes 7 to 19; each must end right after its ': '.
  for (int i = 7; i < 20; ++i) EXPECT_TRUE(printed[i].endsWith(QStringLiteral(": "))) << printed[i].toStdString();
}

// Letters and a cleared Alpha fail at each keystroke that leaves them; Mn or Z2 at zero and a
// shift of -3 pass the transverse step and fail only at 计算.
INSTANTIATE_TEST_SUITE_P(
    Cases, MirrowFailure,
    ::testing::Values(FailureCase{"AlphaCleared", "Text2", "", false, 1},
                      FailureCase{"AlphaLetters", "Text2", "abc", false, 3},
                      FailureCase{"AlphaZero", "Text2", "0", false, 1},
                      FailureCase{"HanZero", "Text10", "0", false, 1},
                      FailureCase{"HanLetters", "Text10", "x", false, 1},
                      FailureCase{"ModuleZero", "Text1", "0", true, 0},
                      FailureCase{"ToothNumberZero", "Text9", "0", true, 0},
                      FailureCase{"TipInsideBase", "Text15", "-3", true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MirrowForm1, ComputeAfterAFailedTransverseStepDoesNotUseThePartlyStoredInputs) {
  // Mn is read and stored before Alpha fails; "计算" must not compute a
  // pair of module 5 with the old transverse values.
  TypeInto("Text1", QStringLiteral("5"));
  TypeInto("Text2", QString());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // Text4 still shows the Mt of module 5 from the last step that passed, before Alpha was cleared.
  EXPECT_EQ(Text("Text4"), QStringLiteral(" 5.43180110524616"));
  Click("Command1");
  EXPECT_EQ(dialogs.messages.size(), 2u);
  ExpectGeometryEmpty();

  // Mended inputs work again.
  TypeInto("Text2", QStringLiteral("20"));
  TypeInto("Text1", QStringLiteral("1"));
  // Mn is still 5 when Alpha returns and is 1 after that; both steps pass, so no new message
  // appears.
  EXPECT_EQ(dialogs.messages.size(), 2u);
  Click("Command1");
  ExpectTexts(kWorkedGeometry);
}

// ---------------------------------- printing: what reaches the printer --

const char* const kItemsOneToSix[] = {"Text4", "Text6", "Text7", "Text12", "Text13", "Text14"};

// Found by the state-machine test (shrunk): Alpha cleared, then 打印.  The
// failed step had stored Alpha = 0, Mt, Alphat, Hat and Ct anew and kept
// Ztmin, Xtmin, Xn1 and Xn2 of the pair before; the printout mixed the two
// ("Alphat: 0.000" beside the old Ztmin) while the screen showed neither.
TEST_F(MirrowForm1, AfterAFailedTransverseStepNothingOfEitherStateIsPrintedAndItemsOneToSixAreStruckThrough) {
  UserLocale guard(UserLocale::FullStop());
  TypeInto("Text2", QString());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  ExpectTexts(kWorkedTransverse);  // kept, as the failure leaves every box
  // ShownAsCurrent is false: items 1 to 6 keep their texts but are drawn struck through while the
  // inputs fail.
  for (const char* name : kItemsOneToSix) EXPECT_FALSE(suiteui::ShownAsCurrent(*Box(name))) << name;
  // LabelsFrom with 0 makes all twenty lines bare labels, and printing raises no message.
  EXPECT_EQ(Printed(), LabelsFrom(kWorkedPrintout, 0));
  EXPECT_EQ(dialogs.messages.size(), 1u);

  // Alpha typed again: items 1 to 7 belong to the inputs again.
  TypeInto("Text2", QStringLiteral("20"));
  for (const char* name : kItemsOneToSix) EXPECT_TRUE(suiteui::ShownAsCurrent(*Box(name))) << name;
  // Items 1 to 7 print again; items 8 to 20 stay labels until 计算.
  EXPECT_EQ(Printed(), LabelsFrom(kWorkedPrintout, 7));
}

TEST_F(MirrowForm1, AnUnreadableShiftCoefficientIsLeftOutOfThePrintout) {
  UserLocale guard(UserLocale::FullStop());
  TypeInto("Text15", QStringLiteral("1e999"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  QStringList expected = LabelsFrom(kWorkedPrintout, 7);
  // Two spaces follow the colon: the label's ': ', then the empty Xn1, then ' , '.
  expected[6] = QStringLiteral("7.取变位系数 Xn1,Xn2:  , -0.244");
  EXPECT_EQ(Printed(), expected);
}

TEST_F(MirrowForm1, PrintingBeforeAnyComputationPrintsItemsEightToTwentyAsLabels) {
  UserLocale guard(UserLocale::FullStop());
  // Items 1 to 7 come from the transverse step run at load; nothing has computed items 8 to 20
  // yet.
  EXPECT_EQ(Printed(), LabelsFrom(kWorkedPrintout, 7));
}

TEST_F(MirrowForm1, InputChangedAfterComputePrintsNoOldResults) {
  UserLocale guard(UserLocale::FullStop());
  Click("Command1");
  EXPECT_EQ(Printed(), kWorkedPrintout);

  TypeInto("Text1", QStringLiteral("2"));
  ExpectGeometryEmpty();
  // Twice the default Mt of 1.08636022104923, since Mn went from 1 to 2.
  EXPECT_EQ(Text("Text4"), QStringLiteral(" 2.17272044209846"));
  // Before 计算, only items 1 to 7 of module 2 print, with Mt printed as 2.173.
  EXPECT_EQ(Printed(), LabelsFrom(kModule2Printout, 7));

  Click("Command1");
  EXPECT_EQ(Printed(), kModule2Printout);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MirrowForm1, PrinterFailureIsReportedInABox) {
  // The job is scripted to fail with a reason, and the message box must carry that reason.
  dialogs.printResult = {suiteui::PrintOutcome::Failed, QStringLiteral("纸张用完")};
  Click("Command3");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Mirrow"));
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("纸张用完")));
}

TEST_F(MirrowForm1, WithoutAPrinterThePrintoutCanBeSavedAsPdf) {
  UserLocale guard(UserLocale::FullStop());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("gears.pdf"));
  // No printer: the question is answered Yes, and the save dialog is given a path in a temporary
  // folder that is removed when the test ends.
  dialogs.printResult = {suiteui::PrintOutcome::NoPrinter, {}};
  dialogs.messageAnswers = {suiteui::MessageAnswer::Yes};
  dialogs.saveAnswers = {path};
  Click("Command1");
  Click("Command3");
  // Only the Yes/No question is shown, with no error message.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Mirrow"));
  EXPECT_EQ(dialogs.messages[0].buttons, suiteui::MessageButtons::YesNo);
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // A PDF file starts with the bytes '%PDF-'.
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

}  // namespace
}  // namespace mirrow
