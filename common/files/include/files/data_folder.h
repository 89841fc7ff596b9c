// Where a program keeps its record files.  An installed copy (the Debian
// package in /usr, `cmake --install` into /usr/local or any other prefix)
// serves every user of the machine, so each user keeps the files in their
// own data folder.  Only a copy that runs from a writable folder of its own
// outside the system prefixes (unpacked or built in a user's folder) keeps
// them beside itself.  The window start-up and the command line both follow
// this one rule.
#pragma once

#include <filesystem>
#include <string>

namespace files {

// The user's data root: $XDG_DATA_HOME when it is an absolute path, else
// ~/.local/share ($HOME, or the home folder of the user's account when
// $HOME is unset).
std::filesystem::path UserDataRoot();

// "<UserDataRoot()>/<program>": the data folder of every installed copy.
// Only named; nothing is created.
std::filesystem::path UserDataFolder(const std::string& program);

// The choice itself: `programFolder` when it is writable, else
// "<userDataRoot>/<program>".
std::filesystem::path ChooseDataFolder(const std::filesystem::path& programFolder, bool programFolderWritable,
                                       const std::filesystem::path& userDataRoot, const std::string& program);

// True when a file can be created in `folder` (tried, not guessed from the
// permission bits; the probe is removed again).
bool FolderWritable(const std::filesystem::path& folder);

// True for an installed copy: its folder lies under /usr, /bin or /sbin, or
// it is the program folder of an installed tree ("<prefix>/bin" with
// "<prefix>/share/<program>" beside it, as the install rules lay it out).
bool InstalledCopy(const std::filesystem::path& programFolder, const std::string& program);

// The data folder of a copy of `program` running from `programFolder`: the
// user's folder for an installed copy (without trying to write beside it),
// else the program folder when it is writable.
std::filesystem::path DataFolderOf(const std::filesystem::path& programFolder, const std::string& program,
                                   const std::filesystem::path& userDataRoot);

}  // namespace files
