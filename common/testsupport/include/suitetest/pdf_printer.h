// The PDF printer of the test command (a CUPS queue writing PDF files into a
// folder named by SUITE_CUPS_PDF_DIR): finding what a print job produced and
// reading it back as text and as a picture.
#pragma once

#include <QDir>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace suitetest {

// The folder the PDF printer writes into; none when the test command did
// not set one up (the real-printing tests skip then).
std::optional<QDir> PdfPrinterFolder();

QSet<QString> PdfFiles(const QDir& folder);

// The text of a PDF as pdftotext lays it out, one entry a non-empty line
// with trailing blanks removed, ideographs the PDF names by their radical
// twins mapped back.
QStringList PdfLines(const QString& path);

// The text layer exactly as pdftotext gives it, one entry a non-empty line
// with trailing blanks removed: no mapping of any character.
QStringList PdfTextLines(const QString& path);

// What pdffonts lists, one entry a font: name, type and whether it is
// embedded; empty when it cannot be read.
struct PdfFont {
  QString name;
  QString type;
  bool embedded = false;
};
std::vector<PdfFont> PdfFonts(const QString& path);

// The number of pages (pdfinfo); 0 when it cannot be read.
int PdfPageCount(const QString& path);

// The first page at `dpi` (pdftoppm); a null image when it cannot be read.
QImage PdfPage(const QString& path, int dpi);

// Waits (up to `milliseconds`) for a PDF file not in `before` for which
// `complete` holds (the file appears while it is still being written);
// its path, or empty.
QString WaitForNewPdf(const QDir& folder, const QSet<QString>& before,
                      const std::function<bool(const QString& path)>& complete, int milliseconds = 60000);

}  // namespace suitetest
