#include "corvane/form_lian.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "suitetest/accessible_names.h"
#include "suitetest/pdf_printer.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"

namespace corvane {
namespace {

using suitetest::Control;
using suitetest::UserLocale;

const QColor kGrey(212, 208, 200);
const QColor kWhite(255, 255, 255);

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

class FormLianTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 结束 closes the window; the test program goes on.
    QApplication::setQuitOnLastWindowClosed(false);
    window = std::make_unique<FormLian>(dialogs);
    ASSERT_TRUE(suitetest::ShowActive(*window));
  }

  QLineEdit* Box(const char* name) const { return Control<QLineEdit>(window.get(), name); }
  QLabel* Lbl(const char* name) const { return Control<QLabel>(window.get(), name); }
  QPushButton* Button(const char* name) const { return Control<QPushButton>(window.get(), name); }
  QRadioButton* Option(const char* name) const { return Control<QRadioButton>(window.get(), name); }
  QGroupBox* StepNine() const { return Control<QGroupBox>(window.get(), "fraStep9"); }
  QComboBox* Pictures() const { return Control<QComboBox>(window.get(), "Cmb"); }
  QWidget* Picture(int number) const {
    return Control<QWidget>(window.get(), QStringLiteral("Pic%1").arg(number));
  }

  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // Clicks into a box and types, as the user does.
  static void TypeInto(QLineEdit* box, const QString& text) {
    Click(box);
    suitetest::Type(text);
  }
  static void Tab() { suitetest::PressTab(); }
  static QColor Background(const QLineEdit* box) { return box->palette().color(QPalette::Base); }
  // Clicks into a box and selects its whole text with the keyboard.
  static void SelectAllIn(QLineEdit* box) {
    Click(box);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
  }
  // Types over the whole text of a box.
  static void Retype(QLineEdit* box, const QString& text) {
    SelectAllIn(box);
    suitetest::Type(text);
  }
  // The text of a box or label.
  QString Shown(const char* name) const {
    if (auto* box = window->findChild<QLineEdit*>(name)) return box->text();
    return Lbl(name)->text();
  }
  void FillThroughStepSeven(const char* estimate);
  void FillEverything();

