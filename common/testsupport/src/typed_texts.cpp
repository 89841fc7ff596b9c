#include "suitetest/typed_texts.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <locale>
#include <sstream>
#include <utility>

namespace suitetest {

namespace {

// A good number as text, with `decimal` between the whole part and the
// fraction.
rc::Gen<std::string> NumberText(const GoodNumbers& good, char decimal) {
  const rc::Gen<std::string> fraction = rc::gen::mapcat(rc::gen::inRange(0, good.decimals + 1), [](int digits) {
    return rc::gen::container<std::string>(static_cast<std::size_t>(digits), rc::gen::inRange('0', ':'));
  });
  return rc::gen::apply(
      [decimal](int whole, const std::string& digits) {
        std::string text = std::to_string(whole);
        if (!digits.empty()) text += decimal + digits;
        return text;
      },
      rc::gen::inRange(good.low, good.high + 1), fraction);
}

// Numbers at the edges: zero in its forms, the ends of the double range and
// beyond, subnormals, exact halves, more digits than a double holds, the
// exponent letters the leading-number reading knows.
const std::vector<std::string> kEdgeNumbers = {
    "0",     "-0",       "0.0",        "00",   "-1",   "1e308", "1.7976931348623157e308",
    "1e309", "-1e309",   "1e-320",     "4.9e-324",     "1e-400", "2.5",   "0.5",
    "-0.5",  "1e15",     "1e16",       "9999999999999999", "123456789012345678901234567890",
    "1E+2",  "1D3",      "0.0001",     "1e-7", "-1e308", "3.5"};

// Texts that are no number or not only one.
const std::vector<std::string> kNonsense = {
    "abc", ".",    "+",     "-",    "1..2",  "--1",  "1e",  "e5",  "&H1F", "&O17", "&H",
    "1,000", "1.380,5", " 12 ", "1 2", "20mm", "NaN", "inf", "-inf", "0x10", "1/2", "1-",
    "*",   "12abc", "1e5x", "+-3"};

const std::vector<std::string> kChinese = {"二十", "二十毫米", "２０", "20毫米", "毫米", "模数", "１．５",
                                            "一点五", "20°", "齿数"};

std::string Utf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

rc::Gen<std::string> ChineseText() {
  const rc::Gen<std::string> random = rc::gen::map(
      rc::gen::container<std::vector<int>>(rc::gen::inRange(0x4E00, 0x9FA6)), [](const std::vector<int>& codes) {
        std::string text;
        for (std::size_t i = 0; i < codes.size() && i < 6; ++i) text += Utf8(static_cast<char32_t>(codes[i]));
        return text;
      });
  return rc::gen::oneOf(rc::gen::elementOf(kChinese), random);
}

rc::Gen<std::string> LongText(const GoodNumbers& good) {
  const rc::Gen<std::string> digits = rc::gen::mapcat(rc::gen::inRange(20, 61), [](int n) {
    return rc::gen::container<std::string>(static_cast<std::size_t>(n), rc::gen::inRange('0', ':'));
  });
  const rc::Gen<std::string> repeated = rc::gen::apply(
      [](const std::string& number, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += number;
        return text;
      },
      NumberText(good, '.'), rc::gen::inRange(5, 12));
  const rc::Gen<std::string> ascii = rc::gen::mapcat(rc::gen::inRange(20, 61), [](int n) {
    return rc::gen::container<std::string>(static_cast<std::size_t>(n), rc::gen::inRange(' ', '\x7f'));
  });
  return rc::gen::oneOf(digits, repeated, ascii);
}

// The characters of a UTF-8 text one by one, as typed.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    characters.push_back(text.substr(i, n));
    i += n;
  }
  return characters;
}

// `text` without its last character.
std::string WithoutLast(std::string text) {
  std::size_t at = text.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  text.erase(at);
  return text;
}

}  // namespace

rc::Gen<std::string> GoodNumber(const GoodNumbers& good, char decimal) { return NumberText(good, decimal); }

rc::Gen<std::string> TypedText(const GoodNumbers& good, char decimal) {
  const char other = decimal == '.' ? ',' : '.';
  const rc::Gen<std::string> otherSign = rc::gen::map(NumberText(good, other), [other](std::string text) {
    if (text.find(other) == std::string::npos) text += std::string(1, other) + "5";
    return text;
  });
  const rc::Gen<std::string> ascii =
      rc::gen::container<std::string>(rc::gen::inRange(' ', '\x7f'));
  return rc::gen::weightedOneOf<std::string>({
      {50, NumberText(good, decimal)},
      {8, otherSign},
      {8, rc::gen::elementOf(kEdgeNumbers)},
      {8, rc::gen::elementOf(kNonsense)},
      {6, rc::gen::just(std::string())},
      {5, ChineseText()},
      {3, LongText(good)},
      {4, ascii},
  });
}

std::vector<std::string> TypingSteps(const std::string& before, const std::string& typed, bool selected) {
  std::vector<std::string> steps;
  std::string text = selected ? std::string() : before;
  for (const std::string& c : Characters(typed)) {
    text += c;
    steps.push_back(text);
  }
  return steps;
}

std::vector<std::string> DeletingSteps(const std::string& before) {
  if (before.empty()) return {};
  return {std::string()};
}

std::vector<std::string> BackspaceSteps(const std::string& before, bool selected) {
  if (before.empty()) return {};
  if (selected) return {std::string()};
  return {WithoutLast(before)};
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

ModelRun::ModelRun(std::string window) : window_(std::move(window)), start_(std::chrono::steady_clock::now()) {}

ModelRun::~ModelRun() {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  std::ostringstream line;
  line.imbue(std::locale::classic());
  line << window_ << ": " << sequences_ << " sequences, " << commands_ << " commands, " << std::fixed
       << std::setprecision(1) << seconds << " s";
  std::string figures = line.str();
  for (const auto& [outcome, count] : outcomes_) figures += "; " + outcome + " " + std::to_string(count);
  std::cout << "[ model    ] " << figures << std::endl;
  ::testing::Test::RecordProperty("model_run", figures);
}

}  // namespace suitetest
