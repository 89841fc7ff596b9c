// The help of a program: HTML pages in a "help" folder shipped beside the
// program, shown in one help window with a table of contents, opened by F1
// from any window of the program.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QListWidget;
class QTextBrowser;

namespace suiteui {

class DialogSeam;

// Where the help pages of `program` are: "<program folder>/help" when it
// holds an index.html, else the installed layout
// "<program folder>/../share/<program>/help"; empty when neither does.
QString FindHelpFolder(const QString& programFolder, const QString& program);

// The pages of a help folder in reading order: index.html first, then the
// other .html files by name.
QStringList HelpPages(const QString& folder);

// One window: the table of contents (each page's <title>) on the left, the
// page on the right.  It does not keep the program running by itself.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow(const QString& folder, const QString& title, QWidget* parent = nullptr);
  // Opens a page of the folder by file name.
  void ShowPage(const QString& fileName);

 private:
  void OnContentsRowChanged(int row);

  QString folder_;
  QStringList pages_;
  QListWidget* contents_ = nullptr;
  QTextBrowser* browser_ = nullptr;
};

// The application-wide F1 key: install it with
// QApplication::installEventFilter.  F1 in any window opens (or raises) the
// help window; with no help folder the user is told so in a box titled with
// the program's name.
class HelpKey : public QObject {
  Q_OBJECT

 public:
  // `programFolder` defaults to the folder of the running program.
  HelpKey(DialogSeam& dialogs, const QString& program, const QString& title,
          const QString& programFolder = QString());
  ~HelpKey() override;

  void Show(QWidget* parent);
  HelpWindow* Window() const { return window_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DialogSeam& dialogs_;
  QString program_;
  QString title_;
  QString programFolder_;
  QPointer<HelpWindow> window_;
};

}  // namespace suiteui