  void ChoosePicture(int entry) {
    QComboBox* list = Pictures();
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QRect item = view->visualRect(view->model()->index(entry, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  }

  suitetest::ScriptedDialogs dialogs;
  std::unique_ptr<FormLian> window;
};

TEST_F(FormLianTest, OpensAsAnEmptySheet) {
  EXPECT_EQ(window->windowTitle(), "滚子Corvane设计");
  EXPECT_EQ(suitetest::Focus(), Box("Textp"));
  for (const char* name : {"Textp", "Textn1", "Textn2", "Textzp", "Texti", "Textv", "Textz1",
                           "Textz2", "Texta", "Textlp", "Textka", "Textkz", "Textkm", "Textpc",
                           "Textjieju", "Textshia", "Textf1", "Textfq", "TextQ", "Textqq",
                           "Textjiao", "Textkf", "Texts"}) {
    EXPECT_TRUE(Box(name)->text().isEmpty()) << name;
  }
  for (const char* name : {"Textz2", "Textlp", "Textpc", "Textshia", "Textf1", "Textfq", "Textkf",
                           "Textz1", "Textka"}) {
    EXPECT_TRUE(Box(name)->isReadOnly()) << name;
    EXPECT_EQ(Background(Box(name)), kGrey) << name;
  }
  for (const char* name : {"Textp", "Textn1", "Textv", "Texta", "Textjieju", "Textjiao"}) {
    EXPECT_FALSE(Box(name)->isReadOnly()) << name;
    EXPECT_EQ(Background(Box(name)), kWhite) << name;
  }
  EXPECT_EQ(Lbl("Label5")->text(), "(建议v=3～8m/s)");
  EXPECT_EQ(Lbl("Label6")->text(), "(z1≥19～21)");
  for (const char* name : {"Label14", "Label22", "Label35", "Label42"}) {
    EXPECT_TRUE(Lbl(name)->text().isEmpty()) << name;
  }
  EXPECT_EQ(Lbl("Label41")->text(), "清除图表");
  for (const char* name : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"}) {
    EXPECT_FALSE(Option(name)->isChecked()) << name;
  }
  EXPECT_EQ(Option("Option2")->text(), "中等冲击");
  EXPECT_EQ(Option("Option7")->text(), "Ⅳ");
  EXPECT_FALSE(StepNine()->isEnabled());
  EXPECT_EQ(Button("Command1")->text(), "计算功率Pc");
  EXPECT_EQ(Button("Command2")->text(), "验算V");
  EXPECT_EQ(Button("Command6")->text(), "保存主要参数");
  EXPECT_EQ(Button("Command5")->text(), "结束");

  QStringList entries;
  for (int k = 0; k < Pictures()->count(); ++k) entries << Pictures()->itemText(k);
  EXPECT_EQ(entries, QStringList({"显示表一", "显示表二", "显示表三", "显示表四", "显示表五"}));
  EXPECT_EQ(Pictures()->currentIndex(), -1);
  EXPECT_EQ(Pictures()->placeholderText(), "选择图片");

  // Static texts whose blanks matter.
  QStringList labels;
  for (const QLabel* label : window->findChildren<QLabel*>()) labels << label->text();
  for (const char* text : {"根据链号从表四中        ", " 查得q值为", "查得Q值为", "(30～50)p",
                           "s≥(4-8)", "根据Pc值和n1值从表三中选择链号并根据链号从表四中查得链节距p",
                           "根据链节距p和链速v从表五中选择合适的润滑方式", "功率P(kw)",
                           "主动轮转速n1(r/min)", "从动轮转速n2(r/min)", "初选链排数"}) {
    EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
  }
  for (const char* text : {"一 请输入已知参数", "二 选择链轮齿数", "三 初定中心距和计算链节数",
                           "四 计算功率", "五 确定链节距和实际中心距", "六 验算链速",
                           "七 工作拉力和轴上载荷", "八 选择润滑方式", "九 静强度校核"}) {
    bool found = false;
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) found |= frame->title() == text;
    EXPECT_TRUE(found) << text;
  }
}

// The report of the worked pass: each step's caption, its rows as label,
// value and unit, the load kind, the lubrication, the check and the verdict.
void ExpectWorkedReport(const QString& path, bool comma) {
  QStringList lines;
  for (const QString& line : suitetest::PdfTextLines(path)) lines << line.simplified();
  ASSERT_FALSE(lines.isEmpty()) << "no PDF at " << path.toStdString();
  const QString all = lines.join(u'\n');
  // pdftotext joins ideographs across a single blank ("一 请" reads "一请").
  auto has = [&](const QString& text) {
    QString squeezed = text;
    squeezed.remove(u' ');
    for (const QString& line : lines) {
      QString l = line;
      if (l.remove(u' ').contains(squeezed)) return true;
    }
    return false;
  };
  EXPECT_TRUE(lines.contains("滚子链传动设计报告")) << all.toStdString();
  for (const char* caption : {"一 请输入已知参数", "二 选择链轮齿数", "三 初定中心距和计算链节数", "四 计算功率",
                              "五 确定链节距和实际中心距", "六 验算链速", "七 工作拉力和轴上载荷",
                              "八 选择润滑方式", "九 静强度校核"})
    EXPECT_TRUE(has(QString::fromUtf8(caption))) << caption;
  for (const char* row : {"功率P(kw) 7.5 kW", "主动轮转速n1(r/min) 970 r/min", "初选链排数 1 排",
                          "从动轮转速n2(r/min) 330 r/min", "传动比i为 2.93939393939394",
                          "估计链速v(m/s) 2 m/s (v=0.6～3m/s)", "取主动轮齿数z1 21 (z1≥15～17)", "从动轮齿数z2为 62",
                          "取中心距a 40 p (30～50)p", "链节数Lp 124", "工作情况 平稳载荷",
                          "工况系数ka 1 (1.0～1.2)", "计算功率Pc 6.75675675675676 kW", "实际中心距为 647 mm",
                          "工作拉力F1为 1391.57862999084 N", "轴上载荷Fq为 1669.89435598901 N",
                          "润滑方式 油浴或飞溅润滑 Ⅲ", "查得Q值为 21800 N", "查得q值为 1 kg/m",
                          "中心连线与水平面斜角 20 度", "Kf值为 5.9", "取静强度安全系数s为 4 s≥(4-8)",
                          "校核结果 静强度安全系数不满足要求"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(row))) << row << "\n" << all.toStdString();
  EXPECT_TRUE(all.contains(comma ? "结果为5,389563m/s与原假不相符应重新选择链速V和齿数z1"
                                 : "结果为5.389563m/s与原假不相符应重新选择链速V和齿数z1"))
      << all.toStdString();
  EXPECT_TRUE(all.contains("15.875")) << "the pitch";
  for (const suitetest::PdfFont& font : suitetest::PdfFonts(path)) {
    EXPECT_TRUE(font.embedded) << font.name.toStdString();
    EXPECT_NE(font.type, "Type 3");
  }
  EXPECT_EQ(suitetest::PdfPageCount(path), 2);
}

// The worked pass typed as a user types it, under a full-stop and a comma
// locale: only the speed message, a text for people, follows the locale.
TEST_F(FormLianTest, AScreenReaderHearsEachBoxByItsCaption) {
  // Twenty-three boxes and the list of tables.  The power box has no
  // caption: it is heard as the button that fills it and its unit; the list
  // by the prompt it shows.
  EXPECT_EQ(suitetest::InputBoxCount(*window), 24);
  EXPECT_EQ(suitetest::InputsNotNamedByTheirLabels(
                *window, {{"Textpc", "计算功率Pc(kW)"}, {"Cmb", "选择图片"}}),
            QStringList{});
  const std::pair<const char*, QString> heard[] = {
      {"Textp", "功率P(kw)"},
      {"Textn1", "主动轮转速n1(r/min)"},
      {"Textjieju", "根据Pc值和n1值从表三中选择链号并根据链号从表四中查得链节距p"},
      {"Textka", "工况系数ka"},
      {"Texts", "取静强度安全系数s为"},
  };
  for (const auto& [box, name] : heard) EXPECT_EQ(suitetest::AccessibleName(Box(box)), name) << box;
}

class WorkedPassTest : public FormLianTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WorkedPassTest, FullPassThenSaveThenStaticCheck) {
  const bool comma = GetParam();
  UserLocale locale(comma ? UserLocale::Comma() : UserLocale::FullStop());

