#include "suiteui/settings.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Every test starts from settings that hold nothing.
class Settings : public ::testing::Test {
 protected:
  void SetUp() override { QSettings().clear(); }
  void TearDown() override { QSettings().clear(); }
};

TEST_F(Settings, AWindowReturnsToItsPlaceAndAPlaceOffEveryScreenIsPulledBackOntoOne) {
  QWidget window;
  window.resize(300, 200);
  EXPECT_FALSE(suiteui::RestorePlace(window, QStringLiteral("Form1")));  // nothing stored: stays

  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  window.move(room.topLeft() + QPoint(40, 30));
  suiteui::KeepPlace(window, QStringLiteral("Form1"));
  QWidget again;
  again.resize(300, 200);
  ASSERT_TRUE(suiteui::RestorePlace(again, QStringLiteral("Form1")));
  EXPECT_EQ(again.pos(), room.topLeft() + QPoint(40, 30));

  // A place on a screen that has since gone (far right and below).
  QSettings().setValue(QStringLiteral("windows/Form1/position"), QPoint(room.right() + 5000, room.bottom() + 900));
  ASSERT_TRUE(suiteui::RestorePlace(again, QStringLiteral("Form1")));
  const QRect frame(again.pos(), again.frameGeometry().size());
  EXPECT_TRUE(room.contains(frame.topLeft())) << frame.x() << "," << frame.y();
  EXPECT_LE(frame.right(), room.right());
  EXPECT_LE(frame.bottom(), room.bottom());
}

TEST_F(Settings, NonsenseInTheSettingsIsIgnored) {
  QSettings s;
  s.setValue(QStringLiteral("windows/Form1/position"), QStringLiteral("中间"));
  s.setValue(QStringLiteral("folders/case"), 42);
  s.setValue(QStringLiteral("recent/cases"), 7);
  QWidget window;
  window.move(10, 10);
  EXPECT_FALSE(suiteui::RestorePlace(window, QStringLiteral("Form1")));
  EXPECT_EQ(window.pos(), QPoint(10, 10));
  EXPECT_TRUE(suiteui::LastFolder(QStringLiteral("case")).isEmpty());
  EXPECT_TRUE(suiteui::RecentCases().isEmpty());
  suiteui::AddRecentCase(QStringLiteral("/tmp/a.dcase"));
  EXPECT_EQ(suiteui::RecentCases(), QStringList{QStringLiteral("/tmp/a.dcase")});
}

TEST_F(Settings, EachDialogRemembersItsFolderWhileItExists) {
  QTemporaryDir one, two;
  suiteui::RememberFolder(QStringLiteral("case"), one.filePath(QStringLiteral("gear.dcase")));
  suiteui::RememberFolder(QStringLiteral("report"), two.filePath(QStringLiteral("r.pdf")));
  EXPECT_EQ(suiteui::LastFolder(QStringLiteral("case")), one.path());
  EXPECT_EQ(suiteui::LastFolder(QStringLiteral("report")), two.path());
  suiteui::RememberFolder(QStringLiteral("case"), QString());  // a cancelled dialog changes nothing
  EXPECT_EQ(suiteui::LastFolder(QStringLiteral("case")), one.path());
  QDir(one.path()).removeRecursively();
  EXPECT_TRUE(suiteui::LastFolder(QStringLiteral("case")).isEmpty());
}

TEST_F(Settings, TheRecentCasesAreTheLastEightNewestFirstEachOnce) {
  for (int i = 1; i <= 10; ++i) suiteui::AddRecentCase(QStringLiteral("/tmp/c%1.dcase").arg(i));
  suiteui::AddRecentCase(QStringLiteral("/tmp/c5.dcase"));
  const QStringList expected{QStringLiteral("/tmp/c5.dcase"),  QStringLiteral("/tmp/c10.dcase"),
                             QStringLiteral("/tmp/c9.dcase"),  QStringLiteral("/tmp/c8.dcase"),
                             QStringLiteral("/tmp/c7.dcase"),  QStringLiteral("/tmp/c6.dcase"),
                             QStringLiteral("/tmp/c4.dcase"),  QStringLiteral("/tmp/c3.dcase")};
  EXPECT_EQ(suiteui::RecentCases(), expected);
  suiteui::RemoveRecentCase(QStringLiteral("/tmp/c10.dcase"));
  EXPECT_EQ(suiteui::RecentCases().size(), 7);
  EXPECT_FALSE(suiteui::RecentCases().contains(QStringLiteral("/tmp/c10.dcase")));
}

TEST_F(Settings, TheTestsNeverWriteTheUsersSettings) {
  const QString file = QSettings().fileName();
  EXPECT_FALSE(file.startsWith(QDir::homePath() + QStringLiteral("/.config"))) << file.toStdString();
}

}  // namespace
