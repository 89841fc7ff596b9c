// One case of the command-line program designcalc: what a calculation is
// given, what it gives back, and the settings every case of one run shares.
//
// A case comes in as a JSON object, either named quantities (keys that say
// what they are, numbers as JSON numbers) or a form (the window's control
// names and what a user enters into them).  It goes out as one JSON object
// whose keys keep a documented order, and, when asked for, as the document
// the window writes for it (GBK bytes, exactly as the window's file).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "numtext/numtext.h"

namespace designcalc {

// Cases as read; results with their keys in the documented order.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

enum class Mode { Quantities, Form };
enum class Document { None, Text, Gbk };

struct Settings {
  Mode mode = Mode::Quantities;
  // The user's number conventions, as the window takes them from the
  // desktop: the decimal sign of typed and shown numbers where the window
  // follows the locale.
  numtext::NumberLocale locale = numtext::NumberLocale::FullStop();
  Document document = Document::None;
  bool detailed = false;              // taliset: the detailed export instead of the result report
  std::string date;                   // taliset: the date the result report names
  std::filesystem::path dataFolder;   // taliset: the folder of gear.sav and bearing.sav
};

struct CaseResult {
  OrderedJson output = OrderedJson::object();
  bool failed = false;
  std::string document;  // GBK bytes, when a document was asked for and written
};

// Adds a key the object does not hold yet, after the others.  Results are
// written key by key in their documented order; this skips the look-up for
// an earlier key of the same name that assigning by name makes.
inline void Append(OrderedJson& object, std::string key, OrderedJson value) {
  object.get_ref<OrderedJson::object_t&>().emplace_back(std::move(key), std::move(value));
}

// {"code": code, "message": message}
OrderedJson ErrorObject(std::string_view code, std::string_view message);
// Adds "error" to the output and marks the case as failed.
void MarkFailed(CaseResult& result, std::string_view code, std::string_view message);
// A case that failed before anything was computed.
CaseResult Failure(std::string_view code, std::string_view message);

// What entering a form showed besides the controls: the message boxes, in
// order, and the controls whose entry the window did not take as given (a
// character refused, a box that was disabled or locked, an option that a
// click cannot clear).
struct FormLog {
  std::vector<std::string> messages;
  std::vector<std::string> refused;

  void Refused(std::string_view control);
  // Adds "messages" and "refused" to a form's output.
  void AddTo(OrderedJson& output) const;
};

// A key a calculation reads or writes, as --describe lists it.
struct KeyInfo {
  std::string key;
  std::string unit;         // empty: no unit
  std::string fallback;     // the default; empty: none or the empty text
  std::string range;        // the values taken
  std::string meaning;
};

struct Description {
  std::string note;                 // how the quantities are taken, when it needs saying
  std::vector<KeyInfo> inputs;      // named quantities
  std::vector<KeyInfo> results;
  std::vector<KeyInfo> formInputs;  // controls a form may fill, in the order they are entered
  std::vector<KeyInfo> formShown;   // controls a form's result shows besides them
};

// The keys of one output line, in order; "error" stands for the two columns
// error.code and error.message.
using Columns = std::vector<std::string>;

class Calculation {
 public:
  virtual ~Calculation() = default;
  virtual std::string_view Name() const = 0;
  virtual std::string_view Summary() const = 0;
  virtual Description Describe() const = 0;
  // What --text and --gbk write ("the result report"); empty when the
  // window writes no document.
  virtual std::string_view DocumentName() const = 0;
  virtual Columns OutputColumns(Mode mode) const = 0;

  // One case, as named quantities or as a form by settings.mode.
  CaseResult Run(const Json& input, const Settings& settings) const {
    return settings.mode == Mode::Form ? RunForm(input, settings) : RunQuantities(input, settings);
  }

 protected:
  virtual CaseResult RunQuantities(const Json& input, const Settings& settings) const = 0;
  virtual CaseResult RunForm(const Json& input, const Settings& settings) const = 0;
};

// The printed form of --describe: the keys, their units, defaults, ranges
// and meanings as aligned plain text.
std::string DescribeText(const Calculation& calculation);

}  // namespace designcalc
