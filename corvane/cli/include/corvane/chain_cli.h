// corvane's calculation for designcalc: the nine steps of the roller chain
// drive design from named quantities, or from a form entered into the
// design sheet step by step as its user does, with the sheet's key rule,
// locked boxes and step nine; and the main-parameter file.
#pragma once

#include "designcalc/case.h"

namespace corvane {

const designcalc::Calculation& ChainCalculation();

}  // namespace corvane
