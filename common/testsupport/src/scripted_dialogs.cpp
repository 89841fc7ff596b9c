#include "suitetest/scripted_dialogs.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

namespace suitetest {

using suiteui::FileRequest;
using suiteui::MessageAnswer;
using suiteui::MessageButtons;
using suiteui::MessageRequest;
using suiteui::PagePainter;
using suiteui::PrintOutcome;
using suiteui::PrintResult;

namespace {

QString NextAnswer(std::deque<QString>& answers) {
  if (answers.empty()) return {};
  QString answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace

MessageAnswer ScriptedDialogs::Message(QWidget*, const MessageRequest& request) {
  messages.push_back(request);
  if (messageAnswers.empty()) {
    switch (request.buttons) {
      case MessageButtons::YesNo: return MessageAnswer::Yes;
      case MessageButtons::SaveDiscardCancel: return MessageAnswer::Discard;  // nobody to save for
      default: return MessageAnswer::Ok;
    }
  }
  const MessageAnswer answer = messageAnswers.front();
  messageAnswers.pop_front();
  return answer;
}

QString ScriptedDialogs::SaveFileName(QWidget*, const FileRequest& request) {
  saveRequests.push_back(request);
  return NextAnswer(saveAnswers);
}

QString ScriptedDialogs::OpenFileName(QWidget*, const FileRequest& request) {
  openRequests.push_back(request);
  return NextAnswer(openAnswers);
}

PrintResult ScriptedDialogs::PrintText(QWidget*, const QStringList& lines, const QFont& font) {
  if (printResult.outcome == PrintOutcome::Printed) printed.push_back({lines, font, {}});
  return printResult;
}

PrintResult ScriptedDialogs::PrintWidget(QWidget*, QWidget& widget) {
  if (printResult.outcome == PrintOutcome::Printed) printed.push_back({{}, {}, widget.grab().toImage()});
  return printResult;
}

PrintResult ScriptedDialogs::PrintPreview(QWidget*, const QString& title, const PagePainter& paint) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("preview.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  QString error;
  if (!folder.isValid() || !paint(printer, &error)) return {PrintOutcome::Failed, error};
  QFile file(path);
  previews.push_back({title, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()});
  return previewResult;
}

bool ScriptedDialogs::OtherCopyRunning(const QString&) { return otherCopyRunning; }

QString ScriptedDialogs::ProgramPath(const QString& program) {
  return installed.contains(program) ? QStringLiteral("/usr/bin/") + program : QString();
}

bool ScriptedDialogs::StartProgram(const QString& program, const QStringList& arguments) {
  if (!installed.contains(program)) return false;
  started << (QStringList{program} + arguments).join(QLatin1Char(' '));
  return true;
}

}  // namespace suitetest
