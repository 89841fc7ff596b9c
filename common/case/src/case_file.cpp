#include "suitecase/case_file.h"

#include <algorithm>
#include <cstdint>

namespace suitecase {

namespace {

bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Line and column (1-based, columns in characters) of the byte at `offset`.
std::pair<std::size_t, std::size_t> Position(std::string_view bytes, std::size_t offset) {
  offset = std::min(offset, bytes.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (bytes[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  std::size_t column = 1;
  for (std::size_t i = lineStart; i < offset; ++i)
    if (!ContinuationByte(bytes[i])) ++column;
  return {line, column};
}

bool IsWhole(const Json& value) {
  if (value.is_number_integer() || value.is_number_unsigned()) return true;
  return false;
}

bool NumberOrText(const Json& value) { return value.is_number() || value.is_string(); }

bool OfKind(const Json& value, Kind kind) {
  switch (kind) {
    case Kind::Number: return NumberOrText(value);
    case Kind::Text: return value.is_string();
    case Kind::Choice: return IsWhole(value);
    case Kind::Flag: return value.is_boolean();
    case Kind::Rows:
      if (!value.is_array()) return false;
      for (const Json& row : value) {
        if (!row.is_object()) return false;
        for (const auto& [name, cell] : row.items())
          if (!NumberOrText(cell)) return false;
      }
      return true;
  }
  return false;
}

CaseError Error(Problem problem, std::string detail = {}) {
  CaseError error;
  error.problem = problem;
  error.detail = std::move(detail);
  return error;
}

std::optional<Json> Parse(std::string_view bytes, CaseError* fault) {
  try {
    return Json::parse(bytes.begin(), bytes.end());
  } catch (const Json::parse_error& e) {
    if (fault) {
      *fault = Error(Problem::NotJson);
      // `byte` counts from 1 and names the character where reading failed.
      const auto [line, column] = Position(bytes, e.byte == 0 ? 0 : e.byte - 1);
      fault->line = line;
      fault->column = column;
    }
    return std::nullopt;
  }
}

const char* KindText(Kind kind) {
  switch (kind) {
    case Kind::Number: return "数值";
    case Kind::Text: return "文字";
    case Kind::Choice: return "整数（列表中的位置）";
    case Kind::Flag: return "true 或 false";
    case Kind::Rows: return "由行组成的数组";
  }
  return "";
}

const char* KindTextEnglish(Kind kind) {
  switch (kind) {
    case Kind::Number: return "a number";
    case Kind::Text: return "a text";
    case Kind::Choice: return "a whole number (a list position)";
    case Kind::Flag: return "true or false";
    case Kind::Rows: return "an array of rows";
  }
  return "";
}

}  // namespace

const std::vector<std::string_view>& Programs() {
  static const std::vector<std::string_view> programs{"taliset", "corvane", "mirrow", "quenby", "pellan"};
  return programs;
}

std::optional<std::string> ProgramOf(std::string_view bytes) {
  const std::optional<Json> json = Parse(bytes, nullptr);
  if (!json || !json->is_object()) return std::nullopt;
  const auto program = json->find("program");
  if (program == json->end() || !program->is_string()) return std::nullopt;
  const std::string name = program->get<std::string>();
  if (std::find(Programs().begin(), Programs().end(), name) == Programs().end()) return std::nullopt;
  return name;
}

ReadResult ReadCase(std::string_view bytes, const Schema& schema) {
  CaseError fault;
  const std::optional<Json> json = Parse(bytes, &fault);
  if (!json) return fault;
  if (!json->is_object()) return Error(Problem::NotACase);
  const auto program = json->find("program");
  const auto version = json->find("version");
  const auto inputs = json->find("inputs");
  if (program == json->end() || !program->is_string() || version == json->end() || !IsWhole(*version) ||
      inputs == json->end() || !inputs->is_object())
    return Error(Problem::NotACase);
  for (const auto& [key, value] : json->items())
    if (key != "program" && key != "version" && key != "inputs") return Error(Problem::NotACase);

  Case c;
  c.program = program->get<std::string>();
  if (c.program != schema.program) {
    if (std::find(Programs().begin(), Programs().end(), c.program) == Programs().end())
      return Error(Problem::NotACase);
    return Error(Problem::OtherProgram, c.program);
  }
  // A version beyond int is newer than any this program knows.
  if (version->is_number_unsigned() && version->get<std::uint64_t>() > static_cast<std::uint64_t>(kVersion)) {
    CaseError newer = Error(Problem::NewerVersion);
    newer.version = version->get<std::uint64_t>() > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(version->get<std::uint64_t>());
    return newer;
  }
  if (version->get<std::int64_t>() < 1) return Error(Problem::NotACase);
  c.version = static_cast<int>(version->get<std::int64_t>());

  for (const auto& [name, value] : inputs->items()) {
    const auto key = std::find_if(schema.keys.begin(), schema.keys.end(),
                                  [&name = name](const Key& k) { return k.name == name; });
    if (key == schema.keys.end()) return Error(Problem::UnknownKey, name);
    if (!OfKind(value, key->kind)) {
      CaseError wrong = Error(Problem::WrongType, name);
      wrong.kind = key->kind;
      return wrong;
    }
  }
  c.inputs = *inputs;
  return c;
}

std::string WriteCase(const Case& c) {
  Json file = Json::object();
  file["program"] = c.program;
  file["version"] = c.version;
  file["inputs"] = c.inputs;
  // Non-ASCII texts stay as they are (UTF-8), readable in any editor.
  return file.dump(2, ' ', false) + "\n";
}

std::string ProblemText(const CaseError& error, std::string_view program) {
  switch (error.problem) {
    case Problem::NotJson:
      return "这不是算例文件：第 " + std::to_string(error.line) + " 行第 " + std::to_string(error.column) +
             " 列不是有效的 JSON。";
    case Problem::NotACase:
      return "这不是算例文件：缺少 \"program\"、\"version\" 或 \"inputs\"，或其值不对。";
    case Problem::OtherProgram:
      return "这是 " + error.detail + " 的算例，不是 " + std::string(program) + " 的算例。";
    case Problem::NewerVersion:
      return "此算例由较新的版本保存（版本 " + std::to_string(error.version) + "），本程序只能读取版本 " +
             std::to_string(kVersion) + " 的算例。";
    case Problem::UnknownKey: return "算例中有未知的输入项 \"" + error.detail + "\"。";
    case Problem::WrongType:
      return "算例中输入项 \"" + error.detail + "\" 的值类型不对：应为" + KindText(error.kind) + "。";
  }
  return {};
}

std::string ProblemTextEnglish(const CaseError& error, std::string_view program) {
  switch (error.problem) {
    case Problem::NotJson:
      return "not a case file: line " + std::to_string(error.line) + ", column " + std::to_string(error.column) +
             " is not valid JSON";
    case Problem::NotACase:
      return "not a case file: \"program\", \"version\" or \"inputs\" missing or of the wrong kind";
    case Problem::OtherProgram:
      return "a case of " + error.detail + ", not of " + std::string(program);
    case Problem::NewerVersion:
      return "the case was saved in version " + std::to_string(error.version) + "; this program reads version " +
             std::to_string(kVersion);
    case Problem::UnknownKey: return "unknown input \"" + error.detail + "\"";
    case Problem::WrongType:
      return "input \"" + error.detail + "\" must be " + KindTextEnglish(error.kind);
  }
  return {};
}

}  // namespace suitecase
