#include "designcalc/reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace designcalc {

std::string ShortestText(double x, std::string_view decimal) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
  std::string text(buf, ec == std::errc() ? end : buf);
  if (decimal != ".") {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, decimal);
  }
  return text;
}

OrderedJson SingleNumber(float x) {
  if (!std::isfinite(x)) return nullptr;
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
  // The double nearest to the single's shortest decimal prints as that
  // decimal again.
  double nearest = 0.0;
  std::from_chars(buf, end, nearest);
  return nearest;
}

OrderedJson DoubleNumber(double x) {
  if (!std::isfinite(x)) return nullptr;
  return x;
}

CaseReader::CaseReader(const Json& input) : input_(input) {}

bool CaseReader::Has(std::string_view key) const {
  const auto it = input_.find(key);
  return it != input_.end() && !it->is_null();
}

const Json* CaseReader::Find(std::string_view key) {
  const auto it = input_.find(key);
  if (it == input_.end()) return nullptr;
  const Json* value = &*it;
  if (std::find(used_.begin(), used_.end(), value) == used_.end()) used_.push_back(value);
  return value->is_null() ? nullptr : value;
}

const Json* CaseReader::Value(std::string_view key) { return Find(key); }

void CaseReader::Bad(std::string_view key, std::string_view expected) {
  if (problem_) return;
  problem_ = Trouble{"bad_value", "\"" + std::string(key) + "\" must be " + std::string(expected)};
}

std::string CaseReader::NumberText(std::string_view key, std::string_view fallback,
                                   std::string_view decimal) {
  const Json* v = Find(key);
  if (!v) return std::string(fallback);
  if (!v->is_number()) {
    Bad(key, "a number");
    return std::string(fallback);
  }
  return ShortestText(v->get<double>(), decimal);
}

std::optional<double> CaseReader::Number(std::string_view key) {
  const Json* v = Find(key);
  if (!v) return std::nullopt;
  if (!v->is_number()) {
    Bad(key, "a number");
    return std::nullopt;
  }
  return v->get<double>();
}

std::string CaseReader::Text(std::string_view key, std::string_view fallback) {
  const Json* v = Find(key);
  if (!v) return std::string(fallback);
  if (!v->is_string()) {
    Bad(key, "a text");
    return std::string(fallback);
  }
  return v->get<std::string>();
}

namespace {

std::string Listed(const std::vector<std::string_view>& names) {
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) list += i + 1 == names.size() ? " or " : ", ";
    list += "\"" + std::string(names[i]) + "\"";
  }
  return list;
}

int Position(const std::vector<std::string_view>& names, const std::string& name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

int CaseReader::Choice(std::string_view key, const std::vector<std::string_view>& names, int fallback) {
  const Json* v = Find(key);
  if (!v) return fallback;
  const int at = v->is_string() ? Position(names, v->get<std::string>()) : -1;
  if (at < 0) {
    Bad(key, Listed(names));
    return fallback;
  }
  return at;
}

int CaseReader::Code(std::string_view key, int low, int high, const std::vector<std::string_view>& names,
                     int fallback) {
  const Json* v = Find(key);
  if (!v) return fallback;
  if (v->is_number_integer()) {
    const auto code = v->get<long long>();
    if (code >= low && code <= high) return static_cast<int>(code);
  } else if (v->is_string()) {
    const int at = Position(names, v->get<std::string>());
    if (at >= 0) return at;
  }
  std::string expected = "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
  if (!names.empty()) expected += " or " + Listed(names);
  Bad(key, expected);
  return fallback;
}

std::optional<std::string> CaseReader::Entry(std::string_view control) {
  const Json* v = Find(control);
  if (!v) return std::nullopt;
  if (!v->is_string()) {
    Bad(control, "a text (what is typed into the box)");
    return std::nullopt;
  }
  return v->get<std::string>();
}

std::optional<bool> CaseReader::Flag(std::string_view control) {
  const Json* v = Find(control);
  if (!v) return std::nullopt;
  if (!v->is_boolean()) {
    Bad(control, "true or false");
    return std::nullopt;
  }
  return v->get<bool>();
}

std::optional<int> CaseReader::Index(std::string_view control, int count) {
  const Json* v = Find(control);
  if (!v) return std::nullopt;
  if (!v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() >= count) {
    Bad(control, "the index of a list entry, 0 to " + std::to_string(count - 1));
    return std::nullopt;
  }
  return static_cast<int>(v->get<long long>());
}

std::optional<CaseReader::Trouble> CaseReader::Problem() const {
  if (problem_) return problem_;
  if (used_.size() == input_.size()) return std::nullopt;
  for (auto it = input_.begin(); it != input_.end(); ++it) {
    if (std::find(used_.begin(), used_.end(), &*it) == used_.end())
      return Trouble{"unknown_key", "unknown key \"" + it.key() + "\""};
  }
  return std::nullopt;
}

}  // namespace designcalc
