// The look and the title every window of taliset shares: the grounds of the
// key boxes, the number boxes and the lists, and the title of their messages.
// The main window and the tool windows take them from here.
#pragma once

#include <QColor>
#include <QString>

#include "engine/life_reporter.h"
#include "suiteui/look.h"

namespace taliset {

inline const QColor kLightCyan(192, 255, 255);   // the key boxes (record number, bearing model)
inline const QColor kLightGreen(192, 255, 192);  // the number boxes
inline const QColor kListGrey(192, 192, 192);    // the tool windows' lists and their path and filter boxes

// The program's title: the main window's caption and the title of every
// message box of its windows.
inline QString ProgramTitle() { return suiteui::Q(kMessageTitle); }

}  // namespace taliset
