// Entering a form as a user does it at the keyboard: a box's text is typed
// one character at a time, and the window reacts to every change.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace designcalc {

// One character of a UTF-8 text: its code point and its bytes.  A broken
// sequence counts as one character U+FFFD of the bytes it spans.
struct Character {
  char32_t code;
  std::string_view bytes;
};
std::vector<Character> Characters(std::string_view utf8);

struct TypingRules {
  // Whether the box takes `c`, given the text it holds before it and
  // whether that text is still all selected (so `c` would replace it).
  // Unset: every character is taken.
  std::function<bool(std::string_view current, bool replacing, const Character& c)> accepts;
  // Runs after every change of the box's text, as the window's change
  // reaction does.  Unset: nothing reacts.
  std::function<void(const std::string& text)> changed;
};

// Typing `text` over a box as a user who selects the box's whole text and
// types: the first character taken replaces the old text, every further one
// is appended.  An empty `text` deletes the old text.  Typing the text the
// box already holds changes nothing.  True when every character was taken.
bool TypeOver(std::string& box, std::string_view text, const TypingRules& rules = {});

}  // namespace designcalc
