#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "suitetest/pdf_printer.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "suiteui/look.h"

namespace {

using suiteui::MessageAnswer;
using suiteui::MessageButtons;
using suiteui::MessageIcon;
using suiteui::PrintOutcome;

// Runs `act` on the first modal dialog of type T once the event loop shows it.
template <class T>
void WhenShown(std::function<void(T*)> act) {
  QTimer::singleShot(0, [act] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<T*>(top); dialog && dialog->isVisible()) {
        act(dialog);
        return;
      }
    }
    ADD_FAILURE() << "no dialog of type " << T::staticMetaObject.className() << " is shown";
  });
}

suiteui::FileRequest Captioned(const QString& caption) {
  suiteui::FileRequest request;
  request.caption = caption;
  return request;
}

TEST(ScriptedDialogs, RecordsRequestsAndAnswersFromSeparateQueues) {
  suitetest::ScriptedDialogs dialogs;
  dialogs.messageAnswers = {MessageAnswer::No};
  dialogs.openAnswers = {QStringLiteral("/tmp/in.sav")};
  dialogs.saveAnswers = {QStringLiteral("/tmp/cs.txt")};

  EXPECT_EQ(dialogs.Message(nullptr, {"T", "first", MessageIcon::Question, MessageButtons::YesNo}),
            MessageAnswer::No);
  suiteui::ShowMessage(dialogs, nullptr, QStringLiteral("Taliset"), QStringLiteral("数值溢出  "));
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Taliset"));
  EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("数值溢出  "));

  EXPECT_EQ(dialogs.SaveFileName(nullptr, Captioned(QStringLiteral("save"))), QStringLiteral("/tmp/cs.txt"));
  EXPECT_EQ(dialogs.OpenFileName(nullptr, Captioned(QStringLiteral("open"))), QStringLiteral("/tmp/in.sav"));
  EXPECT_TRUE(dialogs.SaveFileName(nullptr, {}).isEmpty());  // script ran out: cancelled
  ASSERT_EQ(dialogs.saveRequests.size(), 2u);
  ASSERT_EQ(dialogs.openRequests.size(), 1u);
  EXPECT_EQ(dialogs.openRequests[0].caption, QStringLiteral("open"));
}

// The real message box: the answer is the button the user clicked, and the
// buttons carry Qt's Chinese texts.
TEST(RealDialogs, MessageBoxAnswersTheClickedButton) {
  struct Case {
    MessageButtons buttons;
    QMessageBox::StandardButton click;
    QString caption;
    MessageAnswer answer;
  };
  const Case cases[] = {
      {MessageButtons::Ok, QMessageBox::Ok, QStringLiteral("确定"), MessageAnswer::Ok},
      {MessageButtons::OkCancel, QMessageBox::Ok, QStringLiteral("确定"), MessageAnswer::Ok},
      {MessageButtons::OkCancel, QMessageBox::Cancel, QStringLiteral("取消"), MessageAnswer::Cancel},
      {MessageButtons::YesNo, QMessageBox::Yes, QStringLiteral("是"), MessageAnswer::Yes},
      {MessageButtons::YesNo, QMessageBox::No, QStringLiteral("否"), MessageAnswer::No},
      {MessageButtons::SaveDiscardCancel, QMessageBox::Save, QStringLiteral("保存"), MessageAnswer::Save},
      {MessageButtons::SaveDiscardCancel, QMessageBox::Discard, QStringLiteral("不保存"), MessageAnswer::Discard},
      {MessageButtons::SaveDiscardCancel, QMessageBox::Cancel, QStringLiteral("取消"), MessageAnswer::Cancel},
  };
  for (const Case& c : cases) {
    QString shownTitle, shownCaption;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
      shownTitle = box->windowTitle();
      QAbstractButton* button = box->button(c.click);
      ASSERT_NE(button, nullptr);
      shownCaption = button->text().remove(QLatin1Char('&')).section(QLatin1Char('('), 0, 0);
      QTest::mouseClick(button, Qt::LeftButton);
    });
    suiteui::QtDialogs real;
    EXPECT_EQ(real.Message(nullptr, {QStringLiteral("Pellan"), QStringLiteral("文本"),
                                     MessageIcon::Warning, c.buttons}),
              c.answer);
    EXPECT_EQ(shownTitle, QStringLiteral("Pellan"));
    EXPECT_EQ(shownCaption, c.caption);
  }
}

