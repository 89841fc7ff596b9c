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

// Installed: under the system prefixes, or the bin folder of an installed
// tree.  A build folder or an unpacked copy elsewhere is not.
TEST(DataFolder, InstalledCopiesAreThoseInSystemPrefixesOrAnInstalledTree) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QDir root(dir.path());
  for (const char* made : {"opt/bin", "opt/share/taliset/help", "portable", "build/taliset", "other/bin",
                           "other/share/corvane"})
    ASSERT_TRUE(root.mkpath(QString::fromLatin1(made)));
  struct Case {
    QString folder;
    bool installed;
  };
  const Case cases[] = {
      {QStringLiteral("/usr/bin"), true},
      {QStringLiteral("/usr/local/bin"), true},
      {QStringLiteral("/usr/local/games/suite"), true},
      {QStringLiteral("/bin"), true},
      {QStringLiteral("/sbin"), true},
      {QStringLiteral("/usrlocal/bin"), false},  // a prefix counts as a whole folder name
      {QStringLiteral("/opt/suite/bin"), false},
      {root.filePath(QStringLiteral("opt/bin")), true},  // cmake --install --prefix <root>/opt
      {root.filePath(QStringLiteral("portable")), false},
      {root.filePath(QStringLiteral("build/taliset")), false},
      {root.filePath(QStringLiteral("other/bin")), false},  // another program's tree
  };
  for (const Case& c : cases)
    EXPECT_EQ(suiteui::InstalledCopy(c.folder, QStringLiteral("taliset")), c.installed) << c.folder.toStdString();
}

TEST(DataFolder, AnInstalledCopyUsesTheUsersFolderEvenWhereItCouldWrite) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QDir root(dir.path());
  ASSERT_TRUE(root.mkpath(QStringLiteral("prefix/bin")));
  ASSERT_TRUE(root.mkpath(QStringLiteral("prefix/share/taliset")));
  ASSERT_TRUE(root.mkpath(QStringLiteral("portable")));
  const QString users = root.filePath(QStringLiteral("home/.local/share"));

  EXPECT_EQ(suiteui::DataFolderOf(root.filePath(QStringLiteral("prefix/bin")), QStringLiteral("taliset"), users),
            users + QStringLiteral("/taliset"));
  EXPECT_EQ(suiteui::DataFolderOf(QStringLiteral("/usr/bin"), QStringLiteral("taliset"), users),
            users + QStringLiteral("/taliset"));
  EXPECT_EQ(suiteui::DataFolderOf(root.filePath(QStringLiteral("portable")), QStringLiteral("taliset"), users),
            root.filePath(QStringLiteral("portable")));
  if (geteuid() != 0) {  // root writes through the permission bits
    const QString locked = root.filePath(QStringLiteral("portable"));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(suiteui::DataFolderOf(locked, QStringLiteral("taliset"), users), users + QStringLiteral("/taliset"));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

TEST(DataFolder, TheRunningProgramsFolderExists) {
  const QString folder = suiteui::DataFolder(QStringLiteral("suiteui_tests"));
  EXPECT_TRUE(QDir(folder).exists());
}

}  // namespace