  suitetest::Type("7.5");
  Tab();
  EXPECT_EQ(suitetest::Focus(), Box("Textzp"));
  suitetest::Type("1");
  Tab();
  suitetest::Type("970");
  Tab();
  suitetest::Type("330");
  EXPECT_TRUE(Box("Texti")->text().isEmpty());
  Tab();  // entering the speed box completes the ratio
  EXPECT_EQ(suitetest::Focus(), Box("Textv"));
  EXPECT_EQ(Box("Texti")->text(), "2.93939393939394");
  EXPECT_TRUE(Box("Textz1")->isReadOnly());
  suitetest::Type("5");
  EXPECT_EQ(Lbl("Label5")->text(), "(v=3～8m/s)");
  EXPECT_EQ(Lbl("Label6")->text(), "(z1≥19～21)");
  EXPECT_FALSE(Box("Textz1")->isReadOnly());
  EXPECT_EQ(Background(Box("Textz1")), kWhite);
  Tab();
  EXPECT_EQ(suitetest::Focus(), Box("Textz1"));
  suitetest::Type("21");
  EXPECT_EQ(Box("Textz2")->text(), "62");
  Tab();
  EXPECT_EQ(suitetest::Focus(), Box("Texta"));
  suitetest::Type("40");
  EXPECT_EQ(Box("Textlp")->text(), "124");

  Click(Option("Option1"));
  EXPECT_EQ(Lbl("Label14")->text(), "(1.0～1.2)");
  EXPECT_TRUE(Box("Textka")->text().isEmpty());
  EXPECT_EQ(Background(Box("Textka")), kWhite);
  TypeInto(Box("Textka"), "1");
  TypeInto(Box("Textkz"), "1.11");
  TypeInto(Box("Textkm"), "1");
  Click(Button("Command1"));
  EXPECT_EQ(Box("Textpc")->text(), "6.75675675675676");

  TypeInto(Box("Textjieju"), "15.875");
  EXPECT_EQ(Box("Textshia")->text(), "647");

  Click(Button("Command2"));
  EXPECT_EQ(Lbl("Label22")->text(),
            comma ? "结果为5,389563m/s与原假设相符" : "结果为5.389563m/s与原假设相符");
  EXPECT_EQ(suitetest::Focus(), Button("Command2"));
  Click(Button("Command3"));  // the focus leaves the check: ve = 5 keeps step nine shut
  EXPECT_FALSE(StepNine()->isEnabled());
  EXPECT_EQ(Box("Textf1")->text(), "1391.57862999084");
  EXPECT_EQ(Box("Textfq")->text(), "1669.89435598901");

  Click(Option("Option6"));
  EXPECT_EQ(Lbl("Label42")->text(), "油浴或飞溅润滑");

  // The parameter file of the pass, byte for byte.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("cs.txt");
  dialogs.saveAnswers.push_back(path);
  Click(Button("Command6"));
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests[0].proposedName, "cs.txt");
  EXPECT_EQ(dialogs.saveRequests[0].defaultSuffix, "txt");
  EXPECT_EQ(dialogs.saveRequests[0].filter, "text(*.txt);;PDF文件(*.pdf);;allfils(*.*) (*)");
  EXPECT_TRUE(dialogs.messages.empty());
  const QByteArray golden = ReadFile(QStringLiteral(CORVANE_TEST_DATA "/worked_pass_cs.txt"));
  ASSERT_EQ(golden.size(), 304);
  EXPECT_EQ(ReadFile(path), golden);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"cs.txt"});  // no temporary left

  // A slower estimate: the check now disagrees, sends the user back to the
  // speed box, and leaving the button opens step nine.
  Box("Textv")->selectAll();
  TypeInto(Box("Textv"), "");
  Box("Textv")->selectAll();
  suitetest::Type("2");
  EXPECT_EQ(Box("Textv")->text(), "2");
  EXPECT_EQ(Lbl("Label5")->text(), "(v=0.6～3m/s)");
  EXPECT_EQ(Lbl("Label6")->text(), "(z1≥15～17)");
  Click(Button("Command2"));
  EXPECT_EQ(Lbl("Label22")->text(), comma ? "结果为5,389563m/s与原假不相符应重新选择链速V和齿数z1"
                                          : "结果为5.389563m/s与原假不相符应重新选择链速V和齿数z1");
  EXPECT_EQ(suitetest::Focus(), Box("Textv"));
  EXPECT_TRUE(StepNine()->isEnabled());

  TypeInto(Box("TextQ"), "21800");
  TypeInto(Box("Textqq"), "1");
  TypeInto(Box("Textjiao"), "20");
  EXPECT_EQ(Box("Textkf")->text(), "5.9");
  TypeInto(Box("Texts"), "4");
  Click(Button("Command4"));
  EXPECT_EQ(Lbl("Label35")->text(), "静强度安全系数不满足要求");
  EXPECT_EQ(suitetest::Focus(), Box("Textzp"));
  EXPECT_TRUE(dialogs.messages.empty());

  // The whole sheet as a PDF report: a name ending in .pdf.
  const QString pdf = folder.filePath("cs.PDF");
  dialogs.saveAnswers.push_back(pdf);
  Click(Button("Command6"));
  EXPECT_TRUE(dialogs.messages.empty());
  ExpectWorkedReport(pdf, comma);
  // Any other name still gets the parameter file, byte for byte as before
  // step nine (the file holds nothing of step nine).
  const QString text = folder.filePath("again.txt");
  dialogs.saveAnswers.push_back(text);
  Click(Button("Command6"));
  EXPECT_EQ(ReadFile(text), golden);
}

