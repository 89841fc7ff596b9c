#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

#include "suiteui/data_folder.h"

namespace {

TEST(DataFolder, ProgramFolderWhenWritableElseTheUsersFolderOfTheProgram) {
  EXPECT_EQ(suiteui::ChooseDataFolder("/opt/suite/bin", true, "/home/u/.local/share", "taliset"),
            QStringLiteral("/opt/suite/bin"));
  EXPECT_EQ(suiteui::ChooseDataFolder("/opt/suite/bin", false, "/home/u/.local/share", "taliset"),
            QStringLiteral("/home/u/.local/share/taliset"));
}

TEST(DataFolder, WritabilityIsTriedAndLeavesNothingBehind) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_TRUE(suiteui::FolderWritable(dir.path()));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_FALSE(suiteui::FolderWritable(dir.filePath(QStringLiteral("missing"))));

  if (geteuid() != 0) {  // root writes through the permission bits
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(suiteui::FolderWritable(dir.path()));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

TEST(DataFolder, TheRunningProgramsFolderExists) {
  const QString folder = suiteui::DataFolder(QStringLiteral("suiteui_tests"));
  EXPECT_TRUE(QDir(folder).exists());
}

}  // namespace
