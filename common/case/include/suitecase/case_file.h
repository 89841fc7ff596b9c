// A saved case: the inputs of one program's window as a UTF-8 JSON file
// (extension .dcase, MIME type application/x-designcalc-case), which every
// window opens and saves and designcalc computes.
//
//   {
//     "program": "mirrow",
//     "version": 1,
//     "inputs": { "mn": 2.5, "z1": 17, ... }
//   }
//
// "inputs" holds what designcalc reads as named quantities of the program,
// plus the choices the window holds (lists, options).  A case holds inputs
// only, never results: results are computed again when it is opened.  A
// number box's value is a JSON number where the number written back gives
// the very text the box showed, otherwise the text itself (a JSON string):
// a case keeps exactly what was on screen.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace suitecase {

using Json = nlohmann::ordered_json;

inline constexpr int kVersion = 1;
inline constexpr std::string_view kExtension = ".dcase";
inline constexpr std::string_view kMimeType = "application/x-designcalc-case";

// The programs a case may belong to, as "program" names them.
const std::vector<std::string_view>& Programs();

// What a value of "inputs" may be.
enum class Kind {
  Number,  // a JSON number, or a string: the text typed into the box
  Text,    // a string (a record number, a bearing model)
  Choice,  // a whole number: a list position or an option's code
  Flag,    // true or false (a check box)
  Rows,    // an array of objects whose values are numbers or strings
};

struct Key {
  std::string_view name;
  Kind kind;
};

// The keys a program's case may hold.
struct Schema {
  std::string_view program;
  std::vector<Key> keys;
};

struct Case {
  std::string program;
  int version = kVersion;
  Json inputs = Json::object();
};

enum class Problem {
  NotJson,       // line and column of the first fault
  NotACase,      // JSON, but not an object with "program", "version" and "inputs"
  OtherProgram,  // `detail`: the program it belongs to
  NewerVersion,  // `version`: the version it was written in
  UnknownKey,    // `detail`: the key
  WrongType,     // `detail`: the key; `kind`: what it should be
};

struct CaseError {
  Problem problem = Problem::NotACase;
  std::size_t line = 0;    // NotJson: 1-based
  std::size_t column = 0;  // NotJson: 1-based, in characters
  std::string detail;
  int version = 0;
  Kind kind = Kind::Number;
};

using ReadResult = std::variant<Case, CaseError>;

// Reads the bytes of a case file for the program `schema` describes.  Every
// key of "inputs" must be one of the schema's keys with a value of its kind.
ReadResult ReadCase(std::string_view bytes, const Schema& schema);

// The program a case file names, if it is a case at all (to offer the right
// program for another program's case).
std::optional<std::string> ProgramOf(std::string_view bytes);

// The file's bytes: indented JSON, UTF-8, ending with a line feed.
std::string WriteCase(const Case& c);

// What went wrong, for the user: in Chinese for the windows, in English for
// designcalc.  `program` is the program that tried to open the case.
std::string ProblemText(const CaseError& error, std::string_view program);
std::string ProblemTextEnglish(const CaseError& error, std::string_view program);

}  // namespace suitecase
