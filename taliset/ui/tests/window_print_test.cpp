// Printing the main window: the printable look while it is printed, the
// fixed working look afterwards in every case, failures reported only once
// the look is back.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "reference_case.h"
#include "suitetest/pdf_printer.h"
#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "talisetui/main_window.h"

namespace taliset {
namespace {

using suitetest::Control;
using suiteui::MessageAnswer;
using suiteui::PrintOutcome;

const QColor kWhite(255, 255, 255);
const QColor kLightGreen(192, 255, 192);
const QColor kLightCyan(192, 255, 255);

// Notes at each message whether the window had its working look back.
class WatchingDialogs : public suitetest::ScriptedDialogs {
 public:
  MessageAnswer Message(QWidget* parent, const suiteui::MessageRequest& request) override {
    buttonsShown.push_back(!Control<QPushButton>(window, QStringLiteral("cmdCompute"))->isHidden());
    return ScriptedDialogs::Message(parent, request);
  }
  const QWidget* window = nullptr;
  std::vector<bool> buttonsShown;
};

class WindowPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dialogs.window = &window;
    ASSERT_TRUE(suitetest::ShowActive(window));
  }

  void PrintFromTheMenu() { Control<QAction>(&window, QStringLiteral("mnuToolsPrint"))->trigger(); }
  QColor Ground(const char* box) {
    return Control<QLineEdit>(&window, QString::fromLatin1(box))->palette().color(QPalette::Base);
  }
  // The working look, as it must be after every print or cancel.
  void ExpectWorkingLook() {
    for (QPushButton* button : window.findChildren<QPushButton*>())
      EXPECT_FALSE(button->isHidden()) << button->objectName().toStdString();
    for (const char* key : {"txtParameter_0", "txtBearingA_0", "txtBearingB_0"}) EXPECT_EQ(Ground(key), kLightCyan) << key;
    for (const char* box : {"txtParameter_1", "txtGear_0", "txtBearingA_4", "txtBearingB_1"})
      EXPECT_EQ(Ground(box), kLightGreen) << box;
    EXPECT_EQ(Ground("txtWeight"), QApplication::palette().color(QPalette::Base));
  }

  QTemporaryDir folder;  // the window's data folder
  WatchingDialogs dialogs;
  MainWindow window{dialogs, folder.path()};
};

TEST_F(WindowPrintTest, CancelPrintsNothingAndRestoresTheLook) {
  dialogs.messageAnswers = {MessageAnswer::Cancel};
  PrintFromTheMenu();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Taliset"));
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("确定要打印当前窗口?"));
  EXPECT_EQ(dialogs.messages[0].icon, suiteui::MessageIcon::Information);
  EXPECT_EQ(dialogs.messages[0].buttons, suiteui::MessageButtons::OkCancel);
  EXPECT_TRUE(dialogs.printed.empty());
  ExpectWorkingLook();
}

TEST_F(WindowPrintTest, OkPrintsTheClientAreaWhiteAndWithoutButtons) {
  QPushButton* compute = Control<QPushButton>(&window, QStringLiteral("cmdCompute"));
  const QPoint buttonCentre = compute->mapTo(window.centralWidget(), compute->rect().center());
  QLineEdit* power = Control<QLineEdit>(&window, QStringLiteral("txtParameter_1"));
  const QPoint boxInside = power->mapTo(window.centralWidget(), QPoint(power->width() - 3, power->height() / 2));

  PrintFromTheMenu();  // the question answered OK
  ASSERT_EQ(dialogs.printed.size(), 1u);
  const QImage page = dialogs.printed[0].image;
  const qreal ratio = page.devicePixelRatio();
  EXPECT_EQ(page.size() / ratio, window.centralWidget()->size());
  auto at = [&](QPoint p) { return page.pixelColor(p * ratio); };
  EXPECT_EQ(at(QPoint(1, 1)), kWhite);
  EXPECT_EQ(at(buttonCentre), kWhite) << "a button was printed";
  EXPECT_EQ(at(boxInside), kWhite) << "a box kept its colour";
  ExpectWorkingLook();
}

TEST_F(WindowPrintTest, AFailingPrinterIsReportedAfterTheLookIsBack) {
  dialogs.printResult = {PrintOutcome::Failed, QStringLiteral("打印机脱机")};
  PrintFromTheMenu();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Taliset"));
  EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("打印失败：打印机脱机"));
  EXPECT_EQ(dialogs.messages[1].icon, suiteui::MessageIcon::Critical);
  EXPECT_EQ(dialogs.buttonsShown, (std::vector<bool>{false, true}));  // question on the printable look
  ExpectWorkingLook();
}

