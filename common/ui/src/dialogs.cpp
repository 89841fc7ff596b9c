#include "suiteui/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLockFile>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

namespace suiteui {

namespace {

DialogSeam*& Installed() {
  static DialogSeam* seam = nullptr;
  return seam;
}

QtDialogs& Real() {
  static QtDialogs real;
  return real;
}

MessageAnswer FirstButton(MessageButtons buttons) {
  return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

}  // namespace

DialogSeam& Dialogs() { return Installed() ? *Installed() : Real(); }

void SetDialogs(DialogSeam* seam) { Installed() = seam; }

void ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) {
  Dialogs().Message(parent, {title, text, icon, MessageButtons::Ok});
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
  }
  switch (box.exec()) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return request.buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel
                                                                : FirstButton(request.buttons);
  }
}

namespace {

QString RunFileDialog(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, request.caption, request.directory, request.filter);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.proposedName.isEmpty()) dialog.selectFile(request.proposedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

QString QtDialogs::SaveFileName(QWidget* parent, const FileRequest& request) {
  return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

QString QtDialogs::OpenFileName(QWidget* parent, const FileRequest& request) {
  return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

namespace {

// Opens a print job on the default printer; false with a reason when there is
// no printer or the job cannot start.
bool BeginPrinting(QPrinter& printer, QPainter& painter, QString* error) {
  if (!printer.isValid()) {
    if (error) *error = QStringLiteral("没有可用的打印机");
    return false;
  }
  if (!painter.begin(&printer)) {
    if (error) *error = QStringLiteral("无法开始打印");
    return false;
  }
  return true;
}

}  // namespace

bool QtDialogs::PrintText(QWidget*, const QStringList& lines, QString* error) {
  QPrinter printer;
  QPainter painter;
  if (!BeginPrinting(printer, painter, error)) return false;
  const QFontMetrics metrics = painter.fontMetrics();
  int y = metrics.ascent();
  for (const QString& line : lines) {
    if (y > printer.height() - metrics.descent()) {
      printer.newPage();
      y = metrics.ascent();
    }
    painter.drawText(0, y, line);
    y += metrics.lineSpacing();
  }
  return painter.end();
}

bool QtDialogs::PrintImage(QWidget*, const QImage& image, QString* error) {
  QPrinter printer;
  QPainter painter;
  if (!BeginPrinting(printer, painter, error)) return false;
  painter.drawImage(0, 0, image);
  return painter.end();
}

bool QtDialogs::OtherCopyRunning(const QString& key) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(key + QStringLiteral(".lock")));
  lock->setStaleLockTime(0);  // a lock left by a crashed copy is recognised by its process id
  if (!lock->tryLock(0)) return lock->error() == QLockFile::LockFailedError;
  locks_.push_back(std::move(lock));
  return false;
}

// ------------------------------------------------------------- scripted --

MessageAnswer ScriptedDialogs::Message(QWidget*, const MessageRequest& request) {
  messages.push_back(request);
  if (messageAnswers.empty()) return FirstButton(request.buttons);
  const MessageAnswer answer = messageAnswers.front();
  messageAnswers.pop_front();
  return answer;
}

QString ScriptedDialogs::SaveFileName(QWidget*, const FileRequest& request) {
  fileRequests.push_back(request);
  if (fileAnswers.empty()) return {};
  QString answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

QString ScriptedDialogs::OpenFileName(QWidget* parent, const FileRequest& request) {
  return SaveFileName(parent, request);
}

bool ScriptedDialogs::PrintText(QWidget*, const QStringList& lines, QString* error) {
  if (printerFails) {
    if (error) *error = QStringLiteral("没有可用的打印机");
    return false;
  }
  printed.push_back({lines, {}});
  return true;
}

bool ScriptedDialogs::PrintImage(QWidget*, const QImage& image, QString* error) {
  if (printerFails) {
    if (error) *error = QStringLiteral("没有可用的打印机");
    return false;
  }
  printed.push_back({{}, image});
  return true;
}

bool ScriptedDialogs::OtherCopyRunning(const QString&) { return otherCopyRunning; }

}  // namespace suiteui
