#include "designcalc/form_typing.h"

namespace designcalc {

namespace {

// Length of the UTF-8 sequence starting with `lead`; 0 for a byte that
// cannot start one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

}  // namespace

std::vector<Character> Characters(std::string_view utf8) {
  std::vector<Character> out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t n = SequenceLength(lead);
    bool whole = n != 0 && i + n <= utf8.size();
    char32_t code = n == 1 ? lead : n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; whole && k < n; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) whole = false;
      code = (code << 6) | (next & 0x3F);
    }
    if (!whole) {
      n = 1;
      code = 0xFFFD;
    }
    out.push_back({code, utf8.substr(i, n)});
    i += n;
  }
  return out;
}

bool TypeOver(std::string& box, std::string_view text, const TypingRules& rules) {
  if (box == text) return true;
  const auto changed = [&] {
    if (rules.changed) rules.changed(box);
  };
  if (text.empty()) {
    box.clear();  // select all, Delete
    changed();
    return true;
  }
  bool replacing = !box.empty();
  bool allTaken = true;
  for (const Character& c : Characters(text)) {
    if (rules.accepts && !rules.accepts(box, replacing, c)) {
      allTaken = false;
      continue;
    }
    if (replacing) box.clear();
    replacing = false;
    box.append(c.bytes);
    changed();
  }
  return allTaken;
}

}  // namespace designcalc
