// The data folder of the running program, by the rule of files/data_folder.h
// (the user's data folder for an installed copy, the program's own folder
// for a copy that runs from a writable folder of its own).
#pragma once

#include <QString>

namespace suiteui {

// The data folder of the running program (e.g. ~/.local/share/taliset for
// the packaged copy), created when it does not exist yet.  Called once at
// start-up; the folder is then handed to the windows that need it.
QString DataFolder(const QString& program);

}  // namespace suiteui
