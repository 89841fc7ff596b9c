#include "suiteui/dialogs.h"
#include "suiteui/look.h"

#include <algorithm>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QFileDialog>
#include <QLockFile>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

namespace suiteui {

namespace {

// The answer of a box closed without a button (Escape, the title bar).
MessageAnswer Dismissed(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::OkCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::SaveDiscardCancel: return MessageAnswer::Cancel;
  }
  return MessageAnswer::Cancel;
}

}  // namespace

void ShowMessage(DialogSeam& seam, QWidget* parent, const QString& title, const QString& text,
                 MessageIcon icon) {
  seam.Message(parent, {title, text, icon, MessageButtons::Ok});
}

bool RefuseSecondCopy(DialogSeam& seam, const SingleCopyRule& rule) {
  if (!seam.OtherCopyRunning(rule.key)) return false;
  ShowMessage(seam, nullptr, rule.title, rule.text, rule.icon);
  return true;
}

// ------------------------------------------------------------ printing --

bool PaintTextPages(QPrinter& printer, const QStringList& lines, const QFont& font, QString* error) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error) *error = QStringLiteral("无法开始打印");
    return false;
  }
  // Point sizes follow the device, so the face has its size on paper; the
  // print face keeps every character's code in a PDF's text layer.
  painter.setFont(QFont(PrintFace(font), &printer));
  const QFontMetrics metrics = painter.fontMetrics();
  const int bottom = printer.height();
  int y = metrics.ascent();
  for (const QString& line : lines) {
    if (y + metrics.descent() > bottom) {
      printer.newPage();
      y = metrics.ascent();
    }
    painter.drawText(0, y, line);
    y += metrics.lineSpacing();
  }
  return painter.end();
}

bool PaintWidgetPage(QPrinter& printer, QWidget& widget, QString* error) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error) *error = QStringLiteral("无法开始打印");
    return false;
  }
  // One logical pixel of the screen is 1/logicalDpi inch on paper too, unless
  // the widget is larger than the printable area: then it is shrunk to fit
  // rather than cut off.  Qt draws a widget for a printer into a picture at
  // the printer's resolution and prints that: sharp, but its texts are pixels.
  const double scale = std::min({double(printer.resolution()) / widget.logicalDpiX(),
                                 double(printer.width()) / widget.width(),
                                 double(printer.height()) / widget.height()});
  painter.scale(scale, scale);
  widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return painter.end();
}

namespace {

// Asks whether to save the pages as PDF; the file name, or empty.
QString AskForPdf(DialogSeam& seam, QWidget* parent, const QString& title) {
  const MessageAnswer answer = seam.Message(
      parent, {title, QStringLiteral("没有配置打印机。是否将打印内容保存为 PDF 文件？"),
               MessageIcon::Question, MessageButtons::YesNo});
  if (answer != MessageAnswer::Yes) return {};
  return seam.SaveFileName(parent, {QStringLiteral("保存为 PDF 文件"), {}, QStringLiteral("打印.pdf"),
                                    QStringLiteral("PDF 文件 (*.pdf)"), QStringLiteral("pdf")});
}

}  // namespace

bool OfferPdfInstead(DialogSeam& seam, QWidget* parent, const QString& title,
                     const std::function<bool(QPrinter&, QString*)>& paint) {
  const QString path = AskForPdf(seam, parent, title);
  if (path.isEmpty()) return false;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(path);
  QString error;
  if (!paint(pdf, &error)) {
    ShowMessage(seam, parent, title,
                QStringLiteral("无法写入文件 %1：%2").arg(QDir::toNativeSeparators(path), error),
                MessageIcon::Critical);
    return false;
  }
  return true;
}

void ReportPrintFailure(DialogSeam& seam, QWidget* parent, const QString& title,
                        const PrintResult& result) {
  if (result.outcome != PrintOutcome::Failed) return;
  ShowMessage(seam, parent, title, QStringLiteral("打印失败：") + result.error, MessageIcon::Critical);
}

bool PrintTextOrOfferPdf(DialogSeam& seam, QWidget* parent, const QString& title,
                         const QStringList& lines, const QFont& font) {
  const PrintResult result = seam.PrintText(parent, lines, font);
  switch (result.outcome) {
    case PrintOutcome::Printed:
      return true;
    case PrintOutcome::Failed:
      ReportPrintFailure(seam, parent, title, result);
      return false;
    case PrintOutcome::Cancelled:
      return false;
    case PrintOutcome::NoPrinter:
      break;
  }
  return OfferPdfInstead(seam, parent, title,
                         [&](QPrinter& p, QString* e) { return PaintTextPages(p, lines, font, e); });
}

