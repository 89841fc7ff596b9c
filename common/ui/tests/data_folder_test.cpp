#include <QDir>

#include <gtest/gtest.h>

#include "suiteui/data_folder.h"

namespace {

// The rule itself is tested with the Qt-free code that holds it.
TEST(DataFolder, TheRunningProgramsFolderExists) {
  const QString folder = suiteui::DataFolder(QStringLiteral("suiteui_tests"));
  EXPECT_TRUE(QDir(folder).exists());
}

}  // namespace
