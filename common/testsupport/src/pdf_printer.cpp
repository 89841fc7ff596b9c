#include "suitetest/pdf_printer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace suitetest {

std::optional<QDir> PdfPrinterFolder() {
  const QByteArray name = qgetenv("SUITE_CUPS_PDF_DIR");
  if (name.isEmpty()) return std::nullopt;
  return QDir(QString::fromLocal8Bit(name));
}

QSet<QString> PdfFiles(const QDir& folder) {
  const QStringList names = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
  return {names.begin(), names.end()};
}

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
    // covers those; the ones the suite prints are mapped here).
    line = line.normalized(QString::NormalizationForm_KC);
    line.replace(QChar(0x2EC6), QChar(0x89D2));  // 角
    line.replace(QChar(0x2EEE), QChar(0x9F7F));  // 齿
    line.replace(QChar(0x2ED3), QChar(0x957F));  // 长
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    if (!line.isEmpty()) lines.append(line);
  }
  return lines;
}

namespace {

// The standard output of a poppler tool, empty when it failed.
QString Poppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QStringList PdfTextLines(const QString& path) {
  QStringList lines;
  const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                              QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  for (QString line : text.split(QLatin1Char('\n'))) {
    line.remove(QLatin1Char('\f'));
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    if (!line.isEmpty()) lines.append(line);
  }
  return lines;
}

std::vector<PdfFont> PdfFonts(const QString& path) {
  // name type... encoding emb sub uni object ID; the type may hold blanks
  // ("CID TrueType"), the last six columns never do.
  std::vector<PdfFont> fonts;
  const QStringList lines = Poppler(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList fields = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() < 8) continue;
    PdfFont font;
    font.name = fields.first();
    font.type = fields.mid(1, fields.size() - 7).join(QLatin1Char(' '));
    font.embedded = fields[fields.size() - 5] == QLatin1String("yes");
    fonts.push_back(font);
  }
  return fonts;
}

int PdfPageCount(const QString& path) {
  for (const QString& line : Poppler(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
  }
  return 0;
}

QImage PdfPage(const QString& path, int dpi) {
  QTemporaryDir folder;
  if (!folder.isValid()) return {};
  const QString stem = folder.filePath(QStringLiteral("page"));
  QProcess pdftoppm;
  pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                              path, stem});
  if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0) return {};
  return QImage(stem + QStringLiteral(".png"));
}

QString WaitForNewPdf(const QDir& folder, const QSet<QString>& before,
                      const std::function<bool(const QString& path)>& complete, int milliseconds) {
  QString found;
  const bool arrived = QTest::qWaitFor(
      [&] {
        for (const QString& name : PdfFiles(folder) - before) {
          if (complete(folder.filePath(name))) {
            found = folder.filePath(name);
            return true;
          }
        }
        return false;
      },
      milliseconds);
  return arrived ? found : QString();
}

}  // namespace suitetest