INSTANTIATE_TEST_SUITE_P(BothLocales, WorkedPassTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Comma" : "FullStop"; });

TEST_F(FormLianTest, NumericBoxesTakeUnsignedDecimalsOnly) {
  QLineEdit* box = Box("Textp");
  suitetest::Type(".");
  EXPECT_EQ(box->text(), "");  // no leading point
  suitetest::Type("1.5.");
  EXPECT_EQ(box->text(), "1.5");  // one point only
  suitetest::Type("x");
  EXPECT_EQ(box->text(), "1.5");
  EXPECT_TRUE(box->isReadOnly());  // until a digit, backspace or delete
  QTest::keyClick(box, Qt::Key_Delete);  // types no character: the box stays shut
  EXPECT_EQ(box->text(), "1.5");
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->text(), "1.");
  suitetest::Type("-+e,");
  EXPECT_EQ(box->text(), "1.");
  suitetest::Type("25");
  EXPECT_EQ(box->text(), "1.25");

  QApplication::clipboard()->setText("99");
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box->text(), "1.25");  // a paste by keyboard is refused

  // The strand number takes any text (and so does the angle, below).
  TypeInto(Box("Textzp"), "2x-");
  EXPECT_EQ(Box("Textzp")->text(), "2x-");
}

TEST_F(FormLianTest, LockedBoxesOpenWithTheirSteps) {
  TypeInto(Box("Textz1"), "21");
  EXPECT_TRUE(Box("Textz1")->text().isEmpty());
  TypeInto(Box("Textka"), "1");
  EXPECT_TRUE(Box("Textka")->text().isEmpty());

  Click(Option("Option3"));
  EXPECT_EQ(Lbl("Label14")->text(), "(1.4～1.7)");
  EXPECT_FALSE(Box("Textka")->isReadOnly());
  TypeInto(Box("Textka"), "1.5");
  EXPECT_EQ(Box("Textka")->text(), "1.5");
  Click(Option("Option2"));
  EXPECT_EQ(Lbl("Label14")->text(), "(1.2～1.4)");
  EXPECT_EQ(Box("Textka")->text(), "1.5");  // the range advises; the factor stays

  TypeInto(Box("Textv"), "9");
  EXPECT_EQ(Lbl("Label5")->text(), "(v>8m/s)");
  EXPECT_EQ(Lbl("Label6")->text(), "(z1>23～25)");
  TypeInto(Box("Textz1"), "25");
  EXPECT_EQ(Box("Textz1")->text(), "25");
}

TEST_F(FormLianTest, StepNineFollowsTheEstimateWhenTheFocusLeavesTheCheck) {
  TypeInto(Box("Textv"), "2");
  Click(Button("Command2"));  // v = 0: a match with the slow estimate, the focus stays
  EXPECT_EQ(suitetest::Focus(), Button("Command2"));
  EXPECT_FALSE(StepNine()->isEnabled());
  Tab();
  EXPECT_TRUE(StepNine()->isEnabled());

  // The angle takes any text; only the six listed angles give a factor.
  TypeInto(Box("Textjiao"), "30.x");
  EXPECT_EQ(Box("Textjiao")->text(), "30.x");
  EXPECT_TRUE(Box("Textkf")->text().isEmpty());
  Box("Textjiao")->selectAll();
  suitetest::Type("90");
  EXPECT_EQ(Box("Textkf")->text(), "1.0");
  suitetest::Type("1");  // 901: the factor stays
  EXPECT_EQ(Box("Textkf")->text(), "1.0");

  // Passing the button by Tab is enough; an estimate of 5 shuts the step.
  Box("Textv")->selectAll();
  TypeInto(Box("Textv"), "");
  Box("Textv")->selectAll();
  suitetest::Type("5");
  Button("Command2")->setFocus(Qt::TabFocusReason);
  Tab();
  EXPECT_FALSE(StepNine()->isEnabled());
}

// Focus that only comes back with the window (after another application
// had it) runs no reaction; focus moved inside the window does.
TEST_F(FormLianTest, RatioCompletionOnlyForFocusInsideTheWindow) {
  Click(Box("Textv"));
  Box("Textn1")->setText("970");
  Box("Textn2")->setText("330");
  QWidget other;
  ASSERT_TRUE(suitetest::ShowActive(other));
  ASSERT_TRUE(suitetest::ShowActive(*window));
  EXPECT_EQ(suitetest::Focus(), Box("Textv"));
  EXPECT_TRUE(Box("Texti")->text().isEmpty());
  Click(Box("Textp"));
  Click(Box("Textv"));
  EXPECT_EQ(Box("Texti")->text(), "2.93939393939394");
  // All three given: nothing changes.
  Click(Box("Textp"));
  Click(Box("Textv"));
  EXPECT_EQ(Box("Texti")->text(), "2.93939393939394");
}

TEST_F(FormLianTest, RatioFillsTheMissingSpeed) {
  TypeInto(Box("Textn1"), "1450");
  TypeInto(Box("Texti"), "2");
  Click(Box("Textv"));
  EXPECT_EQ(Box("Textn2")->text(), "725");
}