TEST_F(WindowPrintTest, WithoutAPrinterTheWindowMayGoToAPdfFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("taliset.pdf"));
  dialogs.printResult = {PrintOutcome::NoPrinter, {}};
  dialogs.messageAnswers = {MessageAnswer::Ok, MessageAnswer::Yes};
  dialogs.saveAnswers = {path};
  PrintFromTheMenu();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].buttons, suiteui::MessageButtons::YesNo);
  EXPECT_EQ(dialogs.buttonsShown[1], false);  // the PDF gets the printable look too
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  ExpectWorkingLook();
}

// The real print system: the seam's printing is Qt's, only the question is
// answered by the test.
class RealPrinterSayingOk : public suiteui::QtDialogs {
 public:
  MessageAnswer Message(QWidget*, const suiteui::MessageRequest& request) override {
    questions.push_back(request.text);
    return MessageAnswer::Ok;
  }
  QStringList questions;
};

TEST(TalisetRealPrinter, ReferenceCaseWindowArrivesAsAPdf) {
  const std::optional<QDir> printer = suitetest::PdfPrinterFolder();
  if (!printer) GTEST_SKIP() << "SUITE_CUPS_PDF_DIR is not set: no PDF printer was set up (scripts/cups-pdf.sh)";
  suitetest::UserLocale guard(suitetest::UserLocale::FullStop());
  RealPrinterSayingOk dialogs;
  QTemporaryDir folder;
  MainWindow window(dialogs, folder.path());
  ASSERT_TRUE(suitetest::ShowActive(window));
  for (const testing::Entry& e : testing::kCase1) {
    QLineEdit* box = Control<QLineEdit>(&window, QString::fromLatin1(e.box));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    suitetest::Type(QString::fromUtf8(e.text));
  }
  QTest::mouseClick(Control<QPushButton>(&window, QStringLiteral("cmdCompute")), Qt::LeftButton);
  ASSERT_EQ(Control<QLabel>(&window, QStringLiteral("lblResultA"))->text(), QStringLiteral("A轴承:4859 万小时"));

  // Where the client area's parts land on the page: the printable area's
  // corner plus their place in the window, at the screen's size.
  QWidget* client = window.centralWidget();
  auto placeOf = [&](const char* name) {
    QWidget* w = Control<QWidget>(&window, QString::fromLatin1(name));
    return QRect(w->mapTo(client, QPoint(0, 0)), w->size());
  };
  const QRect compute = placeOf("cmdCompute");
  const QRect diagram = placeOf("picA");
  const QRect resultA = placeOf("lblResultA");
  const QRect number = placeOf("txtParameter_0");

  const QSet<QString> before = suitetest::PdfFiles(*printer);
  Control<QAction>(&window, QStringLiteral("mnuToolsPrint"))->trigger();
  EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("确定要打印当前窗口?")});

  // The page read back at the screen's resolution: the client area at its
  // size from the printable area's corner, on white, the diagram and the
  // results drawn, no button.  (Qt prints a widget as a picture, so the page
  // has no text to search.)
  const int dpi = client->logicalDpiX();
  QImage page;
  // Other printing tests may run at the same time and share the queue: the
  // window's page is the new PDF that holds a picture and no text.
  const QString file = suitetest::WaitForNewPdf(*printer, before, [&](const QString& path) {
    page = suitetest::PdfPage(path, dpi);
    return !page.isNull() && suitetest::PdfTextLines(path).isEmpty();
  });
  ASSERT_FALSE(file.isEmpty()) << "no new PDF in " << printer->path().toStdString();
  // A window wider than the printable area is shrunk to fit it.
  QPrinter layout;
  const QRect printable = layout.pageLayout().paintRectPixels(dpi);
  const double f = std::min({1.0, double(printable.width()) / client->width(),
                             double(printable.height()) / client->height()});
  auto onPage = [&](QPoint p) { return printable.topLeft() + QPoint(qRound(p.x() * f), qRound(p.y() * f)); };
  auto inkIn = [&](const QRect& r) {
    int ink = 0;
    const QRect scaled(onPage(r.topLeft()), onPage(r.bottomRight()));
    for (int y = scaled.top(); y <= scaled.bottom(); ++y)
      for (int x = scaled.left(); x <= scaled.right(); ++x)
        if (page.valid(x, y) && qGray(page.pixel(x, y)) < 128) ++ink;
    return ink;
  };
  EXPECT_GE(qGray(page.pixel(onPage(QPoint(2, 2)))), 250) << "the ground is not white";
  EXPECT_EQ(inkIn(compute.adjusted(2, 2, -2, -2)), 0) << "the compute button was printed";
  EXPECT_GT(inkIn(diagram), 80) << "no shaft diagram on the page";
  EXPECT_GT(inkIn(resultA), 30) << "no life of bearing A on the page";
  EXPECT_GT(inkIn(number), 10) << "no record number on the page";
}

}  // namespace
}  // namespace taliset
