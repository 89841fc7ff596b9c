// The two text files taliset writes from the last computation: the short
// result report ("保存结果") and the detailed calculation data ("详细计算数据").
//
// Both are GBK text, each line ended by CR LF, made by one line writer.  Both
// are built from the values the last run left in ShaftSystemState (plus the
// record number and the mounting options as the window shows them now), so
// the same state always gives the same bytes, whatever the user's locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/life_engine.h"
#include "engine/shaft_state.h"

namespace taliset::reports {

// Collects UTF-8 lines as GBK bytes, each followed by CR LF.
class GbkLineWriter {
 public:
  void Line(std::string_view utf8 = {});
  const std::string& bytes() const { return bytes_; }
  std::size_t lineCount() const { return lines_; }

 private:
  std::string bytes_;
  std::size_t lines_ = 0;
};

// The column-positioning item of a line: the blanks that bring a line
// beginning with `lineSoFar` to column `column`, columns counted in GBK
// bytes from 1 ("编号" takes 4 bytes: to column 6 is one blank).  No blank
// when the line is already at or past the column.
std::string ColumnItem(std::string_view lineSoFar, std::size_t column);

// A life the last run could not form is written as kLifeNotComputable
// (engine/life_engine.h), as the window's caption gives it.

// The nineteen lines of the result report.  `number` is the current text of
// the record-number box, `shortDate` today's date in the user's short date
// format.
std::vector<std::string> ResultReportLines(const ShaftSystemState& s, std::string_view number,
                                           std::string_view shortDate);
std::string ResultReportBytes(const ShaftSystemState& s, std::string_view number, std::string_view shortDate);

// The forty-five lines of the detailed export.  `number` is the current text
// of the record-number box; `assembleA` and `assembleB` the current selection
// of the two mounting options.
std::vector<std::string> DetailedExportLines(const ShaftSystemState& s, std::string_view number, bool assembleA,
                                             bool assembleB);
std::string DetailedExportBytes(const ShaftSystemState& s, std::string_view number, bool assembleA,
                                bool assembleB);

// The save dialog's filter of both files.
inline constexpr std::string_view kTextFileFilter = "文本文件(*.txt)";

// Replaces the file at `path` with `bytes` through a temporary file in the
// same folder, so a failed write leaves the old file as it was.  Gives the
// text for a message box titled "Taliset", empty when the file was written.
std::string WriteTextFile(const std::string& path, std::string_view bytes);

}  // namespace taliset::reports
