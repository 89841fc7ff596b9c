// main() of every window test program: an offscreen QApplication (unless a
// platform was chosen), the user's number locale, then GoogleTest.
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include "suiteui/look.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  suiteui::UseToolkitNumberLocale();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
