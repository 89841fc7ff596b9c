#include "suiteui/help.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>

#include "suiteui/dialogs.h"
#include "suiteui/look.h"

namespace suiteui {

namespace {

const QString kIndex = QStringLiteral("index.html");

QString PageTitle(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QFileInfo(path).completeBaseName();
  static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = title.match(QString::fromUtf8(file.readAll()));
  return match.hasMatch() ? match.captured(1).trimmed() : QFileInfo(path).completeBaseName();
}

}  // namespace

QString FindHelpFolder(const QString& programFolder, const QString& program) {
  const QString candidates[] = {
      QDir(programFolder).filePath(QStringLiteral("help")),
      QDir(programFolder).filePath(QStringLiteral("../share/%1/help").arg(program)),
  };
  for (const QString& folder : candidates)
    if (QFileInfo(QDir(folder).filePath(kIndex)).isFile()) return QDir::cleanPath(folder);
  return {};
}

QStringList HelpPages(const QString& folder) {
  QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  if (pages.removeAll(kIndex) > 0) pages.prepend(kIndex);
  return pages;
}

HelpWindow::HelpWindow(const QString& folder, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(folder), pages_(HelpPages(folder)) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QStringLiteral("%1 帮助").arg(title));
  setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window

  contents_ = new QListWidget;
  contents_->setObjectName(QStringLiteral("contents"));
  for (const QString& page : pages_) contents_->addItem(PageTitle(QDir(folder_).filePath(page)));
  browser_ = new QTextBrowser;
  browser_->setObjectName(QStringLiteral("browser"));
  browser_->setSearchPaths({folder_});
  browser_->setOpenExternalLinks(false);

  auto* splitter = new QSplitter;
  splitter->addWidget(contents_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);
  resize(Twips(12000), Twips(8000));
  splitter->setSizes({Twips(3000), Twips(9000)});

  connect(contents_, &QListWidget::currentRowChanged, this, &HelpWindow::OnContentsRowChanged);
  if (!pages_.isEmpty()) contents_->setCurrentRow(0);
}

void HelpWindow::ShowPage(const QString& fileName) {
  const qsizetype row = pages_.indexOf(fileName);
  if (row >= 0) contents_->setCurrentRow(static_cast<int>(row));
}

void HelpWindow::OnContentsRowChanged(int row) {
  if (row < 0 || row >= pages_.size()) return;
  browser_->setSource(QUrl::fromLocalFile(QDir(folder_).filePath(pages_.at(row))));
}

HelpKey::HelpKey(DialogSeam& dialogs, const QString& program, const QString& title,
                 const QString& programFolder)
    : dialogs_(dialogs),
      program_(program),
      title_(title),
      programFolder_(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder) {}

HelpKey::~HelpKey() { delete window_; }

void HelpKey::Show(QWidget* parent) {
  if (!window_) {
    const QString folder = FindHelpFolder(programFolder_, program_);
    if (folder.isEmpty()) {
      ShowMessage(dialogs_, parent, title_,
                  QStringLiteral("找不到帮助文档。\n帮助页应在程序文件夹的 help 文件夹中：\n%1")
                      .arg(QDir::toNativeSeparators(QDir(programFolder_).filePath(QStringLiteral("help")))),
                  MessageIcon::Information);
      return;
    }
    window_ = new HelpWindow(folder, title_);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
      QWidget* widget = qobject_cast<QWidget*>(watched);
      Show(widget ? widget->window() : QApplication::activeWindow());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace suiteui
