#include "test_support.h"

namespace taliset::testing {

ShaftInputs ReferenceCase1() {
  ShaftInputs in;
  in.txtParameter = {"R-001", "10", "1000", "300", "180"};
  in.txtGear = {"80", "200", "0", "20", "70", "100", "0", "20"};
  in.txtBearingA = {"22210", "0.3", "2.2", "3.3", "100"};
  in.txtBearingB = {"22212", "0.3", "2.2", "3.3", "100"};
  in.cboTypeA = 0;
  in.cboTypeB = 0;
  in.txtWeight = "";
  return in;
}

ShaftInputs ReferenceCase2() {
  ShaftInputs in = ReferenceCase1();
  in.txtGear[2] = "12";
  in.txtGear[6] = "12";
  in.optDirection1 = kDirectionLeft;
  in.optDirection2 = kDirectionRight;
  in.txtBearingA = {"30210", "0.4", "1.5", "", "80"};
  in.txtBearingB = {"30212", "0.4", "1.5", "", "80"};
  in.cboTypeA = 1;
  in.cboTypeB = 1;
  in.optAssembleA = true;
  return in;
}

}  // namespace taliset::testing
