#include "suiteui/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace suiteui {

namespace {

// Where the system's own software lives (/usr/local included).
const char* const kSystemPrefixes[] = {"/usr", "/bin", "/sbin"};

}  // namespace

QString ChooseDataFolder(const QString& programFolder, bool programFolderWritable,
                         const QString& userDataRoot, const QString& program) {
  if (programFolderWritable) return programFolder;
  return QDir(userDataRoot).filePath(program);
}

bool FolderWritable(const QString& folder) {
  if (!QDir(folder).exists()) return false;
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
  return probe.open();  // removed again when the probe goes out of scope
}

bool InstalledCopy(const QString& programFolder, const QString& program) {
  const QString canonical = QFileInfo(programFolder).canonicalFilePath();
  const QString folder = canonical.isEmpty() ? QDir::cleanPath(programFolder) : canonical;
  for (const char* prefix : kSystemPrefixes) {
    const QString p = QString::fromLatin1(prefix);
    if (folder == p || folder.startsWith(p + QLatin1Char('/'))) return true;
  }
  return QFileInfo(QDir(folder).filePath(QStringLiteral("../share/%1").arg(program))).isDir();
}

QString DataFolderOf(const QString& programFolder, const QString& program, const QString& userDataRoot) {
  const bool ownFolder = !InstalledCopy(programFolder, program) && FolderWritable(programFolder);
  return ChooseDataFolder(programFolder, ownFolder, userDataRoot, program);
}

QString DataFolder(const QString& program) {
  const QString folder =
      DataFolderOf(QCoreApplication::applicationDirPath(), program,
                   QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  QDir().mkpath(folder);
  return folder;
}

}  // namespace suiteui
