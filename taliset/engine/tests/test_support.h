#pragma once

#include "engine/life_engine.h"
#include "numtext/numtext.h"

namespace taliset::testing {

// Two spur gears on spherical roller bearings, 10 kW at 1000 rpm, span 300 mm.
ShaftInputs ReferenceCase1();
// The same shaft with 12° helical gears (gear 1 left, gear 2 right) on
// single-row tapered roller bearings mounted face to face.
ShaftInputs ReferenceCase2();

// Result captions with the full stop as decimal sign.
inline const numtext::NumberLocale kFullStop = numtext::NumberLocale::FullStop();

}  // namespace taliset::testing
