// Number and text rules shared by every program of the suite.
//
// All texts are UTF-8 in memory.  Texts that go into files or fixed-width
// record fields are converted to GBK by the routines of gbk.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numtext {

// What went wrong in a conversion or a step of arithmetic.  The programs map
// these onto their own messages, so each kind must stay distinguishable.
enum class Fault {
  None,
  Overflow,           // beyond the double, single or 16-bit range; 0/0; any non-finite result
  DivideByZero,       // a non-zero value divided by zero
  ConversionFailure,  // a text that is not a number where one is required
  InvalidArgument,    // e.g. a negative base to a fractional power, root of a negative
};

const char* FaultName(Fault f);

template <class T>
struct Result {
  T value{};
  Fault fault = Fault::None;

  bool ok() const { return fault == Fault::None; }
  explicit operator bool() const { return ok(); }
  static Result Fail(Fault f) { return Result{T{}, f}; }
};

// Decimal and thousands separators of a locale, as UTF-8 texts.
struct NumberLocale {
  std::string decimal = ".";
  std::string thousands = ",";

  // The full stop as decimal separator: used for every number the program
  // writes into a box that it later reads back with ParseLeadingNumber.
  static NumberLocale FullStop() { return {".", ","}; }
  // There is no hidden "current" locale: the windows take the user's from
  // the toolkit, and every routine below that depends on a locale is handed
  // one explicitly.

  bool operator==(const NumberLocale&) const = default;
};

// Reads the longest leading decimal number after dropping every blank, tab and
// line feed; the decimal separator is always the full stop.  No number gives 0.
// "&H" and "&O" prefixes read hexadecimal and octal integers.  Fails only with
// Overflow when the number lies beyond the double range.
Result<double> ParseLeadingNumber(std::string_view text);

// The whole text (blanks around it allowed) must be a number as the locale
// writes one.  Thousands separators are accepted only between proper groups of
// three digits in the integer part, so "0.1" under a comma locale is refused
// instead of being read as 1.
Result<double> ParseLocaleNumber(std::string_view text, const NumberLocale& loc);

// x times 10^n, rounded to the nearest whole number with exact halves to even,
// divided by 10^n.  The single overload rounds the result back to single.
Result<double> RoundHalfEven(double x, int n);
Result<float> RoundHalfEven(float x, int n);

// Nearest whole number, halves to even, as a signed 16-bit value.
Result<std::int16_t> RoundToInt16(double x);

// Nearest single; Overflow when the magnitude is beyond the single range.
Result<float> ToSingle(double x);

// Shortest text of at most 15 (double) or 7 (single) significant digits.
// Exponent form from 1E+15 (1E+07 for a single) up, and below 1E-04.
std::string GeneralNumberText(double x, const NumberLocale& loc);
std::string GeneralNumberText(float x, const NumberLocale& loc);

// As GeneralNumberText but a blank before a non-negative value, always the
// full stop, and no zero before the decimal point below 1 (" .5", "-.25").
std::string BasicNumberText(double x);
std::string BasicNumberText(float x);

// Three decimals, exact halves away from zero, at least one digit before the
// separator.  A negative value that rounds to zero is written without sign.
std::string Fixed3Text(double x, const NumberLocale& loc);

// One item of a printed report line: a number is its BasicNumberText followed
// by one blank; a text is unchanged.
std::string PrintItemText(double x);
std::string PrintItemText(float x);
std::string PrintItemText(std::int16_t x);
std::string PrintItemText(std::string_view text);
std::string PrintItemText(const char* text);

// One field of a comma-separated value line.
std::string WriteFieldText(double x);
std::string WriteFieldText(float x);
std::string WriteFieldText(std::int16_t x);
std::string WriteFieldText(std::string_view text);
std::string WriteFieldText(const char* text);
std::string WriteFieldText(bool truth);

// Fields joined by single commas.
std::string JoinFields(const std::vector<std::string>& fields);

// A text of exactly n characters: cut after n characters or filled with
// spaces on the right (characters are Unicode code points of the UTF-8 text).
std::string FixedCharacters(std::string_view utf8, std::size_t n);

}  // namespace numtext