// Where the arithmetic fails the target box keeps its text, nothing is
// shown, and no box ever reads inf or nan.
TEST_F(FormLianTest, FailedReactionsLeaveTheSheetAsItWas) {
  TypeInto(Box("Textn1"), "970");
  TypeInto(Box("Textn2"), "0");
  Click(Box("Textv"));  // 970 / 0
  EXPECT_TRUE(Box("Texti")->text().isEmpty());
  suitetest::Type("5");

  TypeInto(Box("Texti"), "2000");
  TypeInto(Box("Textz1"), "2");
  EXPECT_EQ(Box("Textz2")->text(), "4000");
  suitetest::Type("1");  // 2000 × 21 lies beyond 16 bits
  EXPECT_EQ(Box("Textz2")->text(), "4000");

  Click(Button("Command1"));  // Km and Kz empty
  EXPECT_TRUE(Box("Textpc")->text().isEmpty());
  Click(Button("Command3"));  // no pitch: the speed is 0
  EXPECT_TRUE(Box("Textf1")->text().isEmpty());
  EXPECT_TRUE(Box("Textfq")->text().isEmpty());

  TypeInto(Box("Texta"), "0");  // A of 0: the link count stays
  EXPECT_TRUE(Box("Textlp")->text().isEmpty());
  EXPECT_TRUE(dialogs.messages.empty());
  for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
    EXPECT_FALSE(box->text().contains("inf", Qt::CaseInsensitive)) << box->objectName().toStdString();
    EXPECT_FALSE(box->text().contains("nan", Qt::CaseInsensitive)) << box->objectName().toStdString();
  }
}

// Once the actual centre distance exists, a new z1 carries through z2, Lp
// and a; before that a new z1 leaves Lp alone.
TEST_F(FormLianTest, ToothNumberChangeRunsTheChain) {
  TypeInto(Box("Texti"), "2");
  TypeInto(Box("Textv"), "5");
  TypeInto(Box("Textz1"), "20");
  EXPECT_EQ(Box("Textz2")->text(), "40");
  TypeInto(Box("Texta"), "40");
  // 2·40 + 30 + (20/2π)²/40 = 110.25 → 111 → 112
  EXPECT_EQ(Box("Textlp")->text(), "112");
  Box("Textz1")->selectAll();
  TypeInto(Box("Textz1"), "");
  Box("Textz1")->setFocus();
  Box("Textz1")->selectAll();
  suitetest::Type("25");
  EXPECT_EQ(Box("Textz2")->text(), "50");
  EXPECT_EQ(Box("Textlp")->text(), "112");  // no centre distance yet

  TypeInto(Box("Textjieju"), "10");
  // D = 112 - 37.5 = 74.5; T = 74.5² - 8·(25/2π)² = 5550.25 - 126.65 = 5423.60;
  // (74.5 + 73.645) · 10 / 4 + 1 = 371.36 → 371
  EXPECT_EQ(Box("Textshia")->text(), "371");
  Box("Textz1")->setFocus();
  Box("Textz1")->selectAll();
  suitetest::Type("20");
  EXPECT_EQ(Box("Textz2")->text(), "40");
  EXPECT_EQ(Box("Textlp")->text(), "112");
  // D = 112 - 30 = 82; T = 6724 - 8·(20/2π)² = 6724 - 81.06 = 6642.94;
  // (82 + 81.504) · 10 / 4 + 1 = 409.76 → 409
  EXPECT_EQ(Box("Textshia")->text(), "409");
}

// A result written again by the program with the text it already had still
// sets off the reactions that follow from it: a new service factor reaches
// the shaft load through an unchanged working tension.
TEST_F(FormLianTest, NewServiceFactorReachesTheShaftLoadThroughAnUnchangedTension) {
  FillThroughStepSeven("5");
  ASSERT_EQ(Box("Textf1")->text(), "1391.57862999084");
  ASSERT_EQ(Box("Textfq")->text(), "1669.89435598901");

  SelectAllIn(Box("Textka"));
  suitetest::Type("1.2");
  EXPECT_EQ(Box("Textka")->text(), "1.2");
  EXPECT_TRUE(Box("Textpc")->text().isEmpty());  // no longer what their buttons give
  EXPECT_TRUE(Box("Textfq")->text().isEmpty());
  Click(Button("Command1"));
  // 1.2 · 7.5 / (1 · 1.11)
  EXPECT_EQ(Box("Textpc")->text(), "8.10810810810811");
  Click(Button("Command3"));
  EXPECT_EQ(Box("Textf1")->text(), "1391.57862999084");  // the tension does not hold ka
  // 1.2 · 1.2 · 1391.57862999084 = 2003.8732271868096
  EXPECT_EQ(Box("Textfq")->text(), "2003.87322718681");
}

// The same for the link count: a new tooth number that gives the same count
// still moves the actual centre distance, which holds z1 and z2 as well.
TEST_F(FormLianTest, NewToothNumberMovesTheCentreDistanceThroughAnUnchangedLinkCount) {
  TypeInto(Box("Texti"), "1");
  TypeInto(Box("Textv"), "5");
  TypeInto(Box("Textz1"), "20");
  TypeInto(Box("Texta"), "40");
  // 2·40 + (20 + 20)/2 + 1 = 101 → 102
  ASSERT_EQ(Box("Textlp")->text(), "102");
  TypeInto(Box("Textjieju"), "10");
  // D = 102 − 20 = 82, T = 82²: (82 + 82) · 10/4 + 1 = 411
  ASSERT_EQ(Box("Textshia")->text(), "411");

  // One keystroke, as the user corrects the last digit: 20 becomes 21.
  Click(Box("Textz1"));
  QTest::keyClick(Box("Textz1"), Qt::Key_End);
  QTest::keyClick(Box("Textz1"), Qt::Key_Left, Qt::ShiftModifier);
  suitetest::Type("1");
  ASSERT_EQ(Box("Textz1")->text(), "21");
  EXPECT_EQ(Box("Textz2")->text(), "21");
  EXPECT_EQ(Box("Textlp")->text(), "102");  // 80 + 21 + 1 = 102, even
  // D = 102 − 21 = 81: (81 + 81) · 10/4 + 1 = 406
  EXPECT_EQ(Box("Textshia")->text(), "406");
}

