#include "suiteui/model_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "suiteui/settings.h"

namespace suiteui {

namespace {

MessageIcon SeamIcon(suitemodel::Icon icon) {
  switch (icon) {
    case suitemodel::Icon::None: return MessageIcon::None;
    case suitemodel::Icon::Information: return MessageIcon::Information;
    case suitemodel::Icon::Warning: return MessageIcon::Warning;
    case suitemodel::Icon::Critical: return MessageIcon::Critical;
    case suitemodel::Icon::Question: return MessageIcon::Question;
  }
  return MessageIcon::None;
}

MessageButtons SeamButtons(suitemodel::Buttons buttons) {
  switch (buttons) {
    case suitemodel::Buttons::Ok: return MessageButtons::Ok;
    case suitemodel::Buttons::OkCancel: return MessageButtons::OkCancel;
    case suitemodel::Buttons::YesNo: return MessageButtons::YesNo;
    case suitemodel::Buttons::SaveDiscardCancel: return MessageButtons::SaveDiscardCancel;
  }
  return MessageButtons::Ok;
}

suitemodel::Answer ModelAnswer(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok: return suitemodel::Answer::Ok;
    case MessageAnswer::Cancel: return suitemodel::Answer::Cancel;
    case MessageAnswer::Yes: return suitemodel::Answer::Yes;
    case MessageAnswer::No: return suitemodel::Answer::No;
    case MessageAnswer::Save: return suitemodel::Answer::Save;
    case MessageAnswer::Discard: return suitemodel::Answer::Discard;
  }
  return suitemodel::Answer::Cancel;
}

}  // namespace

suitemodel::Answer SeamPort::Ask(const suitemodel::Message& message) {
  return ModelAnswer(seam_.Message(parent_, {QString::fromStdString(message.title),
                                             QString::fromStdString(message.text), SeamIcon(message.icon),
                                             SeamButtons(message.buttons)}));
}

std::optional<std::string> SeamPort::ChooseFile(const suitemodel::FileQuestion& question) {
  const QString dialog = QString::fromStdString(question.dialog);
  FileRequest request{QString::fromStdString(question.caption), LastFolder(dialog),
                      QString::fromStdString(question.proposedName), QString::fromStdString(question.filter),
                      QString::fromStdString(question.defaultSuffix)};
  const QString path = question.save ? seam_.SaveFileName(parent_, request) : seam_.OpenFileName(parent_, request);
  if (path.isEmpty()) return std::nullopt;
  RememberFolder(dialog, path);
  return path.toStdString();
}

bool SeamPort::ProgramInstalled(std::string_view program) {
  return !seam_.ProgramPath(QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size()))).isEmpty();
}

bool SeamPort::StartProgram(std::string_view program, const std::string& path) {
  return seam_.StartProgram(QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size())),
                            {QString::fromStdString(path)});
}

void MirrorText(QLineEdit& box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (box.text() == shown) return;
  const QSignalBlocker quiet(box);
  box.setText(shown);
}

void MirrorText(QLabel& label, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (label.text() != shown) label.setText(shown);
}

}  // namespace suiteui
