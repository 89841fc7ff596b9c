// Double-precision arithmetic that records the first failing operation.
//
// A formula is written with Checked values exactly in the order it must be
// evaluated.  The first operation that fails (a non-zero value divided by
// zero, 0/0, an overflow to infinity, a negative base to a fractional power,
// the root of a negative number) sticks to the result, and the rest of the
// expression carries that fault along unchanged, so the caller learns the
// fault of the earliest failing operation in evaluation order.
#pragma once

#include <cstdint>
#include <string_view>

#include "numtext/numtext.h"

namespace numtext {

class Checked {
 public:
  constexpr Checked() = default;
  constexpr Checked(double v) : v_(v) {}  // NOLINT: implicit on purpose
  static constexpr Checked Failed(Fault f) {
    Checked c;
    c.fault_ = f;
    return c;
  }

  double value() const { return v_; }
  Fault fault() const { return fault_; }
  bool ok() const { return fault_ == Fault::None; }

  friend Checked operator+(Checked a, Checked b);
  friend Checked operator-(Checked a, Checked b);
  friend Checked operator*(Checked a, Checked b);
  friend Checked operator/(Checked a, Checked b);
  friend Checked operator-(Checked a);

 private:
  double v_ = 0.0;
  Fault fault_ = Fault::None;
};

// ParseLeadingNumber of a text as the first operand of a formula: a number
// beyond the double range carries its Overflow into the formula.
Checked LeadingNumber(std::string_view text);

Checked Pow(Checked base, Checked exponent);
Checked Sqrt(Checked x);
Checked Sin(Checked x);
Checked Cos(Checked x);
Checked Tan(Checked x);
Checked Atan(Checked x);
Checked Abs(Checked x);
Checked Floor(Checked x);

// Conversions that can fail: nearest single, and nearest whole number (halves
// to even) in 16 or 32 bits.  A fault already carried by x is passed on.
Result<float> ToSingle(Checked x);
Result<std::int16_t> ToInt16(Checked x);
Result<std::int32_t> ToInt32(Checked x);
Result<double> ToDouble(Checked x);

}  // namespace numtext
