// The modified life of the shaft's two bearings over a duty cycle: each
// condition (a power and a speed) runs through the very calculation of the
// compute button, which gives each bearing's equivalent load P and basic
// rating life L10h; the modified life Lnm = a1 · aISO · L10h follows by
// ISO 281:2007 (engine/modified_life.h), and the conditions combine by the
// Palmgren–Miner rule.  Numbers only, without Qt.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/modified_life.h"
#include "engine/shaft_state.h"

namespace taliset::life {

// What one bearing's modified life needs besides the shaft system.
struct BearingService {
  double dm = 0;   // pitch diameter (d + D) / 2, mm
  double Cu = 0;   // fatigue load limit, kN
  double nu = 0;   // operating viscosity of the lubricant, mm²/s
  double eC = 0;   // contamination factor
};

// One operating condition of the duty cycle.
struct Condition {
  double P1 = 0;     // power at gear 1, kW
  double P2 = 0;     // power at gear 2, kW (equal to P1 when one power is given)
  double n = 0;      // speed, r/min
  double share = 0;  // share of the operating time, a fraction (the shares add up to 1)
};

struct DutyCycle {
  double a1 = 1.0;
  bool withAiso = true;  // false: aISO = 1, the basic rating life times a1
  std::array<BearingService, 2> bearings;  // A, B
  std::vector<Condition> conditions;
};

// Why a condition gave no modified life.
enum class ConditionTrouble {
  None,
  ShaftCalculation,  // the shaft calculation refused or failed; its message says why
  LifeNotFormed,     // a bearing's basic rating life could not be formed or is not positive
  KappaTooLow,       // κ below 0.1: outside the standard's method
};

struct BearingAtCondition {
  ConditionTrouble trouble = ConditionTrouble::None;  // LifeNotFormed or KappaTooLow
  double P = 0;      // equivalent dynamic load, N (the shaft calculation's single)
  double L10h = 0;   // basic rating life, h (the shaft calculation's single)
  double nu1 = 0;    // rated viscosity, mm²/s
  double kappa = 0;  // ν / ν1 as it is (before the limit of 4)
  double aiso = 1;
  double Lnmh = 0;   // modified rating life, h
  bool belowFatigueLimit = false;  // P ≤ Cu
};

struct ConditionOutcome {
  // The shaft calculation's trouble, else the first bearing's.
  ConditionTrouble trouble = ConditionTrouble::None;
  int bearing = 0;         // the bearing (0 A, 1 B) of LifeNotFormed and KappaTooLow
  std::string message;     // ShaftCalculation: the shaft calculation's message
  std::array<BearingAtCondition, 2> bearings;
  bool ok() const { return trouble == ConditionTrouble::None; }
};

struct DutyOutcome {
  std::vector<ConditionOutcome> conditions;
  // The first condition that gave no life; the combined lives are formed
  // only when every condition gave one.
  std::optional<std::size_t> failed;
  std::array<double, 2> L10h{};  // the basic rating lives combined, h
  std::array<double, 2> Lnmh{};  // the modified lives combined, h
};

// The speed and powers of the shaft system as the compute button reads them
// from `shaft` (P1, P2 and n of the main window).
Condition ShaftCondition(const ShaftInputs& shaft);

// One condition through the shaft calculation and the modified life.
ConditionOutcome EvaluateCondition(const ShaftInputs& shaft, const DutyCycle& duty, const Condition& condition);

// Every condition of `duty`, and the lives combined by Palmgren–Miner.
DutyOutcome EvaluateDutyCycle(const ShaftInputs& shaft, const DutyCycle& duty);

// ------------------------------------------------------------- curves --

enum class CurveVariable { Speed, Power };

inline constexpr int kCurvePoints = 200;

struct CurvePoint {
  double x = 0;                                // r/min or kW
  std::array<std::optional<double>, 2> Lnmh;   // empty where no life is formed
};

// Lnm of A and B at `points` evenly spaced values of speed or power from
// `from` to `to`, the other quantity held at `reference`'s.  A power curve
// keeps the ratio of P2 to P1 of the reference.
std::vector<CurvePoint> LifeCurve(const ShaftInputs& shaft, const DutyCycle& duty, CurveVariable variable,
                                  double from, double to, const Condition& reference, int points = kCurvePoints);

}  // namespace taliset::life
