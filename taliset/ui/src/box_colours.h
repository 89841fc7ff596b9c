// The grounds of the main window's text boxes, shared by its construction
// and by the working look it gets back after printing.
#pragma once

#include <QColor>

namespace taliset {

inline const QColor kLightCyan(192, 255, 255);   // the three key boxes
inline const QColor kLightGreen(192, 255, 192);  // the numeric boxes

}  // namespace taliset
