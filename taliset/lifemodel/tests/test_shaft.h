// The shaft systems the modified-life model tests open on.
#pragma once

#include <cstdlib>
#include <string>

#include "engine/shaft_state.h"

namespace taliset::lifemodel::testing {

// Two spur gears on spherical roller bearings (Cr 100 kN), 10 kW at
// 1000 r/min: the main window's reference case 1, whose lives the compute
// button shows as A轴承:4859 万小时 and B轴承:1144 万小时.
inline ShaftInputs SpurGearShaft() {
  ShaftInputs in;
  in.txtParameter = {"R-1", "10", "1000", "300", "180"};
  in.txtGear = {"80", "200", "0", "20", "70", "100", "0", "20"};
  in.txtBearingA = {"22210", "0.3", "2.2", "3.3", "100"};
  in.txtBearingB = {"22212", "0.3", "2.2", "3.3", "100"};
  return in;
}

// The same shaft on angular contact ball bearings mounted face to face.
inline ShaftInputs BallBearingShaft() {
  ShaftInputs in = SpurGearShaft();
  in.txtBearingA = {"7210", "", "", "", "40"};
  in.txtBearingB = {"7212", "", "", "", "50"};
  in.cboTypeA = in.cboTypeB = 4;
  in.optAssembleA = true;
  return in;
}

// The fixed seed and budget of the state machine unless RC_PARAMS says
// otherwise.
inline void DefaultRapidCheckParameters() {
  if (!std::getenv("RC_PARAMS")) setenv("RC_PARAMS", "seed=20261213 max_success=100 max_size=40", 0);
}

}  // namespace taliset::lifemodel::testing
