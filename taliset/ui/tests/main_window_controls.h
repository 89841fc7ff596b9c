// The main window's controls by name, and typing into them as a user does,
// for the fixtures of the window tests.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "reference_case.h"
#include "suitetest/window_test.h"

namespace taliset::testing {

class MainWindowControls {
 protected:
  virtual ~MainWindowControls() = default;
  virtual QWidget& Window() = 0;

  template <class T>
  T* Named(const char* name) { return suitetest::Control<T>(&Window(), QString::fromLatin1(name)); }
  QLineEdit* Box(const char* name) { return Named<QLineEdit>(name); }
  QLabel* Label(const char* name) { return Named<QLabel>(name); }
  QRadioButton* Option(const char* name) { return Named<QRadioButton>(name); }
  QComboBox* List(const char* name) { return Named<QComboBox>(name); }
  QPushButton* Button(const char* name) { return Named<QPushButton>(name); }
  QAction* Action(const char* name) { return Named<QAction>(name); }
  QString Text(const char* name) { return Box(name)->text(); }
  void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

  // Clicks into the box, selects what it holds and types over it.
  void TypeInto(const char* name, const QString& text) {
    QLineEdit* box = Box(name);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(suitetest::Focus(), box) << name;
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    suitetest::Type(text);
  }
  void TypeCase1() {
    for (const Entry& e : kCase1) TypeInto(e.box, QString::fromUtf8(e.text));
  }
};

}  // namespace taliset::testing
