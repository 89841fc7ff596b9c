// 打印 on a real print system: with a PDF printer as the default destination
// the printout arrives as a PDF file whose text is the twenty lines.  The
// test command sets up the printer and names the folder the files arrive in
// (SUITE_CUPS_PDF_DIR); without it the test is skipped.
#include "mirrow/form1.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include "suitetest/pdf_printer.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "worked_printout.h"

namespace mirrow {
namespace {

using testing::kWorkedPrintout;

TEST(MirrowRealPrinter, WorkedExamplePrintsTheTwentyLinesIntoAPdf) {
  const std::optional<QDir> printer = suitetest::PdfPrinterFolder();
  if (!printer) GTEST_SKIP() << "SUITE_CUPS_PDF_DIR is not set: no PDF printer was set up (scripts/cups-pdf.sh)";
  const QDir folder = *printer;
  ASSERT_TRUE(folder.exists()) << folder.path().toStdString();

  suitetest::UserLocale guard(suitetest::UserLocale::FullStop());
  suiteui::QtDialogs dialogs;  // the real printer, no script
  Form1 window(dialogs);
  ASSERT_TRUE(suitetest::ShowActive(window));
  QTest::mouseClick(suitetest::Control<QPushButton>(&window, QStringLiteral("Command1")), Qt::LeftButton);

  const QSet<QString> before = suitetest::PdfFiles(folder);
  QTest::mouseClick(suitetest::Control<QPushButton>(&window, QStringLiteral("Command3")), Qt::LeftButton);

  // The job goes through the print system's filters and the PDF backend; the
  // file appears while it is being written, so wait for a new one whose text
  // is complete.
  QStringList text;
  const QString file = suitetest::WaitForNewPdf(folder, before, [&](const QString& path) {
    text = suitetest::PdfLines(path);
    return text == kWorkedPrintout;
  });
  EXPECT_FALSE(file.isEmpty()) << "no new PDF with the printout in " << folder.path().toStdString()
                               << "; last text seen:\n" << text.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace mirrow
