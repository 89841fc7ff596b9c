// The working set of one shaft system: the inputs read from the main window,
// every quantity the life calculation derives from them, and the record
// images that saving writes.  It starts at zero and each value stays until a
// later run assigns it again, so a partial run leaves earlier results visible.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/record_images.h"

namespace taliset {

// A plain copy of the main window's inputs at the moment an action runs.
struct ShaftInputs {
  // 0 number, 1 power P1[/P2] kW, 2 speed rpm, 3 span L mm, 4 angle between
  // the gear planes, degrees.
  std::array<std::string, 5> txtParameter{};
  // 0 L1, 1 d1, 2 helix angle 1, 3 pressure angle 1,
  // 4 L2, 5 d2, 6 helix angle 2, 7 pressure angle 2.
  std::array<std::string, 8> txtGear{};
  // 0 model, 1 e, 2 Y1, 3 Y2, 4 Cr kN.
  std::array<std::string, 5> txtBearingA{};
  std::array<std::string, 5> txtBearingB{};
  std::string txtWeight;  // own weight, kg

  // List positions of the type lists; -1 when nothing is selected.
  int cboTypeA = 0;
  int cboTypeB = 0;

  // Selected index of each axial-direction option pair: 0 "左" (towards
  // bearing A), 1 "右" (towards bearing B), -1 neither.
  int optDirection1 = -1;
  int optDirection2 = -1;

  bool chkWeight = false;
  bool optAssembleA = false;
  bool optAssembleB = false;
};

// Index values of ShaftInputs::optDirection1 / optDirection2.
inline constexpr int kDirectionNone = -1;
inline constexpr int kDirectionLeft = 0;
inline constexpr int kDirectionRight = 1;

struct ShaftSystemState {
  // ---- inputs, in the order ReadInputs assigns them
  std::string Number = std::string(kNumberChars, ' ');  // record number, 15 characters
  float P1 = 0;   // power at gear 1, kW
  float P2 = 0;   // power at gear 2, kW
  float n = 0;    // shaft speed, rpm
  std::int16_t L = 0;      // span between bearings A and B, mm
  std::int16_t ALFA = 0;   // angle between the planes of gear 1 and gear 2, degrees
  std::int16_t L1 = 0;     // gear 1 from bearing A, mm
  std::int16_t d1 = 0;     // pitch diameter of gear 1, mm
  std::int16_t BTA1 = 0;   // helix angle of gear 1, degrees
  std::int16_t ALFA1 = 0;  // pressure angle of gear 1, degrees
  std::int16_t L2 = 0;     // gear 2 from bearing B, mm
  std::int16_t d2 = 0;
  std::int16_t BTA2 = 0;
  std::int16_t ALFA2 = 0;
  std::int16_t Fa1Dir = 0;  // 1 left (-X), 0 right (+X), -1 no axial force
  std::int16_t Fa2Dir = 0;
  std::string ModelA = std::string(kModelChars, ' ');
  std::int16_t TypeA = 0;  // BearingType code
  float eA = 0;
  float Y1A = 0;
  float Y2A = 0;
  float CrA = 0;  // dynamic load rating, kN
  std::string ModelB = std::string(kModelChars, ' ');
  std::int16_t TypeB = 0;
  float eB = 0;
  float Y1B = 0;
  float Y2B = 0;
  float CrB = 0;
  std::int16_t WeightFlag = 0;  // 1 when the own weight acts axially
  float G = 0;                  // own-weight axial force, N, 0 or negative
  bool InputsValid = false;

  // ---- torques and gear tooth forces
  float T1 = 0, T2 = 0;                 // N·m
  float Ft1 = 0, Fr1 = 0, Fa1 = 0;      // N
  float Ft2 = 0, Fr2 = 0, Fa2 = 0;
  float Ft2y = 0, Ft2z = 0;             // gear 2 tangential force in Y and Z
  float Fr2y = 0, Fr2z = 0;             // gear 2 radial force in Y and Z
  float M2y = 0, M2z = 0;               // lever arms of Fa2, mm

  // ---- support reactions and radial loads
  float RxzA = 0, RxzB = 0;
  float RxyA = 0, RxyB = 0;
  float RA = 0, RB = 0;

  // ---- axial loads, equivalent loads and lives
  float Sa = 0, Sb = 0;  // induced axial forces, signed along X
  float FA = 0, FB = 0;
  float PA = 0, PB = 0;
  float LhA = 0, LhB = 0;  // hours
  // True when the last completed run could not form that bearing's life (the
  // rating and the equivalent load had opposite signs): LhA / LhB then still
  // hold an earlier run's value, which must not be reported as this run's.
  bool LifeSkippedA = false, LifeSkippedB = false;

  // ---- record images filled together with the inputs
  ShaftRecord shaftRecord;
  BearingRecord bearingRecordA;
  BearingRecord bearingRecordB;
};

}  // namespace taliset
