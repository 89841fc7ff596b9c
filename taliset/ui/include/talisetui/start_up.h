// What taliset does before its main window exists.
#pragma once

namespace suiteui {
class DialogSeam;
}

namespace taliset {

// True when another copy of taliset already runs for this user; the user has
// then been told so, and this copy must end.  Otherwise this copy holds the
// claim until it ends (a copy that crashed leaves no claim behind).
bool AnotherCopyRuns(suiteui::DialogSeam& dialogs);

}  // namespace taliset