QString DialogSeam::ProgramPath(const QString& program) {
  const QDir here(QCoreApplication::applicationDirPath());
  // Installed copies share a folder; built ones have a folder each.
  for (const QString& candidate : {here.filePath(program), here.filePath(QStringLiteral("../%1/%1").arg(program))}) {
    const QFileInfo file(candidate);
    if (file.isFile() && file.isExecutable()) return file.canonicalFilePath();
  }
  return QStandardPaths::findExecutable(program);
}

bool DialogSeam::StartProgram(const QString& program, const QStringList& arguments) {
  const QString path = ProgramPath(program);
  return !path.isEmpty() && QProcess::startDetached(path, arguments);
}

// ------------------------------------------------------------ real ones --

QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

MessageAnswer QtDialogs::Message(QWidget* parent, const MessageRequest& request) {
  QMessageBox box(parent);
  box.setWindowTitle(request.title);
  box.setText(request.text);
  switch (request.icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
  }
  switch (request.buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::SaveDiscardCancel:
      box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
      box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
      box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
      box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
      box.setDefaultButton(QMessageBox::Save);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  box.exec();
  // The button the user clicked decides, not exec()'s return code.
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Save: return MessageAnswer::Save;
    case QMessageBox::Discard: return MessageAnswer::Discard;
    default: return Dismissed(request.buttons);
  }
}

namespace {

// The extension of a file type that lists exactly one pattern "*.ext".
std::optional<QString> SingleSuffix(const QString& filter) {
  static const QRegularExpression patterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
  const QRegularExpressionMatch match = patterns.match(filter);
  if (!match.hasMatch()) return std::nullopt;
  const QStringList list = match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  static const QRegularExpression plain(QStringLiteral("^\\*\\.([^*?.\\[\\]]+)$"));
  const QRegularExpressionMatch one = list.size() == 1 ? plain.match(list.first()) : QRegularExpressionMatch();
  if (!one.hasMatch()) return std::nullopt;
  return one.captured(1);
}

QString RunFileDialog(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, request.caption, request.directory, request.filter);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (mode == QFileDialog::AcceptSave) {
    // A name typed without an extension takes that of the file type shown,
    // where the type names exactly one ("PDF文件(*.pdf)"), else the
    // caller's default, if any.
    const auto suffixOf = [request](const QString& filter) {
      return SingleSuffix(filter).value_or(request.defaultSuffix);
    };
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
  } else if (!request.defaultSuffix.isEmpty()) {
    dialog.setDefaultSuffix(request.defaultSuffix);
  }
  if (!request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

// The default printer, or none when no printer is configured.
bool HasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

template <class Paint>
PrintResult PrintOnDefault(Paint paint) {
  if (!HasDefaultPrinter()) return {PrintOutcome::NoPrinter, {}};
  QPrinter printer(QPrinter::HighResolution);
  if (!printer.isValid()) return {PrintOutcome::NoPrinter, {}};
  QString error;
  if (!paint(printer, &error)) return {PrintOutcome::Failed, error};
  if (printer.printerState() == QPrinter::Error) return {PrintOutcome::Failed, QStringLiteral("打印机报告错误")};
  return {};
}

}  // namespace

QString QtDialogs::SaveFileName(QWidget* parent, const FileRequest& request) {
  return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

QString QtDialogs::OpenFileName(QWidget* parent, const FileRequest& request) {
  return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

PrintResult QtDialogs::PrintText(QWidget*, const QStringList& lines, const QFont& font) {
  return PrintOnDefault([&](QPrinter& p, QString* e) { return PaintTextPages(p, lines, font, e); });
}

PrintResult QtDialogs::PrintWidget(QWidget*, QWidget& widget) {
  return PrintOnDefault([&](QPrinter& p, QString* e) { return PaintWidgetPage(p, widget, e); });
}

PrintResult QtDialogs::PrintPreview(QWidget* parent, const QString& title, const PagePainter& paint) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setWindowTitle(title);
  // The preview and the print job both ask for the pages; what the print job
  // got is what counts.
  bool painted = true;
  QString error;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
    error.clear();
    painted = paint(*target, &error);
  });
  if (dialog.exec() != QDialog::Accepted) return {PrintOutcome::Cancelled, {}};
  if (!painted) return {PrintOutcome::Failed, error};
  if (printer.printerState() == QPrinter::Error) return {PrintOutcome::Failed, QStringLiteral("打印机报告错误")};
  return {};
}

bool QtDialogs::OtherCopyRunning(const QString& key) {
  // The user's runtime folder: one claim per user and session, removed with it.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  QDir().mkpath(folder);
  auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(key + QStringLiteral(".lock")));
  lock->setStaleLockTime(0);  // a lock left by a crashed copy is recognised by its process id
  if (!lock->tryLock(0)) return lock->error() == QLockFile::LockFailedError;
  locks_.push_back(std::move(lock));
  return false;
}

}  // namespace suiteui
