// The bearing type lists of the main window.  A type change clears factor
// boxes and resets the mounting, so it must come from a deliberate choice:
// the mouse wheel turns the list only once the user has clicked or tabbed
// into it, and a wheel over a list without the focus goes past it.
#pragma once

#include <QComboBox>

namespace taliset {

class TypeList : public QComboBox {
  Q_OBJECT

 public:
  explicit TypeList(QWidget* parent = nullptr);

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace taliset
