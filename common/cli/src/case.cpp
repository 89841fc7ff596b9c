#include "designcalc/case.h"

#include <algorithm>

#include "designcalc/form_typing.h"

namespace designcalc {

OrderedJson ErrorObject(std::string_view code, std::string_view message) {
  OrderedJson error = OrderedJson::object();
  error["code"] = code;
  error["message"] = message;
  return error;
}

void MarkFailed(CaseResult& result, std::string_view code, std::string_view message) {
  result.output["error"] = ErrorObject(code, message);
  result.failed = true;
}

CaseResult Failure(std::string_view code, std::string_view message) {
  CaseResult result;
  MarkFailed(result, code, message);
  return result;
}

void FormLog::Refused(std::string_view control) {
  if (std::find(refused.begin(), refused.end(), control) == refused.end()) refused.emplace_back(control);
}

void FormLog::AddTo(OrderedJson& output) const {
  Append(output, "messages", messages);
  Append(output, "refused", refused);
}

namespace {

// Width on a terminal: a Chinese character takes two columns.
std::size_t Columns(std::string_view utf8) {
  std::size_t width = 0;
  for (const Character& c : Characters(utf8)) width += c.code >= 0x1100 ? 2 : 1;
  return width;
}

void Table(std::string& out, const char* heading, const std::vector<KeyInfo>& keys, bool withDefaults) {
  if (keys.empty()) return;
  out += heading;
  out += '\n';
  std::size_t keyWidth = 0, unitWidth = 0, defaultWidth = 0, rangeWidth = 0;
  for (const KeyInfo& k : keys) {
    keyWidth = std::max(keyWidth, Columns(k.key));
    unitWidth = std::max(unitWidth, Columns(k.unit));
    defaultWidth = std::max(defaultWidth, Columns(k.fallback));
    rangeWidth = std::max(rangeWidth, Columns(k.range));
  }
  auto cell = [&](const std::string& text, std::size_t width) {
    out += text;
    out.append(width - Columns(text) + 2, ' ');
  };
  for (const KeyInfo& k : keys) {
    out += "  ";
    cell(k.key, keyWidth);
    cell(k.unit, unitWidth);
    if (withDefaults) {
      cell(k.fallback, defaultWidth);
      cell(k.range, rangeWidth);
    }
    out += k.meaning;
    out += '\n';
  }
  out += '\n';
}

}  // namespace

std::string DescribeText(const Calculation& calculation) {
  const Description d = calculation.Describe();
  std::string out = std::string(calculation.Name()) + ": " + std::string(calculation.Summary()) + "\n\n";
  if (!d.note.empty()) out += d.note + "\n\n";
  out += "Columns: key, unit, default, range, meaning.\n\n";
  Table(out, "Named quantities given (a JSON object per case):", d.inputs, true);
  Table(out, "Results (JSON numbers at full precision; texts as the window shows them):", d.results, false);
  Table(out, "Form controls, entered in this order (--form):", d.formInputs, true);
  Table(out, "Form controls the result shows besides them (--form):", d.formShown, false);
  if (!calculation.DocumentName().empty())
    out += "--text and --gbk write " + std::string(calculation.DocumentName()) + ".\n";
  return out;
}

}  // namespace designcalc
