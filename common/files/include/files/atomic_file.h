// Whole-file writes that either replace the target completely or leave it as
// it was: the bytes go to a new temporary file in the target's folder, are
// flushed to the disk, and the temporary file is renamed over the target.
// A crash, a full disk or a write cut short never leaves a truncated file.
#pragma once

#include <string>
#include <string_view>

namespace files {

struct WriteOutcome {
  int error = 0;  // errno of the first failing step; 0 when the file was replaced

  bool ok() const { return error == 0; }
  explicit operator bool() const { return ok(); }
};

// Replaces (or creates) `path` with exactly `bytes`.  A target that exists
// keeps its permission bits.  On failure the target is untouched and the
// temporary file is removed.
WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes);

// "无法写入文件 <path>：<cause>" for a failed write.
std::string WriteFailureText(const std::string& path, const WriteOutcome& outcome);

}  // namespace files
