// Reading one case, named quantities or a form, and writing results as
// JSON numbers.
//
// A quantity given as a JSON number is handed to the calculation as the
// text a user would type for it: the shortest decimal text that reads back
// as exactly the same double, so the calculation's own reading rules get
// the very number of the case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designcalc/case.h"

namespace designcalc {

// The shortest text that reads back as `x` (up to 17 significant digits),
// with `decimal` as the decimal sign ("1.5", "1e-05", "300").
std::string ShortestText(double x, std::string_view decimal = ".");

// A single as a JSON number: the shortest decimal of the single itself
// (1149.742, not 1149.7420654296875), which reads back as the same single.
OrderedJson SingleNumber(float x);
// A double as a JSON number at full precision; null when not finite.
OrderedJson DoubleNumber(double x);

// One case.  Each accessor looks its key up and checks the kind of its
// value; the first problem, and any key no accessor asked for, come back
// from Problem() at the end.  An absent key and a null value both mean
// "not given".
class CaseReader {
 public:
  explicit CaseReader(const Json& input);

  bool Has(std::string_view key) const;

  // ---- named quantities
  // The number as the text to type, with `decimal` as its decimal sign;
  // `fallback` when not given.
  std::string NumberText(std::string_view key, std::string_view fallback = {},
                         std::string_view decimal = ".");
  std::optional<double> Number(std::string_view key);
  // A text quantity (a record number, a model); `fallback` when not given.
  std::string Text(std::string_view key, std::string_view fallback = {});
  // One of `names`, given as that text; its position, or `fallback`.
  int Choice(std::string_view key, const std::vector<std::string_view>& names, int fallback);
  // A whole number from `low` to `high`, or one of `names` standing for its
  // position; `fallback` when not given.
  int Code(std::string_view key, int low, int high, const std::vector<std::string_view>& names,
           int fallback);

  // A value of any kind as given: an object or an array that the
  // calculation reads with readers of its own.  Null when not given.
  const Json* Value(std::string_view key);

  // ---- forms: what a user enters into a control
  std::optional<std::string> Entry(std::string_view control);  // a text box: a text
  std::optional<bool> Flag(std::string_view control);          // an option or check box
  std::optional<int> Index(std::string_view control, int count);  // a list: 0 .. count-1

  struct Trouble {
    std::string code;  // "bad_value" or "unknown_key"
    std::string message;
  };
  std::optional<Trouble> Problem() const;

 private:
  const Json* Find(std::string_view key);
  void Bad(std::string_view key, std::string_view expected);

  const Json& input_;
  std::vector<const Json*> used_;  // the given values an accessor asked for
  std::optional<Trouble> problem_;
};

}  // namespace designcalc