TEST(RealDialogs, EscapeOnAYesNoBoxAnswersNoAndOnTheUnsavedWorkQuestionCancel) {
  WhenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  suiteui::QtDialogs real;
  EXPECT_EQ(real.Message(nullptr, {"T", "?", MessageIcon::Question, MessageButtons::YesNo}),
            MessageAnswer::No);
  // Escape keeps the work: it must never be taken for 不保存.
  WhenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_EQ(real.Message(nullptr, {"T", "?", MessageIcon::Question, MessageButtons::SaveDiscardCancel}),
            MessageAnswer::Cancel);
}

TEST(RealDialogs, SaveDialogProposesTheNameAndReturnsTheChosenPath) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString proposed;
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    proposed = name->text();
    QTest::keyClick(name, Qt::Key_Return);
  });
  suiteui::QtDialogs real;
  const QString chosen = real.SaveFileName(
      nullptr, {QStringLiteral("保存"), folder.path(), QStringLiteral("cs.txt"),
                QStringLiteral("文本文件 (*.txt)"), QStringLiteral("txt")});
  EXPECT_EQ(proposed, QStringLiteral("cs.txt"));
  EXPECT_EQ(chosen, folder.filePath(QStringLiteral("cs.txt")));
}

// Choosing another file type gives a name typed without an extension that
// type's extension, not the default one.
TEST(RealDialogs, ANameWithoutExtensionTakesThatOfTheChosenType) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  WhenShown<QFileDialog>([&](QFileDialog* dialog) {
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(types, nullptr);
    ASSERT_NE(name, nullptr);
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Down);  // the second type, as the user picks it
    name->setText(QStringLiteral("sheet"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  suiteui::QtDialogs real;
  const QString chosen = real.SaveFileName(
      nullptr, {QStringLiteral("另存为"), folder.path(), QStringLiteral("cs.txt"),
                QStringLiteral("text(*.txt);;PDF文件(*.pdf);;allfils(*.*) (*)"), QStringLiteral("txt")});
  EXPECT_EQ(chosen, folder.filePath(QStringLiteral("sheet.pdf")));
}

// A bare name typed into a save dialog takes the extension of the file
// type shown, also where the caller names no default one: "GX-02" is saved
// as "GX-02.txt" under "文本文件(*.txt)"; a type of every file adds none.
TEST(RealDialogs, ABareNameTakesTheExtensionOfTheTypeShownWithoutADefaultGiven) {
  struct Case {
    QString filter;
    QString typed;
    QString saved;
  };
  const Case cases[] = {
      {QStringLiteral("文本文件(*.txt)"), QStringLiteral("GX-02"), QStringLiteral("GX-02.txt")},
      {QStringLiteral("PDF 文件 (*.pdf)"), QStringLiteral("报告"), QStringLiteral("报告.pdf")},
      {QStringLiteral("文本文件(*.txt)"), QStringLiteral("r.txt"), QStringLiteral("r.txt")},
      {QStringLiteral("allfils(*.*) (*)"), QStringLiteral("GX-02"), QStringLiteral("GX-02")},
  };
  for (const Case& c : cases) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(c.typed);
      QTest::keyClick(name, Qt::Key_Return);
    });
    suiteui::QtDialogs real;
    const QString chosen =
        real.SaveFileName(nullptr, {QStringLiteral("保存"), folder.path(), QString(), c.filter, QString()});
    EXPECT_EQ(chosen, folder.filePath(c.saved)) << c.filter.toStdString();
  }
}