// The worked pass through step seven, typed as a user types it, with the
// speed estimate `estimate`.
void FormLianTest::FillThroughStepSeven(const char* estimate) {
  suitetest::Type("7.5");
  Tab();
  suitetest::Type("1");
  Tab();
  suitetest::Type("970");
  Tab();
  suitetest::Type("330");
  Tab();  // completes i
  suitetest::Type(estimate);
  Tab();
  suitetest::Type("21");
  Tab();
  suitetest::Type("40");
  Click(Option("Option1"));
  TypeInto(Box("Textka"), "1");
  TypeInto(Box("Textkz"), "1.11");
  TypeInto(Box("Textkm"), "1");
  Click(Button("Command1"));
  TypeInto(Box("Textjieju"), "15.875");
  Click(Button("Command2"));
  Click(Button("Command3"));
}

// The sheet with every step computed, step nine open (an estimate of 2 m/s),
// as typed by a user.
void FormLianTest::FillEverything() {
  FillThroughStepSeven("2");  // the check disagrees: the focus goes to the speed box, step nine opens
  TypeInto(Box("TextQ"), "21800");
  TypeInto(Box("Textqq"), "1");
  TypeInto(Box("Textjiao"), "20");
  TypeInto(Box("Texts"), "2");
  Click(Button("Command4"));  // S = 0.5618 < 2
  ASSERT_EQ(Box("Texti")->text(), "2.93939393939394");
  ASSERT_EQ(Box("Textpc")->text(), "6.75675675675676");
  ASSERT_EQ(Box("Textshia")->text(), "647");
  ASSERT_EQ(Lbl("Label22")->text().left(3), "结果为");
  ASSERT_EQ(Box("Textf1")->text(), "1391.57862999084");
  ASSERT_EQ(Box("Textfq")->text(), "1669.89435598901");
  ASSERT_EQ(Lbl("Label35")->text(), "静强度安全系数不满足要求");
}

// A result only a button computes stays exactly as long as the button would
// show it again for the inputs on screen, and is cleared as soon as it would
// not; the ratio the speed box completed likewise.  (S = 0.5618 against the
// required 2 before the change.)
TEST_F(FormLianTest, ButtonResultsGoOnceTheirInputsNoLongerGiveThem) {
  struct Case {
    const char* box;
    const char* typed;
    std::vector<const char*> cleared;
  };
  const std::vector<Case> cases = {
      {"Textp", "8", {"Textpc", "Textf1", "Textfq"}},  // S 0.55: the verdict holds
      {"Textka", "1.2", {"Textpc", "Textfq"}},
      {"Textkz", "1.23", {"Textpc"}},
      {"Textkm", "1.7", {"Textpc"}},
      {"Textn1", "980", {"Texti", "Label22", "Textf1", "Textfq"}},
      {"Textn2", "320", {"Texti"}},
      {"Textjieju", "19.05", {"Label22", "Textf1", "Textfq"}},
      {"Textz1", "23", {"Label22", "Textf1", "Textfq"}},
      {"Textv", "2.5", {}},         // still the low band
      {"Textv", "5", {"Label22"}},  // the middle band: the check would now agree
      {"TextQ", "213800", {"Label35"}},  // S 5.5
      {"Textqq", "0.01", {"Label35"}},   // S 12.3
      {"Textjiao", "90", {"Label35"}},   // Kf 1.0: S 2.8
      {"Texts", "0.5", {"Label35"}},
      {"Textzp", "9", {"Label35"}},      // S 5.1
  };
  const std::vector<const char*> watched = {"Texti",  "Textpc", "Label22",
                                            "Textf1", "Textfq", "Label35"};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " := " + c.typed);
    window = std::make_unique<FormLian>(dialogs);
    ASSERT_TRUE(suitetest::ShowActive(*window));
    FillEverything();
    std::map<std::string, QString> before;
    for (const char* name : watched) before[name] = Shown(name);
    SelectAllIn(Box(c.box));
    suitetest::Type(c.typed);
    ASSERT_EQ(Box(c.box)->text(), c.typed);
    for (const char* name : watched) {
      const bool gone = std::find(c.cleared.begin(), c.cleared.end(), std::string(name)) != c.cleared.end();
      EXPECT_EQ(Shown(name), gone ? QString() : before[name]) << name;
    }
  }
}

