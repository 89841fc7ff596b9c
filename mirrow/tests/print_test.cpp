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

#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "worked_printout.h"

namespace mirrow {
namespace {

using testing::kWorkedPrintout;

QSet<QString> PdfFiles(const QDir& folder) {
  const QStringList names = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
  return {names.begin(), names.end()};
}

// The text of a PDF page by page as pdftotext lays it out, one entry a
// non-empty line with trailing blanks removed.
QStringList PdfLines(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
  QStringList lines;
  for (QString line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    line.remove(QLatin1Char('\f'));
    // The PDF writer names an ideograph by the first code point the font
    // maps to its glyph, so some come out as their radical twins: 面 as the
    // Kangxi radical U+2FAF (compatibility normalisation maps those back),
    // 角, 齿 and 长 as CJK radical supplement characters (no normalisation
    // covers those; the three of the printout are mapped here).
    line = line.normalized(QString::NormalizationForm_KC);
    line.replace(QChar(0x2EC6), QChar(0x89D2));  // 角
    line.replace(QChar(0x2EEE), QChar(0x9F7F));  // 齿
    line.replace(QChar(0x2ED3), QChar(0x957F));  // 长
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    if (!line.isEmpty()) lines.append(line);
  }
  return lines;
}

TEST(MirrowRealPrinter, WorkedExamplePrintsTheTwentyLinesIntoAPdf) {
  const QByteArray folderName = qgetenv("SUITE_CUPS_PDF_DIR");
  if (folderName.isEmpty())
    GTEST_SKIP() << "SUITE_CUPS_PDF_DIR is not set: no PDF printer was set up (scripts/cups-pdf.sh)";
  const QDir folder(QString::fromLocal8Bit(folderName));
  ASSERT_TRUE(folder.exists()) << folderName.constData();

  suitetest::UserLocale guard(suitetest::UserLocale::FullStop());
  suiteui::QtDialogs dialogs;  // the real printer, no script
  Form1 window(dialogs);
  ASSERT_TRUE(suitetest::ShowActive(window));
  QTest::mouseClick(suitetest::Control<QPushButton>(&window, QStringLiteral("Command1")), Qt::LeftButton);

  const QSet<QString> before = PdfFiles(folder);
  QTest::mouseClick(suitetest::Control<QPushButton>(&window, QStringLiteral("Command3")), Qt::LeftButton);

  // The job goes through the print system's filters and the PDF backend; the
  // file appears while it is being written, so wait for a new one whose text
  // is complete.
  QStringList text;
  QString file;
  const bool arrived = QTest::qWaitFor(
      [&] {
        for (const QString& name : PdfFiles(folder) - before) {
          file = folder.filePath(name);
          text = PdfLines(file);
          if (text == kWorkedPrintout) return true;
        }
        return false;
      },
      60000);
  EXPECT_TRUE(arrived) << "no new PDF with the printout in " << folderName.constData()
                       << "; last file seen: " << file.toStdString() << " with text:\n"
                       << text.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace mirrow
