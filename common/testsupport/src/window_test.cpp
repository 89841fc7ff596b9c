#include "suitetest/window_test.h"

#include <QInputMethodEvent>

namespace suitetest {

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  // Activation arrives from the window system.  A tool window counts as
  // active while its owner is (QWidget::isActiveWindow), so waiting for that
  // could return before the keyboard has moved to it: wait until it is the
  // application's active window, which the keys go to.
  return QTest::qWaitForWindowActive(&window) &&
         QTest::qWaitFor([&window] { return QApplication::activeWindow() == window.window(); });
}

QWidget* Focus() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) {
    ADD_FAILURE() << "no widget has the keyboard focus";
    throw std::runtime_error("no focus");
  }
  return focus;
}

void Type(const QString& text) {
  for (const QChar c : text) {
    QWidget* focus = Focus();
    if (c.unicode() < 0x80) {
      QTest::keyClick(focus, c.toLatin1());
    } else {
      // What an input method hands over once the user picked the character.
      QInputMethodEvent commit;
      commit.setCommitString(QString(c));
      QApplication::sendEvent(focus, &commit);
    }
  }
}
void PressEnter() { QTest::keyClick(Focus(), Qt::Key_Return); }
void PressTab() { QTest::keyClick(Focus(), Qt::Key_Tab); }

}  // namespace suitetest