// What the sheet keeps by its own rules stays, struck out, until it is
// computed again; so does what rests on it.  The parameter file leaves such
// values out.
TEST_F(FormLianTest, KeptResultsAreStruckOutUntilComputedAgain) {
  const auto struck = [](const QWidget* widget) { return widget->font().strikeOut(); };
  TypeInto(Box("Textn1"), "970");
  TypeInto(Box("Texti"), "2");
  TypeInto(Box("Textv"), "2");
  TypeInto(Box("Textz1"), "20");
  TypeInto(Box("Texta"), "40");
  EXPECT_EQ(Box("Textlp")->text(), "112");
  EXPECT_FALSE(struck(Box("Textlp")));

  // A new z1 before there is a centre distance: Lp stays as it was.
  Retype(Box("Textz1"), "25");
  EXPECT_EQ(Box("Textz2")->text(), "50");
  EXPECT_FALSE(struck(Box("Textz2")));
  EXPECT_EQ(Box("Textlp")->text(), "112");
  EXPECT_TRUE(struck(Box("Textlp")));
  EXPECT_FALSE(Box("Textlp")->toolTip().isEmpty());
  // The centre distance from that count: computed, and struck out with it.
  TypeInto(Box("Textjieju"), "10");
  EXPECT_EQ(Box("Textshia")->text(), "371");
  EXPECT_TRUE(struck(Box("Textshia")));

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  dialogs.saveAnswers.push_back(folder.filePath("cs.txt"));
  Click(Button("Command6"));
  const QList<QByteArray> lines = ReadFile(folder.filePath("cs.txt")).split('\n');
  ASSERT_EQ(lines.size(), 15);
  EXPECT_EQ(lines[6], QByteArray("\xB4\xD3\xB6\xAF\xC2\xD6\xB3\xDD\xCA\xFDz2\xCE\xAA" "50\r"));  // 从动轮齿数z2为50
  EXPECT_EQ(lines[8], QByteArray("\xD6\xD0\xD0\xC4\xBE\xE0" "a\xCE\xAA mm\r"));   // 中心距a为 mm
  EXPECT_EQ(lines[9], QByteArray("\xC1\xB4\xBD\xDA\xCA\xFDLp\xCE\xAA\r"));       // 链节数Lp为
  // The report leaves them out as well: their rows carry no value.
  const QString pdf = folder.filePath("cs.pdf");
  dialogs.saveAnswers.push_back(pdf);
  Click(Button("Command6"));
  QStringList rows;
  for (const QString& line : suitetest::PdfTextLines(pdf)) rows << line.simplified();
  EXPECT_TRUE(rows.contains("从动轮齿数z2为 50")) << rows.join(u'\n').toStdString();
  EXPECT_TRUE(rows.contains("链节数Lp")) << rows.join(u'\n').toStdString();
  EXPECT_TRUE(rows.contains("实际中心距为 mm")) << rows.join(u'\n').toStdString();
  EXPECT_FALSE(rows.join(u'\n').contains("112")) << "the struck link count";
  EXPECT_FALSE(rows.join(u'\n').contains("371")) << "the struck centre distance";

  // A entered again: Lp and a are computed anew and are current again.
  Retype(Box("Texta"), "40");
  // 2·40 + 37.5 + 1 + (25/2π)²/40 = 118.9 → 118;  D = 80.5, T = 6353.6: a = 401
  EXPECT_EQ(Box("Textlp")->text(), "118");
  EXPECT_EQ(Box("Textshia")->text(), "401");
  EXPECT_FALSE(struck(Box("Textlp")));
  EXPECT_FALSE(struck(Box("Textshia")));

  // A new ratio leaves z2 (and what follows from it) until z1 is typed again.
  Retype(Box("Texti"), "2.5");
  EXPECT_EQ(Box("Textz2")->text(), "50");
  EXPECT_TRUE(struck(Box("Textz2")));
  EXPECT_TRUE(struck(Box("Textlp")));
  EXPECT_TRUE(struck(Box("Textshia")));
  Retype(Box("Textz1"), "20");  // 2.5 · 20 = 50
  EXPECT_FALSE(struck(Box("Textz2")));
  EXPECT_FALSE(struck(Box("Textlp")));
  EXPECT_FALSE(struck(Box("Textshia")));

  // An angle not in the table keeps the sag factor, struck out, and a
  // verdict from it is struck out too.
  Click(Button("Command2"));  // 3.23 m/s against the low band: off to the speed box
  ASSERT_TRUE(StepNine()->isEnabled());
  TypeInto(Box("TextQ"), "21800");
  TypeInto(Box("Textqq"), "1");
  TypeInto(Box("Textjiao"), "20");
  EXPECT_EQ(Box("Textkf")->text(), "5.9");
  QTest::keyClick(Box("Textjiao"), Qt::Key_Backspace);
  EXPECT_EQ(Box("Textkf")->text(), "5.9");
  EXPECT_TRUE(struck(Box("Textkf")));
  Click(Button("Command4"));
  EXPECT_FALSE(Lbl("Label35")->text().isEmpty());
  EXPECT_TRUE(struck(Lbl("Label35")));
  TypeInto(Box("Textjiao"), "0");  // "20" again
  EXPECT_FALSE(struck(Box("Textkf")));
  EXPECT_FALSE(struck(Lbl("Label35")));
}

// The ratio the speed box completed goes when the speeds it came from
// change, and comes back when the speed box is entered again; a ratio the
// user typed is the user's.
TEST_F(FormLianTest, CompletedRatioFollowsItsSpeeds) {
  TypeInto(Box("Textn1"), "970");
  TypeInto(Box("Textn2"), "330");
  Click(Box("Textv"));
  EXPECT_EQ(Box("Texti")->text(), "2.93939393939394");
  Retype(Box("Textn2"), "3300");
  EXPECT_TRUE(Box("Texti")->text().isEmpty());
  Click(Box("Textv"));
  EXPECT_EQ(Box("Texti")->text(), "0.293939393939394");
  Click(Box("Texti"));
  QTest::keyClick(Box("Texti"), Qt::Key_End);
  suitetest::Type("5");
  Retype(Box("Textn1"), "1450");
  EXPECT_EQ(Box("Texti")->text(), "0.2939393939393945");
}

// An estimate too long for a double is still a speed above 8 m/s.
TEST_F(FormLianTest, AnEstimateBeyondTheDoubleRangeIsAboveEveryBand) {
  TypeInto(Box("Textv"), "2");
  TypeInto(Box("Textv"), QString(320, QLatin1Char('9')));
  EXPECT_EQ(Lbl("Label5")->text(), "(v>8m/s)");
  EXPECT_EQ(Lbl("Label6")->text(), "(z1>23～25)");
  Click(Button("Command2"));  // v = 0: a mismatch, the focus leaves the check
  EXPECT_FALSE(StepNine()->isEnabled());
}

