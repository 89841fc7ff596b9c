// Whole-file writes that either replace the target completely or leave it as
// it was: the bytes go to a new temporary file in the target's folder, are
// flushed to the disk, and the temporary file is renamed over the target.
// A crash, a full disk or a write cut short never leaves a truncated file.
#pragma once

#include <string>
#include <string_view>

namespace files {

// The step of a replacement that failed.
enum class WriteStep {
  None,     // nothing failed
  Create,   // the temporary file could not be made (or a stale one removed)
  Write,    // writing, flushing or closing the temporary file
  Replace,  // renaming the temporary file over the target
};

struct WriteOutcome {
  int error = 0;  // errno of the first failing step; 0 when the file was replaced
  WriteStep step = WriteStep::None;

  bool ok() const { return error == 0; }
  explicit operator bool() const { return ok(); }
};

// Replaces (or creates) `path` with exactly `bytes`.  A target that exists
// keeps its permission bits.  On failure the target is untouched and the
// temporary file is removed.
WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes);

// The same through a temporary file of a fixed name `temp` in the target's
// folder (a file format's own work file): a stale `temp` is removed first
// and never contributes a byte.
WriteOutcome WriteFileAtomicallyThrough(const std::string& path, const std::string& temp, std::string_view bytes);

// "无法写入文件 <path>：<cause>" for a failed write.
std::string WriteFailureText(const std::string& path, const WriteOutcome& outcome);

}  // namespace files
