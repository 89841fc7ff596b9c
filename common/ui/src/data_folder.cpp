#include "suiteui/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace suiteui {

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

QString DataFolder(const QString& program) {
  const QString programFolder = QCoreApplication::applicationDirPath();
  const QString folder =
      ChooseDataFolder(programFolder, FolderWritable(programFolder),
                       QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), program);
  QDir().mkpath(folder);
  return folder;
}

}  // namespace suiteui
