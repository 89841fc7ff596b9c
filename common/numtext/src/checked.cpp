#include "numtext/checked.h"

#include <cmath>
#include <limits>

namespace numtext {

namespace {

Checked Finite(double v) {
  if (!std::isfinite(v)) return Checked::Failed(Fault::Overflow);
  return Checked(v);
}

}  // namespace

Checked operator+(Checked a, Checked b) {
  if (!a.ok()) return a;
  if (!b.ok()) return b;
  return Finite(a.v_ + b.v_);
}

Checked operator-(Checked a, Checked b) {
  if (!a.ok()) return a;
  if (!b.ok()) return b;
  return Finite(a.v_ - b.v_);
}

Checked operator*(Checked a, Checked b) {
  if (!a.ok()) return a;
  if (!b.ok()) return b;
  return Finite(a.v_ * b.v_);
}

Checked operator/(Checked a, Checked b) {
  if (!a.ok()) return a;
  if (!b.ok()) return b;
  if (b.v_ == 0.0) return Checked::Failed(a.v_ == 0.0 ? Fault::Overflow : Fault::DivideByZero);
  return Finite(a.v_ / b.v_);
}

Checked operator-(Checked a) {
  if (!a.ok()) return a;
  return Checked(-a.v_);
}

Checked LeadingNumber(std::string_view text) {
  const auto r = ParseLeadingNumber(text);
  return r.ok() ? Checked(r.value) : Checked::Failed(r.fault);
}

Checked Pow(Checked base, Checked exponent) {
  if (!base.ok()) return base;
  if (!exponent.ok()) return exponent;
  const double b = base.value(), e = exponent.value();
  if (b < 0.0 && std::trunc(e) != e) return Checked::Failed(Fault::InvalidArgument);
  if (b == 0.0 && e < 0.0) return Checked::Failed(Fault::DivideByZero);
  return Finite(std::pow(b, e));
}

Checked Sqrt(Checked x) {
  if (!x.ok()) return x;
  if (x.value() < 0.0) return Checked::Failed(Fault::InvalidArgument);
  return Checked(std::sqrt(x.value()));
}

Checked Sin(Checked x) { return x.ok() ? Finite(std::sin(x.value())) : x; }
Checked Cos(Checked x) { return x.ok() ? Finite(std::cos(x.value())) : x; }
Checked Tan(Checked x) { return x.ok() ? Finite(std::tan(x.value())) : x; }
Checked Atan(Checked x) { return x.ok() ? Finite(std::atan(x.value())) : x; }
Checked Abs(Checked x) { return x.ok() ? Checked(std::fabs(x.value())) : x; }
Checked Floor(Checked x) { return x.ok() ? Checked(std::floor(x.value())) : x; }

Result<float> ToSingle(Checked x) {
  if (!x.ok()) return Result<float>::Fail(x.fault());
  return ToSingle(x.value());
}

Result<std::int16_t> ToInt16(Checked x) {
  if (!x.ok()) return Result<std::int16_t>::Fail(x.fault());
  return RoundToInt16(x.value());
}

Result<std::int32_t> ToInt32(Checked x) {
  if (!x.ok()) return Result<std::int32_t>::Fail(x.fault());
  const double r = std::nearbyint(x.value());
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return Result<std::int32_t>::Fail(Fault::Overflow);
  return {static_cast<std::int32_t>(r)};
}

Result<double> ToDouble(Checked x) {
  if (!x.ok()) return Result<double>::Fail(x.fault());
  return {x.value()};
}

}  // namespace numtext
