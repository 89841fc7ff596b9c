// The look the main window's construction and its working look after
// printing share: the grounds of the text boxes, and the mark of the
// quantities that must not be zero.
#pragma once

#include <QColor>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "suiteui/grounds.h"

namespace taliset {

inline const QColor kLightCyan(192, 255, 255);   // the three key boxes
inline const QColor kLightGreen(192, 255, 192);  // the numeric boxes

// The labels (and the result frame's caption) of the quantities that must
// not be zero are written in the desktop's highlight colour.
inline constexpr char kRequiredMark[] = "requiredQuantity";

inline void MarkRequired(QWidget* widget) {
  widget->setProperty(kRequiredMark, true);
  suiteui::SetDesktopText(widget, QPalette::Highlight);
}

inline bool IsMarkedRequired(const QWidget* widget) { return widget->property(kRequiredMark).toBool(); }

}  // namespace taliset
