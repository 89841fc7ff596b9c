// The one seam through which a window reaches the user outside itself:
// message boxes, file dialogs, printing and the single-copy check.  Each
// window is handed its seam when it is built: the program hands it the real
// Qt dialogs, tests a scripted seam of their own that records every request
// and answers from a script, so no human is needed.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLockFile;
class QPrinter;
class QWidget;

namespace suiteui {

enum class MessageIcon { None, Information, Warning, Critical, Question };
// SaveDiscardCancel: the question before unsaved work would be lost
// (保存 / 不保存 / 取消).
enum class MessageButtons { Ok, OkCancel, YesNo, SaveDiscardCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No, Save, Discard };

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

// What became of a print job.  Cancelled: the user closed the print dialog
// without printing.
enum class PrintOutcome { Printed, NoPrinter, Failed, Cancelled };
struct PrintResult {
  PrintOutcome outcome = PrintOutcome::Printed;
  QString error;  // the reason, for Failed
};

// Paints a document's pages on the printer it is handed (a real printer, a
// preview or a PDF file); false with a reason when it could not.
using PagePainter = std::function<bool(QPrinter& printer, QString* error)>;

class DialogSeam {
 public:
  virtual ~DialogSeam() = default;
  virtual MessageAnswer Message(QWidget* parent, const MessageRequest& request) = 0;
  // The chosen path, or an empty text when the user cancelled.
  virtual QString SaveFileName(QWidget* parent, const FileRequest& request) = 0;
  virtual QString OpenFileName(QWidget* parent, const FileRequest& request) = 0;
  // Lines of text in `font` on the default printer, from the top left of the
  // printable area, continued on further pages when they do not fit.
  virtual PrintResult PrintText(QWidget* parent, const QStringList& lines, const QFont& font) = 0;
  // A widget as it looks now, children included, on the default printer:
  // top left of the printable area, at its size on the screen (its logical
  // pixels at the screen's logical resolution), shrunk only where it would
  // not fit the printable area.
  virtual PrintResult PrintWidget(QWidget* parent, QWidget& widget) = 0;
  // Qt's print dialog with a preview of the pages `paint` draws, titled
  // `title`: the user looks at the pages, chooses a printer and prints them,
  // or closes the preview (Cancelled).
  virtual PrintResult PrintPreview(QWidget* parent, const QString& title, const PagePainter& paint) = 0;
  // True when another copy of the program named by `key` runs for this user;
  // the first caller holds the claim until its process ends.
  virtual bool OtherCopyRunning(const QString& key) = 0;
  // Another program of the suite: its executable beside this program's (an
  // installed or a built copy) or on the search path, empty when there is
  // none; and starting it, detached, on `arguments`.
  virtual QString ProgramPath(const QString& program);
  virtual bool StartProgram(const QString& program, const QStringList& arguments);
};

// A modal message box with an OK button.
void ShowMessage(DialogSeam& seam, QWidget* parent, const QString& title, const QString& text,
                 MessageIcon icon = MessageIcon::None);

// How a program keeps to one running copy per user: the name of its claim,
// and the message box a second copy shows before it ends.
struct SingleCopyRule {
  QString key;
  QString title;
  QString text;
  MessageIcon icon = MessageIcon::None;
};

// True when another copy of the program runs for this user; the rule's
// message has then been shown and this copy must end.  Otherwise this copy
// holds the claim until it ends (a copy that crashed leaves no claim behind).
bool RefuseSecondCopy(DialogSeam& seam, const SingleCopyRule& rule);

// Prints through the seam and tells the user, in a box titled `title`, what
// went wrong.  With no printer configured it offers to save the same pages as
// a PDF file instead.  True when the pages were printed or saved.
bool PrintTextOrOfferPdf(DialogSeam& seam, QWidget* parent, const QString& title,
                         const QStringList& lines, const QFont& font);

// The two halves of PrintTextOrOfferPdf for callers that must do something
// in between: the offer of a PDF file when no printer is configured (true
// when the file was written by `paint`), and the box that reports a failed
// print job.
bool OfferPdfInstead(DialogSeam& seam, QWidget* parent, const QString& title,
                     const std::function<bool(QPrinter&, QString*)>& paint);
void ReportPrintFailure(DialogSeam& seam, QWidget* parent, const QString& title,
                        const PrintResult& result);

// The page painters shared by the printer and the PDF file.  False with a
// reason when the device could not be opened.
bool PaintTextPages(QPrinter& printer, const QStringList& lines, const QFont& font, QString* error);
bool PaintWidgetPage(QPrinter& printer, QWidget& widget, QString* error);

class QtDialogs : public DialogSeam {
 public:
  QtDialogs();
  ~QtDialogs() override;
  MessageAnswer Message(QWidget* parent, const MessageRequest& request) override;
  QString SaveFileName(QWidget* parent, const FileRequest& request) override;
  QString OpenFileName(QWidget* parent, const FileRequest& request) override;
  PrintResult PrintText(QWidget* parent, const QStringList& lines, const QFont& font) override;
  PrintResult PrintWidget(QWidget* parent, QWidget& widget) override;
  PrintResult PrintPreview(QWidget* parent, const QString& title, const PagePainter& paint) override;
  bool OtherCopyRunning(const QString& key) override;

 private:
  std::vector<std::unique_ptr<QLockFile>> locks_;
};

}  // namespace suiteui
