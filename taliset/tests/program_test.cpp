// The real program, started as the user starts it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "suiteui/dialogs.h"

namespace {

// One running copy per user: the claim lives in the user's runtime folder, so
// a copy that crashed leaves nothing that blocks the next start.
TEST(Program, ARunningCopyHoldsTheClaimAndACrashedOneReleasesIt) {
  QTemporaryDir runtime;  // this test's own runtime folder, apart from the user's copies
  ASSERT_TRUE(runtime.isValid());
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  const QString lock = runtime.filePath(QStringLiteral("taliset.lock"));

  QFileSystemWatcher watcher({runtime.path()});
  QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
  QProcess first;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  first.setProcessEnvironment(env);
  first.start(QStringLiteral(TALISET_EXE));
  ASSERT_TRUE(first.waitForStarted());
  while (!QFile::exists(lock)) ASSERT_TRUE(changed.wait(20000)) << "the first copy never claimed its place";
  // The claim is complete once it names its holder.
  watcher.addPath(lock);
  QSignalSpy written(&watcher, &QFileSystemWatcher::fileChanged);
  while (QFileInfo(lock).size() == 0) ASSERT_TRUE(written.wait(20000)) << "the claim never named its holder";

  {
    suiteui::QtDialogs second;
    EXPECT_TRUE(second.OtherCopyRunning(QStringLiteral("taliset")));
  }
  EXPECT_EQ(first.state(), QProcess::Running);

  first.kill();  // as a crash: no chance to tidy up
  ASSERT_TRUE(first.waitForFinished());
  suiteui::QtDialogs next;
  EXPECT_FALSE(next.OtherCopyRunning(QStringLiteral("taliset")));
}

// A copy laid out as the install rules lay it out (the package in /usr,
// `cmake --install` into any prefix) keeps its records in the user's data
// folder, even when the user may write into the program's folder (root
// running the packaged copy): nothing is written beside the executable.
TEST(Program, AnInstalledCopyKeepsItsRecordsInTheUsersDataFolder) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QDir prefix(root.filePath(QStringLiteral("prefix")));
  ASSERT_TRUE(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
  ASSERT_TRUE(QDir().mkpath(prefix.filePath(QStringLiteral("share/taliset/help"))));
  const QString installed = prefix.filePath(QStringLiteral("bin/taliset"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(TALISET_EXE), installed));
  const QString dataHome = root.filePath(QStringLiteral("data"));
  const QString runtime = root.filePath(QStringLiteral("runtime"));
  ASSERT_TRUE(QDir().mkpath(runtime));

  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);  // its own claim, apart from other copies
  program.setProcessEnvironment(env);
  program.start(installed);
  ASSERT_TRUE(program.waitForStarted());
  const QString userFolder = QDir(dataHome).filePath(QStringLiteral("taliset"));
  const bool made = QTest::qWaitFor([&] { return QFileInfo(userFolder).isDir(); }, 20000);
  program.kill();
  program.waitForFinished();
  EXPECT_TRUE(made) << "the installed copy did not make its data folder " << userFolder.toStdString();
  EXPECT_EQ(QDir(prefix.filePath(QStringLiteral("bin"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("taliset")});
}

}  // namespace
