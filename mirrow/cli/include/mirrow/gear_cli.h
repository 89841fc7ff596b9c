// mirrow's calculation for designcalc: the geometry of a profile-shifted
// gear pair from named quantities or from a form typed into the window (the
// transverse step follows every keystroke, as in the window), and the
// twenty-line printout.
#pragma once

#include "designcalc/case.h"

namespace mirrow {

const designcalc::Calculation& GearCalculation();

}  // namespace mirrow
