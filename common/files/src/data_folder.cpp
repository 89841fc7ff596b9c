#include "files/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace files {

namespace fs = std::filesystem;

namespace {

// Where the system's own software lives (/usr/local included).
const char* const kSystemPrefixes[] = {"/usr", "/bin", "/sbin"};

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) return account->pw_dir;
  return "/";
}

// The folder as the file system resolves it (links followed); a folder that
// does not exist is only tidied.  No trailing slash but for the root.
std::string ResolvedFolder(const fs::path& folder) {
  std::error_code error;
  fs::path resolved = fs::canonical(folder, error);
  if (error) resolved = folder.lexically_normal();
  std::string text = resolved.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

fs::path UserDataRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg);
  return fs::path(HomeFolder()) / ".local" / "share";
}

fs::path UserDataFolder(const std::string& program) { return UserDataRoot() / program; }

fs::path ChooseDataFolder(const fs::path& programFolder, bool programFolderWritable, const fs::path& userDataRoot,
                          const std::string& program) {
  if (programFolderWritable) return programFolder;
  return userDataRoot / program;
}

bool FolderWritable(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return false;
  const std::string pattern = (folder / ".write-test-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(name.data());
  return true;
}

bool InstalledCopy(const fs::path& programFolder, const std::string& program) {
  const std::string folder = ResolvedFolder(programFolder);
  for (const char* prefix : kSystemPrefixes) {
    const std::string p(prefix);
    if (folder == p || folder.rfind(p + '/', 0) == 0) return true;
  }
  std::error_code error;
  return fs::is_directory(fs::path(folder) / ".." / "share" / program, error);
}

fs::path DataFolderOf(const fs::path& programFolder, const std::string& program, const fs::path& userDataRoot) {
  const bool ownFolder = !InstalledCopy(programFolder, program) && FolderWritable(programFolder);
  return ChooseDataFolder(programFolder, ownFolder, userDataRoot, program);
}

}  // namespace files