TEST_F(FormLianTest, SeveralTablesOpenUntilTheMousePassesClearCharts) {
  for (int n = 1; n <= 5; ++n) EXPECT_LE(Picture(n)->width(), 2) << n;
  ChoosePicture(2);
  EXPECT_EQ(Pictures()->currentIndex(), 2);
  ChoosePicture(0);
  using suiteui::Twips;
  // Top, left, height and width of Table 3 and Table 1 in twips.
  EXPECT_EQ(Picture(3)->geometry(), QRect(Twips(5940), Twips(1320), Twips(5895), Twips(6915)));
  EXPECT_EQ(Picture(1)->geometry(), QRect(Twips(240), Twips(3600), Twips(8055), Twips(1635)));
  EXPECT_TRUE(Picture(3)->isVisible());
  EXPECT_LE(Picture(2)->width(), 2);
  QTest::mouseMove(Lbl("Label41"));
  for (int n = 1; n <= 5; ++n) {
    EXPECT_LE(Picture(n)->width(), 2) << n;
    EXPECT_LE(Picture(n)->height(), 2) << n;
  }
  EXPECT_EQ(Picture(4)->pos(), QPoint(Twips(180), Twips(300)));  // Table 4 rests elsewhere
  EXPECT_EQ(Picture(3)->pos(), QPoint(Twips(5940), Twips(1320)));
  EXPECT_EQ(Pictures()->currentIndex(), -1);
  EXPECT_EQ(Pictures()->placeholderText(), "选择图片");
}

TEST_F(FormLianTest, SaveCancelledWritesNothingAndAFailureIsTold) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Click(Button("Command6"));  // no answer: the dialog was cancelled
  EXPECT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

  const QString missing = folder.filePath("no-such-folder/cs.txt");
  dialogs.saveAnswers.push_back(missing);
  Click(Button("Command6"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "滚子Corvane设计");
  EXPECT_TRUE(dialogs.messages[0].text.contains("cs.txt"));
  EXPECT_EQ(dialogs.messages[0].icon, suiteui::MessageIcon::Critical);
  EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(FormLianTest, EmptySheetSavesLabelsAndUnits) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("empty.txt");
  dialogs.saveAnswers.push_back(path);
  Click(Button("Command6"));
  const QByteArray bytes = ReadFile(path);
  const QList<QByteArray> lines = bytes.split('\n');
  ASSERT_EQ(lines.size(), 15);  // fourteen lines and nothing after the last line end
  EXPECT_TRUE(lines[14].isEmpty());
  EXPECT_EQ(lines[3], QByteArray("\xC1\xB4\xC5\xC5\xCA\xFD\xCE\xAA\xC5\xC5\r"));  // 链排数为排
  EXPECT_EQ(lines[4], QByteArray("\xC1\xB4\xCB\xD9v\xCE\xAA" "0m/s\r"));        // 链速v为0m/s
  EXPECT_EQ(lines[13], QByteArray("\xC8\xF3\xBB\xAC\xB7\xBD\xCA\xBD\xCE\xAA\r"));  // 润滑方式为
}

TEST_F(FormLianTest, OnlyTheEndButtonCloses) {
  window->close();  // what Alt+F4 or the window manager asks for
  EXPECT_TRUE(window->isVisible());
  Click(Button("Command5"));
  EXPECT_FALSE(window->isVisible());
}

TEST_F(FormLianTest, TabFollowsTheSheet) {
  TypeInto(Box("Textv"), "2");  // opens step nine once the focus passes the check
  Button("Command2")->setFocus(Qt::TabFocusReason);
  Tab();
  ASSERT_TRUE(StepNine()->isEnabled());
  Box("Textp")->setFocus(Qt::TabFocusReason);
  QStringList order{suitetest::Focus()->objectName()};
  for (int k = 0; k < 24; ++k) {
    Tab();
    order << suitetest::Focus()->objectName();
  }
  // The load kinds and the lubrication methods are one stop each, as a
  // group of option buttons is; the arrow keys move inside the group.
  const QStringList expected = {"Textp",    "Textzp",   "Textn1",    "Textn2",   "Textv",
                                "Textz1",   "Texta",    "Option1",   "Textka",   "Textkz",
                                "Textkm",   "Command1", "Textjieju", "Command2", "Command3",
                                "Option4",  "TextQ",    "Textqq",    "Textjiao", "Command4",
                                "Command6", "Command5", "Cmb",       "Texts",    "Textp"};
  EXPECT_EQ(order.join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST(SingleCopy, ASecondCopyIsRefusedWithTheCriticalMessage) {
  suitetest::ScriptedDialogs first;
  EXPECT_FALSE(suiteui::RefuseSecondCopy(first, SingleCopy()));
  EXPECT_TRUE(first.messages.empty());

  suitetest::ScriptedDialogs second;
  second.otherCopyRunning = true;
  EXPECT_TRUE(suiteui::RefuseSecondCopy(second, SingleCopy()));
  ASSERT_EQ(second.messages.size(), 1u);
  EXPECT_EQ(second.messages[0].text, "程序正在运行，不能重复加载！");
  EXPECT_EQ(second.messages[0].icon, suiteui::MessageIcon::Critical);
  EXPECT_EQ(second.messages[0].buttons, suiteui::MessageButtons::Ok);
}

}  // namespace
}  // namespace corvane
