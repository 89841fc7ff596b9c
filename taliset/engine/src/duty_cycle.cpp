#include "engine/duty_cycle.h"

#include <charconv>
#include <cmath>

#include "engine/life_engine.h"

namespace taliset::life {

namespace {

// The shortest text the compute button's reading turns into exactly `x`.
std::string NumberText(double x) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// The main window's inputs with another power and speed: the power box
// holds "P1" or "P1/P2" as a user would type them.
ShaftInputs AtCondition(const ShaftInputs& shaft, const Condition& c) {
  ShaftInputs in = shaft;
  in.txtParameter[1] = c.P2 == c.P1 ? NumberText(c.P1) : NumberText(c.P1) + "/" + NumberText(c.P2);
  in.txtParameter[2] = NumberText(c.n);
  return in;
}

}  // namespace

Condition ShaftCondition(const ShaftInputs& shaft) {
  ShaftSystemState state;
  ReadInputs(shaft, state);  // a failure leaves zeros, which no condition takes
  return {state.P1, state.P2, state.n, 1.0};
}

ConditionOutcome EvaluateCondition(const ShaftInputs& shaft, const DutyCycle& duty, const Condition& condition) {
  ConditionOutcome out;
  ShaftSystemState state;
  RecordingReporter reporter;
  const LifeRunOutcome run = ComputeLife(AtCondition(shaft, condition), state, reporter, numtext::NumberLocale::FullStop());
  if (run != LifeRunOutcome::Completed) {
    out.trouble = ConditionTrouble::ShaftCalculation;
    out.message = reporter.messages.empty() ? std::string() : reporter.messages.back();
    return out;
  }
  const std::array<float, 2> P = {state.PA, state.PB};
  const std::array<float, 2> L10h = {state.LhA, state.LhB};
  const std::array<bool, 2> skipped = {state.LifeSkippedA, state.LifeSkippedB};
  const std::array<int, 2> types = {state.TypeA, state.TypeB};
  for (int b = 0; b < 2; ++b) {
    const auto i = static_cast<std::size_t>(b);
    BearingAtCondition& at = out.bearings[i];
    at.P = P[i];
    at.L10h = L10h[i];
    const BearingService& service = duty.bearings[i];
    if (skipped[i] || !(at.L10h > 0.0) || !(at.P > 0.0)) {
      at.trouble = ConditionTrouble::LifeNotFormed;
    } else if (duty.withAiso) {
      at.nu1 = RatedViscosity(condition.n, service.dm);
      at.kappa = service.nu / at.nu1;
      if (at.kappa >= kLowestViscosityRatio) {
        // Cu in kN, P in N.
        const double loadRatio = service.eC * service.Cu * 1000.0 / at.P;
        at.aiso = LifeModificationFactor(KindOfType(types[i]), at.kappa, loadRatio);
        at.belowFatigueLimit = at.P <= service.Cu * 1000.0;
      } else {
        at.trouble = ConditionTrouble::KappaTooLow;
      }
    }
    if (at.trouble == ConditionTrouble::None) {
      at.Lnmh = duty.a1 * at.aiso * at.L10h;
    } else if (out.ok()) {
      out.trouble = at.trouble;
      out.bearing = b;
    }
  }
  return out;
}

DutyOutcome EvaluateDutyCycle(const ShaftInputs& shaft, const DutyCycle& duty) {
  DutyOutcome out;
  out.conditions.reserve(duty.conditions.size());
  for (std::size_t k = 0; k < duty.conditions.size(); ++k) {
    out.conditions.push_back(EvaluateCondition(shaft, duty, duty.conditions[k]));
    if (!out.conditions.back().ok() && !out.failed) out.failed = k;
  }
  if (out.failed || duty.conditions.empty()) return out;
  std::vector<double> shares, basic, modified;
  for (std::size_t b = 0; b < 2; ++b) {
    shares.clear();
    basic.clear();
    modified.clear();
    for (std::size_t k = 0; k < duty.conditions.size(); ++k) {
      shares.push_back(duty.conditions[k].share);
      basic.push_back(out.conditions[k].bearings[b].L10h);
      modified.push_back(out.conditions[k].bearings[b].Lnmh);
    }
    const auto L10h = MinerLife(shares, basic);
    const auto Lnmh = MinerLife(shares, modified);
    if (!L10h || !Lnmh) {
      out.failed = 0;
      return out;
    }
    out.L10h[b] = *L10h;
    out.Lnmh[b] = *Lnmh;
  }
  return out;
}

std::vector<CurvePoint> LifeCurve(const ShaftInputs& shaft, const DutyCycle& duty, CurveVariable variable,
                                  double from, double to, const Condition& reference, int points) {
  std::vector<CurvePoint> curve;
  if (points < 2) return curve;
  curve.reserve(static_cast<std::size_t>(points));
  const double ratio = reference.P1 != 0.0 ? reference.P2 / reference.P1 : 1.0;
  for (int i = 0; i < points; ++i) {
    CurvePoint point;
    point.x = from + (to - from) * static_cast<double>(i) / static_cast<double>(points - 1);
    Condition c = reference;
    if (variable == CurveVariable::Speed) {
      c.n = point.x;
    } else {
      c.P1 = point.x;
      c.P2 = reference.P2 == reference.P1 ? point.x : point.x * ratio;
    }
    const ConditionOutcome at = EvaluateCondition(shaft, duty, c);
    // One bearing's trouble leaves the other's life standing.
    if (at.trouble != ConditionTrouble::ShaftCalculation)
      for (std::size_t b = 0; b < 2; ++b)
        if (at.bearings[b].trouble == ConditionTrouble::None) point.Lnmh[b] = at.bearings[b].Lnmh;
    curve.push_back(point);
  }
  return curve;
}

}  // namespace taliset::life
