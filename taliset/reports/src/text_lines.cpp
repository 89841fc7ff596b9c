#include <string>

#include "files/atomic_file.h"
#include "numtext/gbk.h"
#include "reports/reports.h"

namespace taliset::reports {

void GbkLineWriter::Line(std::string_view utf8) {
  bytes_ += numtext::Utf8ToGbk(utf8);
  bytes_ += "\r\n";
  ++lines_;
}

std::string ColumnItem(std::string_view lineSoFar, std::size_t column) {
  const std::size_t at = numtext::GbkWidth(lineSoFar) + 1;  // the column the next byte goes to
  return at < column ? std::string(column - at, ' ') : std::string();
}

std::string WriteTextFile(const std::string& path, std::string_view bytes) {
  const files::WriteOutcome outcome = files::WriteFileAtomically(path, bytes);
  return outcome ? std::string() : files::WriteFailureText(path, outcome);
}

}  // namespace taliset::reports
