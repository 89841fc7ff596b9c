// The one seam through which a window reaches the user outside itself:
// message boxes, file dialogs, printing and the single-copy check.  Windows
// call Dialogs(); tests install a ScriptedDialogs that records every request
// and answers from a script, so no human is needed.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <vector>

class QLockFile;
class QWidget;

namespace suiteui {

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageRequest {
  QString title;
  QString text;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
};

struct FileRequest {
  QString caption;
  QString directory;      // where the dialog starts; empty: the current folder
  QString proposedName;   // e.g. "cs.txt"
  QString filter;         // Qt filter list, entries separated by ";;"
  QString defaultSuffix;  // e.g. "txt"
};

class DialogSeam {
 public:
  virtual ~DialogSeam() = default;
  virtual MessageAnswer Message(QWidget* parent, const MessageRequest& request) = 0;
  // The chosen path, or an empty text when the user cancelled.
  virtual QString SaveFileName(QWidget* parent, const FileRequest& request) = 0;
  virtual QString OpenFileName(QWidget* parent, const FileRequest& request) = 0;
  // Lines of text on the default printer, top left of the first page, in
  // the printer's default font.  False (with a reason) when it failed.
  virtual bool PrintText(QWidget* parent, const QStringList& lines, QString* error) = 0;
  // An image on the default printer, top left of the first page.
  virtual bool PrintImage(QWidget* parent, const QImage& image, QString* error) = 0;
  // True when another copy of the program named by `key` is running; the
  // first caller holds the claim until the process ends.
  virtual bool OtherCopyRunning(const QString& key) = 0;
};

// The installed seam; the real dialogs unless a test installed another.
DialogSeam& Dialogs();
// Installs `seam` (not owned); nullptr restores the real dialogs.
void SetDialogs(DialogSeam* seam);

// Convenience: a modal message box with an OK button.
void ShowMessage(QWidget* parent, const QString& title, const QString& text,
                 MessageIcon icon = MessageIcon::None);

class QtDialogs : public DialogSeam {
 public:
  QtDialogs();
  ~QtDialogs() override;
  MessageAnswer Message(QWidget* parent, const MessageRequest& request) override;
  QString SaveFileName(QWidget* parent, const FileRequest& request) override;
  QString OpenFileName(QWidget* parent, const FileRequest& request) override;
  bool PrintText(QWidget* parent, const QStringList& lines, QString* error) override;
  bool PrintImage(QWidget* parent, const QImage& image, QString* error) override;
  bool OtherCopyRunning(const QString& key) override;

 private:
  std::vector<std::unique_ptr<QLockFile>> locks_;
};

// For tests: records every request and answers from queues.  A message with
// no scripted answer gets Ok (or Yes / Cancel as the buttons allow: the first
// button); a file dialog with no scripted answer is cancelled.
class ScriptedDialogs : public DialogSeam {
 public:
  struct Printed {
    QStringList lines;
    QImage image;
  };

  MessageAnswer Message(QWidget* parent, const MessageRequest& request) override;
  QString SaveFileName(QWidget* parent, const FileRequest& request) override;
  QString OpenFileName(QWidget* parent, const FileRequest& request) override;
  bool PrintText(QWidget* parent, const QStringList& lines, QString* error) override;
  bool PrintImage(QWidget* parent, const QImage& image, QString* error) override;
  bool OtherCopyRunning(const QString& key) override;

  std::vector<MessageRequest> messages;
  std::vector<FileRequest> fileRequests;
  std::vector<Printed> printed;
  std::deque<MessageAnswer> messageAnswers;
  std::deque<QString> fileAnswers;
  bool printerFails = false;
  bool otherCopyRunning = false;
};

// Installs a ScriptedDialogs for the lifetime of the guard.
class ScopedScriptedDialogs {
 public:
  ScopedScriptedDialogs() { SetDialogs(&dialogs); }
  ~ScopedScriptedDialogs() { SetDialogs(nullptr); }
  ScopedScriptedDialogs(const ScopedScriptedDialogs&) = delete;
  ScopedScriptedDialogs& operator=(const ScopedScriptedDialogs&) = delete;
  ScriptedDialogs* operator->() { return &dialogs; }
  ScriptedDialogs dialogs;
};

}  // namespace suiteui
