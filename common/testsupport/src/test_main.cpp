// main() of every window test program: an offscreen QApplication (unless a
// platform was chosen) with Qt's Chinese texts and the programs' interface
// font, then GoogleTest.
#include <QApplication>

#include <gtest/gtest.h>

#include "suiteui/look.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  suiteui::InstallChineseTranslation(app);
  suiteui::UseChineseInterfaceFont(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
