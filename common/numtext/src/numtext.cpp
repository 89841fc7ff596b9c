#include "numtext/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace numtext {

const char* FaultName(Fault f) {
  switch (f) {
    case Fault::None: return "none";
    case Fault::Overflow: return "overflow";
    case Fault::DivideByZero: return "division by zero";
    case Fault::ConversionFailure: return "conversion failure";
    case Fault::InvalidArgument: return "invalid argument";
  }
  return "unknown";
}

// ------------------------------------------------------------- helpers --

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Power of ten of the leading digit of a decimal text in the C grammar
// ([sign] digits [. digits] [e [sign] digits], at least one non-zero digit),
// saturated far beyond the double range.
long long DecimalExponent(std::string_view s) {
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  long long position = 0;  // power of ten of the digit being looked at
  std::size_t point = s.find('.');
  const std::size_t mantissaEnd = s.find_first_of("eE");
  const std::size_t intEnd = std::min(point, mantissaEnd);
  position = static_cast<long long>(std::min(intEnd, s.size())) - 1;
  long long lead = 0;
  bool found = false;
  for (std::size_t i = 0; i < std::min(mantissaEnd, s.size()) && !found; ++i) {
    if (s[i] == '.') continue;
    if (s[i] != '0') {
      lead = position;
      found = true;
    }
    --position;
  }
  long long exponent = 0;
  if (mantissaEnd != std::string_view::npos) {
    std::size_t i = mantissaEnd + 1;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    for (; i < s.size() && IsDigit(s[i]); ++i)
      exponent = std::min<long long>(exponent * 10 + (s[i] - '0'), 1'000'000'000LL);
    if (negative) exponent = -exponent;
  }
  return lead + exponent;
}

// The value of a decimal text already in the C grammar, independent of any
// locale.  Overflow beyond the double range; a value too small for a double
// reads as zero.
Result<double> DecimalToDouble(const std::string& number) {
  std::string_view s(number);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (DecimalExponent(s) >= 0) return Result<double>::Fail(Fault::Overflow);
    v = 0;
  } else if (ec != std::errc() || end != s.data() + s.size()) {
    return Result<double>::Fail(Fault::ConversionFailure);
  }
  if (!std::isfinite(v)) return Result<double>::Fail(Fault::Overflow);
  return {negative ? -v : v};
}

Result<double> ReadRadixInteger(std::string_view digits, int radix, bool whole) {
  double v = 0;
  std::size_t i = 0;
  for (; i < digits.size(); ++i) {
    char c = digits[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else break;
    if (d >= radix) break;
    v = v * radix + d;
  }
  if (whole && (i != digits.size() || i == 0)) return Result<double>::Fail(Fault::ConversionFailure);
  if (!std::isfinite(v)) return Result<double>::Fail(Fault::Overflow);
  return {v};
}

bool StartsWithNoCase(std::string_view s, char a, char b) {
  return s.size() >= 2 && s[0] == a && (s[1] == b || s[1] == static_cast<char>(b + ('a' - 'A')));
}

}  // namespace

// --------------------------------------------------------------- parsing --

Result<double> ParseLeadingNumber(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') s += c;

  if (s.size() >= 2 && s[0] == '&') {
    std::string_view rest(s);
    if (StartsWithNoCase(rest, '&', 'H')) return ReadRadixInteger(rest.substr(2), 16, false);
    if (StartsWithNoCase(rest, '&', 'O')) return ReadRadixInteger(rest.substr(2), 8, false);
  }

  // Longest prefix of the form [sign] digits [. digits] [exponent].
  std::string number;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  bool anyDigit = false;
  while (i < s.size() && IsDigit(s[i])) {
    number += s[i++];
    anyDigit = true;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    number += '.';
    while (i < s.size() && IsDigit(s[i])) {
      number += s[i++];
      anyDigit = true;
    }
  }
  if (!anyDigit) return {0.0};
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    bool expDigit = false;
    while (j < s.size() && IsDigit(s[j])) {
      exponent += s[j++];
      expDigit = true;
    }
    if (expDigit) number += exponent;
  }
  return DecimalToDouble(number);
}

