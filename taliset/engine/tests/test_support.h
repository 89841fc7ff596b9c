#pragma once

#include "engine/life_engine.h"
#include "numtext/numtext.h"

namespace taliset::testing {

// Two spur gears on spherical roller bearings, 10 kW at 1000 rpm, span 300 mm.
ShaftInputs ReferenceCase1();
// The same shaft with 12° helical gears (gear 1 left, gear 2 right) on
// single-row tapered roller bearings mounted face to face.
ShaftInputs ReferenceCase2();

// Pins the caption locale for the lifetime of the object.
class ScopedNumberLocale {
 public:
  explicit ScopedNumberLocale(numtext::NumberLocale loc) : saved_(numtext::CurrentNumberLocale()) {
    numtext::SetCurrentNumberLocale(std::move(loc));
  }
  ~ScopedNumberLocale() { numtext::SetCurrentNumberLocale(saved_); }

 private:
  numtext::NumberLocale saved_;
};

}  // namespace taliset::testing
