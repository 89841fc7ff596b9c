// Where a program keeps its record files.  An installed copy (the Debian
// package in /usr, `cmake --install` into /usr/local or any other prefix)
// serves every user of the machine, so each user keeps the files in their
// own data folder.  Only a copy that runs from a writable folder of its own
// outside the system prefixes (unpacked or built in a user's folder) keeps
// them beside itself.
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

// True for an installed copy: its folder lies under /usr, /bin or /sbin, or
// it is the program folder of an installed tree ("<prefix>/bin" with
// "<prefix>/share/<program>" beside it, as the install rules lay it out).
bool InstalledCopy(const QString& programFolder, const QString& program);

// The data folder of a copy of `program` running from `programFolder`: the
// user's folder for an installed copy (without trying to write beside it),
// else the program folder when it is writable.
QString DataFolderOf(const QString& programFolder, const QString& program, const QString& userDataRoot);

// The data folder of the running program (e.g. ~/.local/share/taliset for
// the packaged copy), created when it does not exist yet.
QString DataFolder(const QString& program);

}  // namespace suiteui
