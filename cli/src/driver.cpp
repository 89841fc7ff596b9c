#include "designcalc/driver.h"

#include <clocale>
#include <ctime>
#include <istream>
#include <langinfo.h>
#include <locale.h>
#include <ostream>

#include "numtext/gbk.h"

namespace designcalc {

namespace {

// A CSV field: quoted when it holds a separator, a quote or a line end.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

template <class J>
std::string CsvValue(const J& v) {
  if (v.is_null()) return {};
  if (v.is_string()) return v.template get<std::string>();
  if (v.is_array()) {
    std::string joined;
    for (const auto& item : v) {
      if (!joined.empty()) joined += '\n';
      joined += CsvValue(item);
    }
    return joined;
  }
  return v.dump();
}

std::string JsonLine(const OrderedJson& v) {
  return v.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

}  // namespace

CaseWriter::CaseWriter(std::ostream& out, std::ostream& err, Output output, Document document, Columns columns)
    : out_(out), err_(err), output_(output), document_(document), columns_(std::move(columns)) {}

void CaseWriter::Header() {
  if (headerWritten_ || output_ != Output::Csv) return;
  headerWritten_ = true;
  std::string line;
  for (const std::string& c : columns_) {
    if (!line.empty()) line += ',';
    line += c == "error" ? "error.code,error.message" : CsvField(c);
  }
  out_ << line << '\n';
}

void CaseWriter::Write(const Json* input, const CaseResult& result) {
  if (result.failed && status_ == kAllComputed) status_ = kSomeFailed;
  switch (output_) {
    case Output::JsonLines:
      out_ << JsonLine(result.output) << '\n';
      break;
    case Output::Csv: {
      Header();
      std::string line;
      bool first = true;
      auto cell = [&](const std::string& text) {
        if (!first) line += ',';
        first = false;
        line += CsvField(text);
      };
      for (const std::string& c : columns_) {
        if (c == "error") {
          const auto e = result.output.find("error");
          const bool has = e != result.output.end();
          cell(has ? CsvValue((*e)["code"]) : std::string());
          cell(has ? CsvValue((*e)["message"]) : std::string());
          continue;
        }
        const auto v = result.output.find(c);
        if (v != result.output.end()) {
          cell(CsvValue(*v));
        } else if (input && input->is_object() && input->contains(c)) {
          cell(CsvValue((*input)[c]));
        } else {
          cell({});
        }
      }
      out_ << line << '\n';
      break;
    }
    case Output::Document:
      if (result.failed || result.document.empty()) {
        err_ << JsonLine(result.output) << '\n';
        if (status_ == kAllComputed) status_ = kSomeFailed;
      } else {
        out_ << (document_ == Document::Gbk ? result.document : numtext::GbkToUtf8(result.document));
      }
      break;
  }
}

void CaseWriter::Flush() { out_.flush(); }

void CaseWriter::WriteNotJson(std::size_t line, std::string_view what) {
  status_ = kUsage;
  const std::string message = "line " + std::to_string(line) + ": " + std::string(what);
  err_ << "designcalc: " << message << '\n';
  CaseResult result;
  MarkFailed(result, "not_json", message);
  result.output["error"]["line"] = line;
  if (output_ == Output::Document) return;  // already told on the error stream
  Write(nullptr, result);
  status_ = kUsage;
}

namespace {

// One case given as JSON: run it, or tell that it is no case.
void RunOne(const Json& value, CaseWriter& writer, const Calculation& calculation, const Settings& settings) {
  if (!value.is_object()) {
    writer.Write(&value, Failure("not_a_case", "a case must be a JSON object"));
    return;
  }
  CaseResult result;
  try {
    result = calculation.Run(value, settings);
  } catch (const std::exception& e) {
    // No case may end the batch: what could not be computed says so.
    result = Failure("internal_error", e.what());
  }
  writer.Write(&value, result);
}

void RunValue(const Json& value, CaseWriter& writer, const Calculation& calculation, const Settings& settings) {
  if (value.is_array()) {
    for (const Json& item : value) RunOne(item, writer, calculation, settings);
  } else {
    RunOne(value, writer, calculation, settings);
  }
}

bool Blank(const std::string& line) { return line.find_first_not_of(" \t\r\n") == std::string::npos; }

std::size_t LineOf(const std::string& text, std::size_t byte) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

}  // namespace

int RunCases(std::istream& in, CaseWriter& writer, const Calculation& calculation, const Settings& settings) {
  std::string line;
  std::size_t number = 0;
  bool firstCase = true;
  // Results go out in blocks while more input is at hand, and at once when
  // the next line has yet to come: a program feeding one case at a time
  // gets each answer before it sends the next.
  for (;;) {
    if (in.rdbuf()->in_avail() <= 0) writer.Flush();
    if (!std::getline(in, line)) break;
    ++number;
    if (Blank(line)) continue;
    Json value;
    try {
      value = Json::parse(line);
    } catch (const Json::parse_error& e) {
      // A first case that does not end on its line: one document over
      // several lines (a pretty-printed object or array).
      if (firstCase && e.byte >= line.size()) {
        std::string document = line;
        const std::size_t startLine = number;
        for (std::string more; std::getline(in, more);) document += "\n" + more;
        try {
          value = Json::parse(document);
        } catch (const Json::parse_error& whole) {
          writer.WriteNotJson(startLine - 1 + LineOf(document, whole.byte == 0 ? 0 : whole.byte - 1),
                              whole.what());
          return writer.Status();
        }
        RunValue(value, writer, calculation, settings);
        return writer.Status();
      }
      writer.WriteNotJson(number, e.what());
      firstCase = false;
      continue;
    }
    firstCase = false;
    RunValue(value, writer, calculation, settings);
  }
  return writer.Status();
}

std::optional<numtext::NumberLocale> LocaleNumbers(std::string_view name) {
  const std::string given(name);
  for (const std::string& candidate : {given, given + ".UTF-8", given + ".utf8"}) {
    locale_t loc = newlocale(LC_NUMERIC_MASK, candidate.c_str(), static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) continue;
    numtext::NumberLocale numbers{nl_langinfo_l(RADIXCHAR, loc), nl_langinfo_l(THOUSEP, loc)};
    freelocale(loc);
    if (numbers.decimal.empty()) numbers.decimal = ".";
    return numbers;
  }
  return std::nullopt;
}

std::string ShortDateToday() {
  locale_t loc = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) loc = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[64] = {};
  const std::size_t n = loc == static_cast<locale_t>(0) ? std::strftime(buf, sizeof buf, "%x", &local)
                                                        : strftime_l(buf, sizeof buf, "%x", &local, loc);
  if (loc != static_cast<locale_t>(0)) freelocale(loc);
  return std::string(buf, n);
}

}  // namespace designcalc
