// The mouse as the window system delivers it, for window tests.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QWidget>

namespace suitetest {

// A click or a move through the window of `widget`, at `pos` in `widget` (a
// click: its centre by default).  Qt then knows where the pointer is, as with
// a real mouse; a QTest click sent to the widget itself skips that.  A pop-up
// menu needs it: a menu of Qt 6.8 (unlike 6.4) takes a press or a release only
// once the pointer has moved away from where Qt saw it when the menu opened.
void PointerClick(QWidget* widget, Qt::MouseButton button, QPoint pos = {});
void PointerMove(QWidget* widget, QPoint pos);

// Chooses `entry` of the open pop-up `menu` as a user does: the pointer moves
// onto the entry, then clicks it.
void ChooseFromPopUp(QMenu* menu, QAction* entry);

}  // namespace suitetest
