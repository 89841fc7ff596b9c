#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/dialogs.h"
#include "suiteui/help.h"

namespace {

void WritePage(const QString& folder, const QString& name, const QString& title, const QString& body) {
  QDir().mkpath(folder);
  QFile file(QDir(folder).filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>%2</body></html>")
                 .arg(title, body)
                 .toUtf8());
}

TEST(HelpFolder, BesideTheProgramFirstThenTheInstalledLayout) {
  QTemporaryDir root;
  const QString bin = root.filePath(QStringLiteral("bin"));
  QDir().mkpath(bin);
  EXPECT_TRUE(suiteui::FindHelpFolder(bin, QStringLiteral("taliset")).isEmpty());

  WritePage(root.filePath(QStringLiteral("share/taliset/help")), QStringLiteral("index.html"), "x", "");
  EXPECT_EQ(suiteui::FindHelpFolder(bin, QStringLiteral("taliset")), root.filePath(QStringLiteral("share/taliset/help")));
  EXPECT_TRUE(suiteui::FindHelpFolder(bin, QStringLiteral("mirrow")).isEmpty());

  WritePage(bin + QStringLiteral("/help"), QStringLiteral("index.html"), "x", "");
  EXPECT_EQ(suiteui::FindHelpFolder(bin, QStringLiteral("taliset")), bin + QStringLiteral("/help"));
}

class HelpKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    qApp->installEventFilter(&key);
    box.setObjectName(QStringLiteral("box"));
    ASSERT_TRUE(suitetest::ShowActive(box));
    box.setFocus();
  }
  void TearDown() override { qApp->removeEventFilter(&key); }

  QTemporaryDir dir;
  suitetest::ScriptedDialogs dialogs;
  suiteui::HelpKey key{dialogs, QStringLiteral("taliset"), QStringLiteral("Taliset"), dir.path()};
  QLineEdit box;
};

TEST_F(HelpKeyTest, F1InAnyBoxOpensTheContentsAndTheFirstPage) {
  const QString help = dir.filePath(QStringLiteral("help"));
  WritePage(help, QStringLiteral("index.html"), QStringLiteral("目录"), QStringLiteral("<p>总览</p>"));
  WritePage(help, QStringLiteral("02-inputs.html"), QStringLiteral("输入"), QStringLiteral("<p>功率</p>"));
  WritePage(help, QStringLiteral("01-start.html"), QStringLiteral("开始"), QStringLiteral("<p>启动</p>"));

  QTest::keyClick(&box, Qt::Key_F1);
  ASSERT_NE(key.Window(), nullptr);
  EXPECT_TRUE(key.Window()->isVisible());
  EXPECT_TRUE(box.text().isEmpty());  // the key went to the help, not into the box
  EXPECT_EQ(key.Window()->windowTitle(), QStringLiteral("Taliset 帮助"));
  auto* contents = suitetest::Control<QListWidget>(key.Window(), QStringLiteral("contents"));
  ASSERT_EQ(contents->count(), 3);
  EXPECT_EQ(contents->item(0)->text(), QStringLiteral("目录"));
  EXPECT_EQ(contents->item(1)->text(), QStringLiteral("开始"));
  EXPECT_EQ(contents->item(2)->text(), QStringLiteral("输入"));
  auto* browser = suitetest::Control<QTextBrowser>(key.Window(), QStringLiteral("browser"));
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("总览")));
  contents->setCurrentRow(2);
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("功率")));

  // A second F1 raises the same window.
  suiteui::HelpWindow* first = key.Window();
  QTest::keyClick(&box, Qt::Key_F1);
  EXPECT_EQ(key.Window(), first);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(first->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(HelpKeyTest, MissingHelpIsSaidInABoxTitledWithTheProgram) {
  QTest::keyClick(&box, Qt::Key_F1);
  EXPECT_EQ(key.Window(), nullptr);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Taliset"));
  EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("找不到帮助文档")));
}

}  // namespace
