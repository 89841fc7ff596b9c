#include "suiteui/case_commands.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "suitetest/scripted_dialogs.h"
#include "suitetest/window_test.h"
#include "suiteui/settings.h"

namespace {

using suitecase::Json;
using suiteui::MessageAnswer;

// A form of one box whose text is the case's one input "d".
class OneBox : public suitemodel::CaseInputs {
 public:
  explicit OneBox(QLineEdit& box) : box_(box) {}
  const suitecase::Schema& CaseSchema() const override {
    static const suitecase::Schema schema{"pellan", {{"d", suitecase::Kind::Number}}};
    return schema;
  }
  Json SaveInputs() const override { return Json{{"d", box_.text().toStdString()}}; }
  std::optional<std::string> RefusalOf(const Json&) const override { return std::nullopt; }
  void TypeInputs(const Json& inputs) override {
    box_.setText(QString::fromStdString(inputs.value("d", std::string())));
  }

 private:
  QLineEdit& box_;
};

class CaseCommandsTest : public ::testing::Test {
 protected:
  CaseCommandsTest() {
    QSettings().clear();
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(new QLabel(QStringLiteral("S=")));
    window.setWindowTitle(QStringLiteral("切削速度计算"));
    QObject::connect(box, &QLineEdit::textChanged, &window, [this] { commands.Refresh(); });
  }
  ~CaseCommandsTest() override { QSettings().clear(); }
  QString File(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

  QTemporaryDir folder;
  suitetest::ScriptedDialogs dialogs;
  QWidget window;
  QLineEdit* box = new QLineEdit(&window);
  OneBox model{*box};
  suitemodel::CaseKeeper keeper{model, "Pellan"};
  suiteui::CaseCommands commands{window, keeper, dialogs, QStringLiteral("切削速度计算")};
};

TEST_F(CaseCommandsTest, CtrlSFromABoxSavesTheTitleNamesTheFileAndMarksEveryChangeUntilTheNextSave) {
  suitetest::ShowActive(window);
  box->setFocus();
  QTest::keyClicks(box, QStringLiteral("50"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("切削速度计算"));  // no case file yet

  dialogs.saveAnswers = {File("milling.dcase")};
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(dialogs.saveRequests.size(), 1u);
  EXPECT_EQ(dialogs.saveRequests[0].caption, QStringLiteral("算例另存为"));
  EXPECT_EQ(dialogs.saveRequests[0].proposedName, QStringLiteral("pellan.dcase"));
  EXPECT_EQ(dialogs.saveRequests[0].filter, QStringLiteral("算例文件 (*.dcase)"));
  EXPECT_TRUE(QFile::exists(File("milling.dcase")));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("milling.dcase[*] - 切削速度计算"));
  EXPECT_FALSE(window.isWindowModified());

  QTest::keyClicks(box, QStringLiteral("0"));
  EXPECT_TRUE(window.isWindowModified());
  QTest::keyClick(box, Qt::Key_Backspace);  // back to what the file holds
  EXPECT_FALSE(window.isWindowModified());

  // The next dialog starts in the folder of the last case.
  QTest::keyClicks(box, QStringLiteral("1"));
  dialogs.saveAnswers = {File("other.dcase")};
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(dialogs.saveRequests.size(), 2u);
  EXPECT_EQ(dialogs.saveRequests[1].directory, folder.path());
  EXPECT_EQ(dialogs.saveRequests[1].proposedName, QStringLiteral("milling.dcase"));
  EXPECT_EQ(suiteui::RecentCases(), (QStringList{File("other.dcase"), File("milling.dcase")}));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("other.dcase[*] - 切削速度计算"));
}

TEST_F(CaseCommandsTest, ClosingWithUnsavedInputsAsksAndCancelKeepsTheWindowOpen) {
  suitetest::ShowActive(window);
  QTest::keyClicks(box, QStringLiteral("80"));
  dialogs.messageAnswers = {MessageAnswer::Cancel};
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(box->text(), QStringLiteral("80"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Pellan"));
  EXPECT_EQ(dialogs.messages[0].buttons, suiteui::MessageButtons::SaveDiscardCancel);

  dialogs.messageAnswers = {MessageAnswer::Discard};
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
}

TEST_F(CaseCommandsTest, ACaseDroppedOnTheWindowOrNamedOnTheCommandLineIsOpenedAndKeptInTheRecentList) {
  QFile file(File("drop.dcase"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"program": "pellan", "version": 1, "inputs": {"d": "63"}})");
  file.close();

  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(File("drop.dcase"))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  EXPECT_EQ(box->text(), QStringLiteral("63"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("drop.dcase[*] - 切削速度计算"));

  box->setText(QStringLiteral("1"));
  dialogs.messageAnswers = {MessageAnswer::Discard};
  commands.OpenFromArguments({QStringLiteral("--platform"), File("drop.dcase")});
  EXPECT_EQ(box->text(), QStringLiteral("63"));

  commands.recentMenu()->aboutToShow();
  ASSERT_EQ(commands.recentMenu()->actions().size(), 1);
  EXPECT_EQ(commands.recentMenu()->actions()[0]->text(), QStringLiteral("&1 drop.dcase"));

  // A recent case that has gone since is taken off the list.
  QFile::remove(File("drop.dcase"));
  commands.recentMenu()->actions()[0]->trigger();
  EXPECT_TRUE(suiteui::RecentCases().isEmpty());
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.messages.back().text.startsWith(QStringLiteral("无法读取文件 ")));
}

TEST_F(CaseCommandsTest, TheMenuBarAboveAFormGrowsTheWindowByItsHeightAndMovesNothingElse) {
  QWidget plain;
  auto* layout = new QVBoxLayout(&plain);
  auto* content = new QLabel(QStringLiteral("切削速度 v"));
  layout->addWidget(content);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  plain.show();
  QApplication::processEvents();
  const QSize before = plain.size();
  const QPoint contentBefore = content->mapTo(&plain, QPoint(0, 0));

  QLineEdit hidden;
  OneBox other(hidden);
  suitemodel::CaseKeeper otherKeeper(other, "Pellan");
  suiteui::CaseCommands withBar(plain, otherKeeper, dialogs, QStringLiteral("切削速度计算"));
  QMenuBar* bar = withBar.MakeMenuBar();
  layout->setMenuBar(bar);
  layout->activate();
  QApplication::processEvents();
  EXPECT_EQ(plain.width(), before.width());
  EXPECT_EQ(plain.height(), before.height() + bar->sizeHint().height());
  EXPECT_EQ(content->mapTo(&plain, QPoint(0, 0)), contentBefore + QPoint(0, bar->sizeHint().height()));
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("文件(&F)"));
}

}  // namespace
