// The real program, started as the user starts it.
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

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

}  // namespace
