// The look the main window's construction and its working look after
// printing share: the grounds of the text boxes (shared with the tool
// windows), and the mark of the quantities that must not be zero.
#pragma once

#include <QColor>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "suiteui/grounds.h"
#include "tools/look.h"

namespace taliset {

// The labels (and the result frame's caption) of the quantities that must
// not be zero are written in the desktop's highlight colour.
inline constexpr char kRequiredMark[] = "requiredQuantity";

inline void MarkRequired(QWidget* widget) {
  widget->setProperty(kRequiredMark, true);
  suiteui::SetDesktopText(widget, QPalette::Highlight);
}

inline bool IsMarkedRequired(const QWidget* widget) { return widget->property(kRequiredMark).toBool(); }

}  // namespace taliset
