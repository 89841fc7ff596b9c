// ParseLeadingNumber on arbitrary text: it never fails except with Overflow,
// a result is always finite, and blanks, a trailing non-number character and
// a leading minus sign behave as the rule says.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numtext/numtext.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool Same(const numtext::Result<double>& a, const numtext::Result<double>& b) {
  return a.fault == b.fault && (a.value == b.value || (std::isnan(a.value) && std::isnan(b.value)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto r = numtext::ParseLeadingNumber(text);
  Check(r.ok() || r.fault == numtext::Fault::Overflow);
  if (r.ok()) Check(std::isfinite(r.value));

  std::string packed;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') packed += c;
  Check(Same(r, numtext::ParseLeadingNumber(packed)));
  Check(Same(r, numtext::ParseLeadingNumber(text + "#")));
  Check(Same(r, numtext::ParseLeadingNumber(" " + text + "\t")));

  if (!packed.empty() && packed[0] >= '0' && packed[0] <= '9') {
    const auto negated = numtext::ParseLeadingNumber("-" + text);
    Check(negated.fault == r.fault);
    if (r.ok()) Check(negated.value == -r.value);
  }
  return 0;
}
