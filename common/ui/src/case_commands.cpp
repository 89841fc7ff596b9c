#include "suiteui/case_commands.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "suiteui/settings.h"

namespace suiteui {

namespace {

// The local file a drag brings, if it brings exactly one.
QString DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().first();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

CaseCommands::CaseCommands(QWidget& window, suitemodel::CaseKeeper& keeper, DialogSeam& seam, const QString& title)
    : QObject(&window), window_(window), keeper_(keeper), port_(seam, &window), title_(title) {
  keeper_.SetUserPort(&port_);
  keeper_.SetSavedListener([this](const std::string& path) { Saved(path); });

  open_ = new QAction(QStringLiteral("打开算例…"), this);
  open_->setObjectName(QStringLiteral("mnuOpenCase"));
  open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  save_ = new QAction(QStringLiteral("保存算例"), this);
  save_->setObjectName(QStringLiteral("mnuSaveCase"));
  save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  saveAs_ = new QAction(QStringLiteral("算例另存为…"), this);
  saveAs_->setObjectName(QStringLiteral("mnuSaveCaseAs"));
  saveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  recent_ = new QMenu(QStringLiteral("最近的算例"), &window);
  recent_->setObjectName(QStringLiteral("mnuRecentCases"));
  // The shortcuts work from every control of the window, a menu bar or not.
  for (QAction* action : {open_, save_, saveAs_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
  }
  connect(open_, &QAction::triggered, this, [this] { keeper_.OpenChosen(); });
  connect(save_, &QAction::triggered, this, [this] { keeper_.Save(); });
  connect(saveAs_, &QAction::triggered, this, [this] { keeper_.SaveAs(); });
  connect(recent_, &QMenu::aboutToShow, this, &CaseCommands::FillRecent);
  FillRecent();

  window.setAcceptDrops(true);
  window.installEventFilter(this);
}

void CaseCommands::AddTo(QMenu& file) {
  file.addAction(open_);
  file.addAction(save_);
  file.addAction(saveAs_);
  file.addMenu(recent_);
}

QMenuBar* CaseCommands::MakeMenuBar() {
  auto* bar = new QMenuBar(&window_);
  bar->setObjectName(QStringLiteral("mnuBar"));
  QMenu* file = bar->addMenu(QStringLiteral("文件(&F)"));
  file->setObjectName(QStringLiteral("mnuFile"));
  AddTo(*file);
  return bar;
}

void CaseCommands::OpenFromArguments(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    if (argument.startsWith(QLatin1Char('-'))) continue;
    Open(argument);
    return;
  }
}

void CaseCommands::Open(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  if (keeper_.Open(absolute.toStdString()) == suitemodel::CaseKeeper::Outcome::Failed && !QFileInfo::exists(absolute))
    RemoveRecentCase(absolute);
}

void CaseCommands::FillRecent() {
  recent_->clear();
  const QStringList paths = RecentCases();
  for (int i = 0; i < paths.size(); ++i) {
    QAction* entry = recent_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(paths[i]).fileName()));
    entry->setToolTip(paths[i]);
    entry->setStatusTip(paths[i]);
    const QString path = paths[i];
    connect(entry, &QAction::triggered, this, [this, path] { Open(path); });
  }
  recent_->setEnabled(!paths.isEmpty());
}

void CaseCommands::Saved(const std::string& path) {
  AddRecentCase(QString::fromStdString(path));
  ShowTitle();
}

void CaseCommands::Refresh() {
  if (!keeper_.Path().empty()) window_.setWindowModified(keeper_.Modified());
}

void CaseCommands::ShowTitle() {
  if (keeper_.Path().empty()) return;
  window_.setWindowTitle(QStringLiteral("%1[*] - %2").arg(QString::fromStdString(keeper_.FileName()), title_));
  window_.setWindowModified(keeper_.Modified());
}

bool CaseCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return false;
  switch (event->type()) {
    case QEvent::Close:
      if (!keeper_.MayClose()) {
        event->ignore();
        return true;  // the window stays, with everything on it
      }
      return false;
    case QEvent::DragEnter: {
      auto* drag = static_cast<QDragEnterEvent*>(event);
      if (!DraggedFile(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DraggedFile(drop->mimeData());
      if (path.isEmpty()) return true;
      drop->acceptProposedAction();
      Open(path);
      return true;
    }
    default: return false;
  }
}

}  // namespace suiteui
