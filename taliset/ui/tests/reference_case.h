// Reference case 1 as the user types it into the main window, shared by the
// window tests.
#pragma once

namespace taliset::testing {

// Reference case 1: two spur gears on spherical roller bearings, 10 kW at
// 1000 rpm over a 300 mm span; lives 48,586,364 h and 11,435,949 h.
struct Entry {
  const char* box;
  const char* text;
};
inline const Entry kCase1[] = {
    {"txtParameter_0", "R-001"}, {"txtParameter_1", "10"},  {"txtParameter_2", "1000"},
    {"txtParameter_3", "300"},   {"txtGear_0", "80"},       {"txtGear_1", "200"},
    {"txtGear_2", "0"},          {"txtGear_4", "70"},       {"txtGear_5", "100"},
    {"txtGear_6", "0"},          {"txtBearingA_0", "22210"}, {"txtBearingA_1", "0.3"},
    {"txtBearingA_2", "2.2"},    {"txtBearingA_3", "3.3"},  {"txtBearingA_4", "100"},
    {"txtBearingB_0", "22212"},  {"txtBearingB_1", "0.3"},  {"txtBearingB_2", "2.2"},
    {"txtBearingB_3", "3.3"},    {"txtBearingB_4", "100"},
};

}  // namespace taliset::testing
