// designcalc's run: reading the cases, running each, writing the results.
//
// Input is one JSON object (one case), a JSON array of objects, or JSON
// Lines (one object per line, read and answered line by line, so a long
// batch streams).  Output is one JSON object per line in the order of the
// cases, a CSV table, or the documents the windows write.  A case that
// fails gives its error object and the run goes on; a line that is not
// JSON gives an error object naming its line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "designcalc/case.h"

namespace designcalc {

// What the run ended with: 0 every case computed, 1 some case failed, 2 an
// input line was not JSON (or the command line was wrong).
enum ExitStatus { kAllComputed = 0, kSomeFailed = 1, kUsage = 2 };

enum class Output { JsonLines, Csv, Document };

// Writes the cases of one run, in order, and remembers the worst outcome.
class CaseWriter {
 public:
  // `columns` are the CSV columns (ignored otherwise); `err` gets the error
  // objects of the cases that write no document.
  CaseWriter(std::ostream& out, std::ostream& err, Output output, Document document, Columns columns);

  // One case; `input` (may be null) fills CSV columns the result does not
  // hold, so a table shows what each row was computed from.
  void Write(const Json* input, const CaseResult& result);
  // A line that is not JSON, or not a case at all.
  void WriteNotJson(std::size_t line, std::string_view what);

  int Status() const { return status_; }
  // Hands what is written so far on, so a reader waiting for a line gets it.
  void Flush();

 private:
  void Header();
  std::ostream& out_;
  std::ostream& err_;
  Output output_;
  Document document_;
  Columns columns_;
  bool headerWritten_ = false;
  int status_ = kAllComputed;
};

// Reads every case from `in` and runs it.  Gives the exit status.
int RunCases(std::istream& in, CaseWriter& writer, const Calculation& calculation, const Settings& settings);

// The decimal and thousands signs of an installed locale ("de_DE.UTF-8",
// "de_DE", "C"), as the C library's locale data give them; nothing when
// the locale is not installed.
std::optional<numtext::NumberLocale> LocaleNumbers(std::string_view name);

// Today's date in the short date format of the user's locale (LC_TIME).
std::string ShortDateToday();

}  // namespace designcalc
