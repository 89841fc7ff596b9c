// quenby's calculation for designcalc: the drive-shaft and spline checks
// from named quantities or from a form typed into the window, without the
// window.
#pragma once

#include "designcalc/case.h"

namespace quenby {

const designcalc::Calculation& ShaftCalculation();

}  // namespace quenby
