#include "suiteui/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "files/data_folder.h"

namespace suiteui {

QString DataFolder(const QString& program) {
  const std::filesystem::path folder =
      files::DataFolderOf(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                          program.toStdString(), files::UserDataRoot());
  const QString path = QFile::decodeName(QByteArray::fromStdString(folder.string()));
  QDir().mkpath(path);
  return path;
}

}  // namespace suiteui
