#include "engine/modified_life.h"

#include <algorithm>
#include <cmath>

#include "engine/bearing_type.h"

namespace taliset::life {

RollingKind KindOfType(int typeCode) {
  return typeCode == static_cast<int>(BearingType::AngularContactBall) ? RollingKind::Ball : RollingKind::Roller;
}

std::optional<double> ViscosityAt(double nu40, double nu100, double celsius) {
  if (!(nu100 >= kLowestWaltherViscosity) || !(nu40 > nu100)) return std::nullopt;
  // W = log10 log10(ν + 0.7) falls on a straight line over log10 T.
  const auto w = [](double nu) { return std::log10(std::log10(nu + 0.7)); };
  const double x40 = std::log10(40.0 + 273.15);
  const double x100 = std::log10(100.0 + 273.15);
  const double slope = (w(nu100) - w(nu40)) / (x100 - x40);  // −B
  const double at = w(nu40) + slope * (std::log10(celsius + 273.15) - x40);
  const double nu = std::pow(10.0, std::pow(10.0, at)) - 0.7;
  if (!std::isfinite(nu)) return std::nullopt;
  return nu;
}

double RatedViscosity(double n, double dm) {
  if (n < 1000.0) return 45000.0 * std::pow(n, -0.83) * std::pow(dm, -0.5);
  return 4500.0 * std::pow(n, -0.5) * std::pow(dm, -0.5);
}

Range CleanlinessRange(int level, double dm) {
  const CleanlinessLevel& row = kCleanlinessLevels[static_cast<std::size_t>(std::clamp(level, 0, 6))];
  if (dm < kLargeBearingDiameter) return {row.smallLow, row.smallHigh};
  return {row.largeLow, row.largeHigh};
}

double EstimatedFatigueLoadLimit(RollingKind kind, double C0, double dm) {
  const bool ball = kind == RollingKind::Ball;
  const double base = ball ? C0 / 22.0 : C0 / 8.2;
  if (dm <= kLargeBearingDiameter) return base;
  return base * std::pow(100.0 / dm, ball ? 0.5 : 0.3);
}

double LifeModificationFactor(RollingKind kind, double kappa, double eCCuOverP) {
  const double k = std::min(kappa, kHighestViscosityRatio);
  // The three ranges of κ share the exponents b; the ball and roller
  // formulas differ in the numerator a and in their outer exponents.
  const bool ball = kind == RollingKind::Ball;
  double a = 0, b = 0;
  if (k < 0.4) {
    a = ball ? 2.2649 : 1.3993;
    b = 0.054381;
  } else if (k < 1.0) {
    a = ball ? 1.9987 : 1.2348;
    b = 0.19087;
  } else {
    a = ball ? 1.9987 : 1.2348;
    b = 0.071739;
  }
  const double film = (ball ? 2.5671 : 1.5859) - a / std::pow(k, b);
  const double x = std::max(eCCuOverP, 0.0);
  // At κ = 0.1 the film term is 0 to the four decimals of the constants
  // (aISO = 0.1 whatever the load); their rounding must not take it below 0,
  // where the ball bearings' fractional power has no value and the roller
  // bearings' aISO would fall as the load falls.
  const double filmTerm = std::max(film, 0.0);
  const double term = ball ? std::pow(filmTerm, 0.83) * std::cbrt(x) : filmTerm * std::pow(x, 0.4);
  const double bracket = 1.0 - term;
  if (bracket <= 0.0) return kHighestAiso;
  const double aiso = 0.1 * std::pow(bracket, ball ? -9.3 : -9.185);
  if (!std::isfinite(aiso)) return kHighestAiso;
  return std::min(aiso, kHighestAiso);
}

std::optional<double> MinerLife(std::span<const double> shares, std::span<const double> lives) {
  if (shares.size() != lives.size()) return std::nullopt;
  double damage = 0, total = 0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    if (shares[i] <= 0.0) continue;
    if (!(lives[i] > 0.0)) return std::nullopt;
    damage += shares[i] / lives[i];
    total += shares[i];
  }
  if (!(total > 0.0) || !(damage > 0.0)) return std::nullopt;
  const double life = 1.0 / damage;
  if (!std::isfinite(life)) return std::nullopt;
  return life;
}

}  // namespace taliset::life
