// Where a program keeps its record files: its own folder when the user may
// write there, otherwise the user's data folder for the program.
#pragma once

#include <QString>

namespace suiteui {

// The choice itself: `programFolder` when it is writable, else
// "<userDataRoot>/<program>".
QString ChooseDataFolder(const QString& programFolder, bool programFolderWritable,
                         const QString& userDataRoot, const QString& program);

// True when a file can be created in `folder` (tried, not guessed from the
// permission bits).
bool FolderWritable(const QString& folder);

// The data folder of the running program (e.g. ~/.local/share/taliset when
// the program's folder is read-only), created when it does not exist yet.
QString DataFolder(const QString& program);

}  // namespace suiteui
