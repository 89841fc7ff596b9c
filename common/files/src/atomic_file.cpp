#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "files/errno_cause.h"

namespace files {

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes everything, resuming after short writes and interruptions.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// The mode the replacement gets: a replaced file keeps its bits, a new one
// gets the usual bits for a document.
mode_t ModeFor(const std::string& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Fills the open temporary file `fd` named `temp` with `bytes`, flushes it and
// renames it over `path`.  On failure the temporary file is removed.
WriteOutcome Replace(const std::string& path, int fd, const std::string& temp, std::string_view bytes) {
  auto fail = [&](WriteStep step, int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return WriteOutcome{err, step};
  };
  // The temporary file is created for its owner only (or with the umask).
  if (::fchmod(fd, ModeFor(path)) != 0) return fail(WriteStep::Write, errno);
  if (const int err = WriteAll(fd, bytes)) return fail(WriteStep::Write, err);
  if (::fsync(fd) != 0) return fail(WriteStep::Write, errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(WriteStep::Write, errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(WriteStep::Replace, errno);
  // The rename itself must reach the disk too.
  const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace

WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::string name = path + ".XXXXXX";
  std::vector<char> pattern(name.begin(), name.end());
  pattern.push_back('\0');
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return {errno, WriteStep::Create};
  return Replace(path, fd, std::string(pattern.data()), bytes);
}

WriteOutcome WriteFileAtomicallyThrough(const std::string& path, const std::string& temp, std::string_view bytes) {
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return {errno, WriteStep::Create};
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return {errno, WriteStep::Create};
  return Replace(path, fd, temp, bytes);
}

std::string WriteFailureText(const std::string& path, const WriteOutcome& outcome) {
  return "无法写入文件 " + path + "：" + ErrnoCause(outcome.error);
}

}  // namespace files