// Qt's print preview through the seam: the pages the painter draws, the
// title, and closing it prints nothing.
TEST(RealDialogs, PrintPreviewShowsThePagesAndClosingPrintsNothing) {
  int pagesShown = 0;
  QString title;
  WhenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog* dialog) {
    title = dialog->windowTitle();
    if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) pagesShown = preview->pageCount();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  int painted = 0;
  suiteui::QtDialogs real;
  const suiteui::PrintResult result =
      real.PrintPreview(nullptr, QStringLiteral("打印报告"), [&](QPrinter& printer, QString*) {
        ++painted;
        QPainter painter(&printer);
        painter.drawText(100, 100, QStringLiteral("第一页"));
        printer.newPage();
        painter.drawText(100, 100, QStringLiteral("第二页"));
        return true;
      });
  EXPECT_EQ(result.outcome, PrintOutcome::Cancelled);
  EXPECT_EQ(title, QStringLiteral("打印报告"));
  EXPECT_EQ(pagesShown, 2);
  EXPECT_GE(painted, 1);
}

TEST(ScriptedDialogs, APreviewKeepsThePagesAsAPdfAndAnswersFromTheScript) {
  suitetest::ScriptedDialogs dialogs;
  dialogs.previewResult = {PrintOutcome::Cancelled, {}};
  auto page = [](QPrinter& printer, QString*) {
    QPainter painter(&printer);
    painter.drawText(100, 100, QStringLiteral("页"));
    return true;
  };
  EXPECT_EQ(dialogs.PrintPreview(nullptr, QStringLiteral("打印"), page).outcome, PrintOutcome::Cancelled);
  ASSERT_EQ(dialogs.previews.size(), 1u);
  EXPECT_TRUE(dialogs.previews[0].pdf.startsWith("%PDF-"));
  const auto failing = [](QPrinter&, QString* error) {
    *error = QStringLiteral("无法开始打印");
    return false;
  };
  const suiteui::PrintResult failed = dialogs.PrintPreview(nullptr, QStringLiteral("打印"), failing);
  EXPECT_EQ(failed.outcome, PrintOutcome::Failed);
  EXPECT_EQ(failed.error, QStringLiteral("无法开始打印"));
}

TEST(RealDialogs, CancelledOpenDialogReturnsNothing) {
  WhenShown<QFileDialog>([](QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
  suiteui::QtDialogs real;
  EXPECT_TRUE(real.OpenFileName(nullptr, Captioned(QStringLiteral("打开"))).isEmpty());
}

TEST(SingleCopy, SecondClaimSeesTheFirst) {
  suiteui::QtDialogs first, second;
  const QString key = QStringLiteral("suiteui-test-%1").arg(QCoreApplication::applicationPid());
  EXPECT_FALSE(first.OtherCopyRunning(key));
  EXPECT_TRUE(second.OtherCopyRunning(key));
}

// The whole refusal on the real claim and the real message box: the first
// copy starts without a word, a second one of the same program sees the
// box of its rule and must end, a copy of another program is not stopped.
TEST(SingleCopy, ASecondCopyOfTheSameProgramShowsItsRuleAndEnds) {
  const QString pid = QString::number(QCoreApplication::applicationPid());
  const suiteui::SingleCopyRule rule{QStringLiteral("suiteui-refusal-") + pid, QStringLiteral("Corvane"),
                                     QStringLiteral("程序正在运行，不能重复加载！"), MessageIcon::Critical};
  suiteui::QtDialogs first, second, other;
  EXPECT_FALSE(suiteui::RefuseSecondCopy(first, rule));

  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_TRUE(suiteui::RefuseSecondCopy(second, rule));
  EXPECT_EQ(title, QStringLiteral("Corvane"));
  EXPECT_EQ(text, QStringLiteral("程序正在运行，不能重复加载！"));
  EXPECT_EQ(icon, QMessageBox::Critical);

  suiteui::SingleCopyRule another = rule;
  another.key = QStringLiteral("suiteui-refusal-other-") + pid;
  EXPECT_FALSE(suiteui::RefuseSecondCopy(other, another));
}

TEST(Printing, WithoutAPrinterTheUserMaySaveAPdf) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("out.pdf"));
  suitetest::ScriptedDialogs dialogs;
  dialogs.printResult = {PrintOutcome::NoPrinter, {}};
  dialogs.messageAnswers = {MessageAnswer::Yes};
  dialogs.saveAnswers = {path};

  EXPECT_TRUE(suiteui::PrintTextOrOfferPdf(dialogs, nullptr, QStringLiteral("Mirrow"),
                                           {QStringLiteral("法向模数"), QStringLiteral("齿数")},
                                           suiteui::SongFont(12)));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Mirrow"));
  EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::YesNo);
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests[0].filter, QStringLiteral("PDF 文件 (*.pdf)"));
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_TRUE(dialogs.printed.empty());
}

