#include "talisetui/type_list.h"

#include <QWheelEvent>

namespace taliset {

TypeList::TypeList(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);  // a click or Tab gives the focus, the wheel does not
}

void TypeList::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();  // on to the window behind the list
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace taliset
