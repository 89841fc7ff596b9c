// A window's saved-case commands as the user meets them: 打开算例… (Ctrl+O),
// 保存算例 (Ctrl+S), 算例另存为… (Ctrl+Shift+S) and 最近的算例 in a 文件
// menu; a case dropped onto the window or named on the command line; the
// case's file name and a modified mark in the title; the question before
// unsaved work would be lost when the window closes.  What happens is the
// case keeper's (Qt-free); this class only wires it to the window.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "suitemodel/case_keeper.h"
#include "suiteui/dialogs.h"
#include "suiteui/model_view.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace suiteui {

class CaseCommands : public QObject {
 public:
  // `title` is the window's own title, shown alone while no case file
  // belongs to the window and after "<file>[*] - " once one does.
  CaseCommands(QWidget& window, suitemodel::CaseKeeper& keeper, DialogSeam& seam, const QString& title);

  // The four entries, appended to a window's 文件 menu.
  void AddTo(QMenu& file);
  // A compact menu bar with a 文件 menu holding them, for a window that has
  // no menu bar of its own (put it above the form with the layout's
  // setMenuBar, so the form keeps its place and the window grows by the
  // bar's height).
  QMenuBar* MakeMenuBar();

  // Opens the first argument that names a file (the command line, a
  // desktop's double click).
  void OpenFromArguments(const QStringList& arguments);
  // Shows whether the inputs differ from the case's file: call after every
  // change of the model.
  void Refresh();

  QAction* openAction() const { return open_; }
  QAction* saveAction() const { return save_; }
  QAction* saveAsAction() const { return saveAs_; }
  QMenu* recentMenu() const { return recent_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Open(const QString& path);
  void FillRecent();
  void Saved(const std::string& path);
  void ShowTitle();

  QWidget& window_;
  suitemodel::CaseKeeper& keeper_;
  SeamPort port_;
  QString title_;
  QAction* open_;
  QAction* save_;
  QAction* saveAs_;
  QMenu* recent_;
};

}  // namespace suiteui