TEST(Printing, DecliningThePdfOrAFailingPrinterPrintsNothing) {
  suitetest::ScriptedDialogs declined;
  declined.printResult = {PrintOutcome::NoPrinter, {}};
  declined.messageAnswers = {MessageAnswer::No};
  EXPECT_FALSE(suiteui::PrintTextOrOfferPdf(declined, nullptr, QStringLiteral("T"), {QStringLiteral("x")},
                                            suiteui::SongFont(12)));
  EXPECT_TRUE(declined.saveRequests.empty());

  suitetest::ScriptedDialogs failing;
  failing.printResult = {PrintOutcome::Failed, QStringLiteral("缺纸")};
  EXPECT_FALSE(suiteui::PrintTextOrOfferPdf(failing, nullptr, QStringLiteral("T"), {QStringLiteral("x")},
                                            suiteui::SongFont(12)));
  ASSERT_EQ(failing.messages.size(), 1u);
  EXPECT_EQ(failing.messages[0].text, QStringLiteral("打印失败：缺纸"));
  EXPECT_EQ(failing.messages[0].icon, MessageIcon::Critical);
}

// A widget goes to paper at its size on the screen: 1440 twips to the inch.
TEST(Printing, AWidgetPrintsAtItsScreenSize) {
  QWidget widget;
  widget.resize(192, 96);  // two inches by one at 96 dpi
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, Qt::black);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(folder.filePath(QStringLiteral("w.pdf")));
  QString error;
  ASSERT_TRUE(suiteui::PaintWidgetPage(pdf, widget, &error)) << error.toStdString();
  QFile file(folder.filePath(QStringLiteral("w.pdf")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");

  // The scripted seam keeps what the widget looked like when it was printed.
  suitetest::ScriptedDialogs dialogs;
  EXPECT_EQ(dialogs.PrintWidget(nullptr, widget).outcome, PrintOutcome::Printed);
  ASSERT_EQ(dialogs.printed.size(), 1u);
  const QImage shot = dialogs.printed[0].image;
  EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(192, 96));
  EXPECT_EQ(shot.pixelColor(10, 10), QColor(Qt::black));
}

TEST(Look, UserNumberLocaleFollowsTheToolkitLocale) {
  {
    suitetest::UserLocale comma(suitetest::UserLocale::Comma());
    EXPECT_EQ(suiteui::UserNumberLocale().decimal, ",");
  }
  suitetest::UserLocale stop(suitetest::UserLocale::FullStop());
  EXPECT_EQ(suiteui::UserNumberLocale().decimal, ".");
}

}  // namespace

namespace {

// Printed lines saved as a PDF carry a text layer in which every character
// is the one printed: the Chinese faces map several ideographs and their
// Kangxi radical twins (U+2F00 on) to one glyph, and a PDF that names the
// glyph by the radical cannot be searched for the ideograph.
TEST(Printing, PrintedChineseTextIsFoundInThePdfAsTheIdeographsPrinted) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("lines.pdf"));
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  const QStringList lines{QStringLiteral("端面模数 力 角 齿高 长 小 心"),
                          QStringLiteral("齿顶圆直径 da1= 59.5 全齿高 h= 5.625")};
  ASSERT_TRUE(suiteui::PaintTextPages(printer, lines, suiteui::SongFont(12), nullptr));
  const QStringList text = suitetest::PdfTextLines(path);
  ASSERT_EQ(text.size(), 2) << text.join(QLatin1Char('|')).toStdString();
  // pdftotext may widen the blanks between words; the characters are what counts.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(text[i].simplified(), lines[i]) << text[i].toStdString();
    for (const QChar c : text[i]) EXPECT_FALSE(c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) << text[i].toStdString();
  }
}

}  // namespace
