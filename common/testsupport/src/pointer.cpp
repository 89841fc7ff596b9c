#include "suitetest/pointer.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdexcept>

namespace suitetest {
namespace {

// The window `widget` is shown in, with `pos` turned from the widget's
// coordinates into the window's.
QWindow* WindowAt(QWidget* widget, QPoint& pos) {
  QWidget* top = widget->window();
  QWindow* window = top->windowHandle();
  if (!window || !top->isVisible()) {
    ADD_FAILURE() << "'" << widget->objectName().toStdString() << "' is in no shown window";
    throw std::runtime_error("no window");
  }
  pos = widget->mapTo(top, pos);
  return window;
}

}  // namespace

void PointerClick(QWidget* widget, Qt::MouseButton button, QPoint pos) {
  if (pos.isNull()) pos = widget->rect().center();
  QWindow* window = WindowAt(widget, pos);
  QTest::mouseClick(window, button, {}, pos);
}

void PointerMove(QWidget* widget, QPoint pos) {
  QWindow* window = WindowAt(widget, pos);
  QTest::mouseMove(window, pos);
}

void ChooseFromPopUp(QMenu* menu, QAction* entry) {
  const QPoint at = menu->actionGeometry(entry).center();
  PointerMove(menu, at);
  PointerClick(menu, Qt::LeftButton, at);
}

}  // namespace suitetest
