#include "suitetest/scripted_dialogs.h"
#include "suitetest/state_machine.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <locale>
#include <sstream>
#include <utility>

#include "suitetest/window_test.h"

namespace suitetest {

char UserDecimal() {
  const QString decimal = QLocale().decimalPoint();
  return decimal == QStringLiteral(",") ? ',' : '.';
}

void EnterText(QLineEdit& box, const std::string& text, Entry how) {
  QTest::mouseClick(&box, Qt::LeftButton);
  if (how == Entry::Replace) {
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    if (text.empty()) QTest::keyClick(&box, Qt::Key_Delete);
  } else {
    QTest::keyClick(&box, Qt::Key_End);
  }
  Type(QString::fromStdString(text));
}

void BackspaceAtEnd(QLineEdit& box) {
  QTest::mouseClick(&box, Qt::LeftButton);
  QTest::keyClick(&box, Qt::Key_End);
  QTest::keyClick(&box, Qt::Key_Backspace);
}

void Press(Key key) {
  static constexpr Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Backspace};
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  QTest::keyClick(target, kKeys[static_cast<int>(key)]);
}

const char* KeyName(Key key) {
  static constexpr const char* kNames[] = {"Return", "Tab", "Escape", "Backspace"};
  return kNames[static_cast<int>(key)];
}

std::string FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName().toStdString() : std::string();
}

bool NoDialogOpen() {
  if (QApplication::activeModalWidget()) return false;
  for (const QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && qobject_cast<const QDialog*>(top)) return false;
  return true;
}

std::vector<std::string> MessageTexts(const suitetest::ScriptedDialogs& dialogs, const std::string& title) {
  std::vector<std::string> texts;
  for (const suiteui::MessageRequest& message : dialogs.messages) {
    const std::string shownTitle = message.title.toStdString();
    texts.push_back((shownTitle == title ? std::string() : "[" + shownTitle + "] ") + message.text.toStdString());
  }
  return texts;
}

}  // namespace suitetest
