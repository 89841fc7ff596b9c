// What the window tests of every program share: reaching a control by its
// name, the user's locale for one test, and the keyboard as the user has it.
#pragma once

#include <QApplication>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace suitetest {

// The control named `name` below `root`, of type T.  A missing or
// differently typed control fails the test with its name (and ends it).
template <class T>
T* Control(const QObject* root, const QString& name) {
  if (T* found = root->findChild<T*>(name)) return found;
  const std::string what = "no control named '" + name.toStdString() + "' of type " +
                           T::staticMetaObject.className() + " in " +
                           root->objectName().toStdString();
  ADD_FAILURE() << what;
  throw std::runtime_error(what);
}

// Makes `locale` the user's locale for the lifetime of the guard.
class UserLocale {
 public:
  explicit UserLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~UserLocale() { QLocale::setDefault(saved_); }
  UserLocale(const UserLocale&) = delete;
  UserLocale& operator=(const UserLocale&) = delete;

  static QLocale FullStop() { return QLocale(QLocale::English, QLocale::UnitedStates); }
  static QLocale Comma() { return QLocale(QLocale::German, QLocale::Germany); }

 private:
  const QLocale saved_;
};

// Shows `window` and makes it the active window, as after a start.
bool ShowActive(QWidget& window);

// The widget with the keyboard focus (fails the test when there is none).
QWidget* Focus();

// Keys go wherever the focus is, as on the user's keyboard.  Characters
// beyond ASCII arrive as an input method's commit, as Chinese text does.
void Type(const QString& text);
void PressEnter();
void PressTab();

}  // namespace suitetest
