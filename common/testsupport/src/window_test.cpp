#include "suitetest/window_test.h"

namespace suitetest {

bool ShowActive(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  return QTest::qWaitForWindowActive(&window);
}

QWidget* Focus() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) {
    ADD_FAILURE() << "no widget has the keyboard focus";
    throw std::runtime_error("no focus");
  }
  return focus;
}

void Type(const QString& text) { QTest::keyClicks(Focus(), text); }
void PressEnter() { QTest::keyClick(Focus(), Qt::Key_Return); }
void PressTab() { QTest::keyClick(Focus(), Qt::Key_Tab); }

}  // namespace suitetest
