// main() of every window test program: an offscreen QApplication (unless a
// platform was chosen) with Qt's Chinese texts and the programs' interface
// font, settings kept in a temporary folder of the run (never the user's),
// then GoogleTest.
//
// The state-machine tests (RapidCheck) explore with a fixed seed and a
// bounded budget, so the test command is repeatable; RC_PARAMS set by the
// caller wins, e.g. RC_PARAMS="max_success=5000" for a long run with a new
// seed, or the "reproduce=" string RapidCheck prints for a failure.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "suiteui/look.h"
#include "suiteui/settings.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("RC_PARAMS")) qputenv("RC_PARAMS", "seed=20261213 max_success=100 max_size=40");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  suiteui::InstallChineseTranslation(app);
  suiteui::UseChineseInterfaceFont(app);
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  QCoreApplication::setOrganizationName(QString::fromLatin1(suiteui::kSettingsOrganisation));
  QCoreApplication::setApplicationName(QStringLiteral("tests"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