Result<double> ParseLocaleNumber(std::string_view text, const NumberLocale& loc) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  const auto fail = Result<double>::Fail(Fault::ConversionFailure);
  if (text.empty()) return fail;

  if (text[0] == '&') {
    if (StartsWithNoCase(text, '&', 'H')) return ReadRadixInteger(text.substr(2), 16, true);
    if (StartsWithNoCase(text, '&', 'O')) return ReadRadixInteger(text.substr(2), 8, true);
    return fail;
  }

  const std::string& dec = loc.decimal.empty() ? std::string(".") : loc.decimal;
  const bool useThousands = !loc.thousands.empty() && loc.thousands != dec;
  std::string number;
  std::size_t i = 0;
  if (text[i] == '+' || text[i] == '-') number += text[i++];

  // Integer part, with optional grouping.
  int groupLen = 0;         // digits since the last separator
  bool grouped = false;     // a thousands separator has been seen
  bool intDigits = false;
  while (i < text.size()) {
    if (IsDigit(text[i])) {
      number += text[i++];
      ++groupLen;
      intDigits = true;
      if (grouped && groupLen > 3) return fail;
    } else if (useThousands && text.substr(i).starts_with(loc.thousands)) {
      if (!intDigits || (grouped && groupLen != 3) || (!grouped && groupLen > 3)) return fail;
      grouped = true;
      groupLen = 0;
      i += loc.thousands.size();
    } else {
      break;
    }
  }
  if (grouped && groupLen != 3) return fail;

  bool fracDigits = false;
  if (text.substr(i).starts_with(dec)) {
    i += dec.size();
    number += '.';
    while (i < text.size() && IsDigit(text[i])) {
      number += text[i++];
      fracDigits = true;
    }
  }
  if (!intDigits && !fracDigits) return fail;

  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    ++i;
    number += 'e';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool expDigits = false;
    while (i < text.size() && IsDigit(text[i])) {
      number += text[i++];
      expDigits = true;
    }
    if (!expDigits) return fail;
  }
  if (i != text.size()) return fail;

  return DecimalToDouble(number);
}

// -------------------------------------------------------------- rounding --

namespace {

double PowerOfTen(int n) {
  double p = 1.0;
  for (int i = 0; i < n && std::isfinite(p); ++i) p *= 10.0;  // exact up to 10^22
  return p;
}

}  // namespace

Result<double> RoundHalfEven(double x, int n) {
  if (n < 0 || !std::isfinite(x)) return Result<double>::Fail(Fault::Overflow);
  const double p = PowerOfTen(n);
  const double scaled = x * p;
  if (!std::isfinite(scaled)) return Result<double>::Fail(Fault::Overflow);
  const double r = std::nearbyint(scaled) / p;  // default rounding: nearest, ties to even
  return {r};
}

Result<float> RoundHalfEven(float x, int n) {
  auto r = RoundHalfEven(static_cast<double>(x), n);
  if (!r) return Result<float>::Fail(r.fault);
  return ToSingle(r.value);
}

Result<std::int16_t> RoundToInt16(double x) {
  if (!std::isfinite(x)) return Result<std::int16_t>::Fail(Fault::Overflow);
  const double r = std::nearbyint(x);
  if (r < -32768.0 || r > 32767.0) return Result<std::int16_t>::Fail(Fault::Overflow);
  return {static_cast<std::int16_t>(r)};
}

Result<float> ToSingle(double x) {
  if (!std::isfinite(x)) return Result<float>::Fail(Fault::Overflow);
  const float f = static_cast<float>(x);
  if (!std::isfinite(f)) return Result<float>::Fail(Fault::Overflow);
  return {f};
}

// ------------------------------------------------------------ formatting --

namespace {

// x = 0.d1 d2 d3 ... × 10^(exponent + 1), i.e. d1.d2d3... × 10^exponent.
struct Digits {
  bool negative = false;
  std::string digits;  // significant digits, no trailing zeros; "0" for zero
  int exponent = 0;
};

Digits SignificantDigits(double x, int maxDigits) {
  Digits d;
  if (x == 0.0) {
    d.digits = "0";
    return d;
  }
  d.negative = std::signbit(x);
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific,
                           maxDigits - 1);
  std::string_view s(buf, res.ptr - buf);
  const auto e = s.find('e');
  for (char c : s.substr(0, e))
    if (IsDigit(c)) d.digits += c;
  int exponent = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  d.exponent = exponent;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string NonFiniteText(double x) {
  if (std::isnan(x)) return "NaN";
  return x < 0 ? "-Inf" : "Inf";
}

std::string LayOut(const Digits& d, int upperExponent, const std::string& dec, bool leadingZero) {
  std::string out;
  if (d.negative) out += '-';
  const std::string& g = d.digits;
  if (g == "0") return out + "0";
  if (d.exponent >= upperExponent || d.exponent < -4) {
    out += g[0];
    if (g.size() > 1) out += dec + g.substr(1);
    out += 'E';
    out += d.exponent < 0 ? '-' : '+';
    std::string e = std::to_string(std::abs(d.exponent));
    if (e.size() < 2) e.insert(0, 2 - e.size(), '0');
    return out + e;
  }
  if (d.exponent >= 0) {
    const std::size_t intLen = static_cast<std::size_t>(d.exponent) + 1;
    if (g.size() <= intLen) return out + g + std::string(intLen - g.size(), '0');
    return out + g.substr(0, intLen) + dec + g.substr(intLen);
  }
  if (leadingZero) out += '0';
  return out + dec + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + g;
}

std::string General(double x, int maxDigits, const NumberLocale& loc) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  Digits d = SignificantDigits(x, maxDigits);
  if (d.digits == "0") d.negative = false;
  return LayOut(d, maxDigits, loc.decimal, true);
}

