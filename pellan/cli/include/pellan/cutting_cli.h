// pellan's calculation for designcalc: the cutting speed calculator from
// named quantities (v, d, fz, z) or from a form typed into the window's four
// boxes, without the window.
#pragma once

#include "designcalc/case.h"

namespace pellan {

const designcalc::Calculation& CuttingCalculation();

}  // namespace pellan
