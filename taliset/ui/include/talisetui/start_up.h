// What taliset does before its main window exists.
#pragma once

#include "suiteui/dialogs.h"

namespace taliset {

// One running copy of taliset per user; a second copy says so in a box
// titled with the program's caption and ends.
suiteui::SingleCopyRule SingleCopy();

}  // namespace taliset