std::string Basic(double x, int maxDigits) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  Digits d = SignificantDigits(x, maxDigits);
  if (d.digits == "0") d.negative = false;
  std::string body = LayOut(d, maxDigits, ".", false);
  return d.negative ? body : " " + body;
}

}  // namespace

std::string GeneralNumberText(double x, const NumberLocale& loc) { return General(x, 15, loc); }
std::string GeneralNumberText(float x, const NumberLocale& loc) { return General(x, 7, loc); }
std::string BasicNumberText(double x) { return Basic(x, 15); }
std::string BasicNumberText(float x) { return Basic(x, 7); }

std::string Fixed3Text(double x, const NumberLocale& loc) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  // An exact half at the third decimal goes away from zero; every other value
  // is rounded correctly from its exact binary value by to_chars.  x lies
  // exactly halfway between two thousandths when x * 2000 = (x * 16) * 125 is
  // an odd integer, that is when x * 16 (exact: a power of two) is an odd
  // integer.  Testing x * 1000 instead would miss halves whose product needs
  // more than 53 bits (from about 4.5E+12 up).
  const double sixteenths = x * 16.0;
  std::string body;
  bool negative = std::signbit(x);
  if (std::isfinite(sixteenths) && std::fabs(sixteenths) < 9007199254740992.0 &&
      std::fmod(sixteenths, 2.0) != 0.0 && std::trunc(sixteenths) == sixteenths) {
    // |x| * 1000 + 0.5 = (|x| * 16 * 125 + 1) / 2, exact below 2^60.
    const auto odd = static_cast<std::uint64_t>(std::fabs(sixteenths));
    const std::uint64_t away = (odd * 125u + 1u) / 2u;
    std::string digits = std::to_string(away);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    body = digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
  } else {
    std::string buf(std::numeric_limits<double>::max_exponent10 + 40, '\0');
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                             std::chars_format::fixed, 3);
    body.assign(buf.data(), res.ptr);
  }
  if (body.find_first_not_of("0.") == std::string::npos) negative = false;
  const auto dot = body.find('.');
  body.replace(dot, 1, loc.decimal);
  return negative ? "-" + body : body;
}

// -------------------------------------------------------- report fields --

std::string PrintItemText(double x) { return BasicNumberText(x) + " "; }
std::string PrintItemText(float x) { return BasicNumberText(x) + " "; }
std::string PrintItemText(std::int16_t x) { return (x >= 0 ? " " : "") + std::to_string(x) + " "; }
std::string PrintItemText(std::string_view text) { return std::string(text); }
std::string PrintItemText(const char* text) { return std::string(text); }

namespace {
std::string WithoutLeadingBlank(std::string s) {
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  return s;
}
}  // namespace

std::string WriteFieldText(double x) { return WithoutLeadingBlank(BasicNumberText(x)); }
std::string WriteFieldText(float x) { return WithoutLeadingBlank(BasicNumberText(x)); }
std::string WriteFieldText(std::int16_t x) { return std::to_string(x); }
std::string WriteFieldText(std::string_view text) { return "\"" + std::string(text) + "\""; }
std::string WriteFieldText(const char* text) { return WriteFieldText(std::string_view(text)); }
std::string WriteFieldText(bool truth) { return truth ? "#TRUE#" : "#FALSE#"; }

std::string JoinFields(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out += ',';
    out += fields[i];
  }
  return out;
}

std::string FixedCharacters(std::string_view utf8, std::size_t n) {
  std::string out;
  std::size_t count = 0, i = 0;
  while (i < utf8.size() && count < n) {
    std::size_t len = 1;
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    len = std::min(len, utf8.size() - i);
    out.append(utf8.substr(i, len));
    i += len;
    ++count;
  }
  out.append(n - count, ' ');
  return out;
}

}  // namespace numtext
