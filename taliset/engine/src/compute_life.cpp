#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/bearing_type.h"
#include "engine/life_engine.h"
#include "numtext/checked.h"

namespace taliset {

namespace {

using numtext::Checked;
using numtext::Fault;

// Angles are entered in degrees; pi is taken to eight decimals.
Checked Radians(std::int16_t degrees) { return Checked(degrees) * 3.14159265 / 180.0; }

// Sticky outcome of one run.  A step either stores its value (rounded once to
// single), is skipped when its power had a negative base, or ends the run with
// the message of its fault.
class Run {
 public:
  Run(LifeReporter& reporter, const numtext::NumberLocale& loc) : reporter_(reporter), loc_(loc) {}

  bool ended() const { return outcome_ != LifeRunOutcome::Completed; }
  // Number of steps skipped so far (a negative base to a fractional power).
  int skipped() const { return skipped_; }
  LifeRunOutcome outcome() const { return outcome_; }
  LifeReporter& reporter() const { return reporter_; }
  // The decimal sign of the result captions.
  const numtext::NumberLocale& locale() const { return loc_; }

  // Ends the run with the message of `fault`; returns false for faults that
  // only skip a step.
  bool End(Fault fault) {
    switch (fault) {
      case Fault::None:
        return false;
      case Fault::InvalidArgument:
        ++skipped_;
        return false;
      case Fault::DivideByZero:
        reporter_.ShowInformation(kMsgDivideByZero);
        outcome_ = LifeRunOutcome::DivideByZero;
        return true;
      case Fault::Overflow:
      case Fault::ConversionFailure:
        reporter_.ShowInformation(kMsgOverflow);
        outcome_ = LifeRunOutcome::Overflow;
        return true;
    }
    return false;
  }

  // One assigning step.  Returns false when the run has ended.
  bool Store(float& target, Checked value) {
    const auto single = numtext::ToSingle(value);
    if (single) {
      target = single.value;
      return true;
    }
    return !End(single.fault);
  }

  // A value rounded to single for a comparison within a step.  Empty when it
  // cannot be formed; then the run has ended or the step is skipped.
  std::optional<float> Single(Checked value) {
    const auto single = numtext::ToSingle(value);
    if (single) return single.value;
    End(single.fault);
    return std::nullopt;
  }

 private:
  LifeReporter& reporter_;
  const numtext::NumberLocale& loc_;
  LifeRunOutcome outcome_ = LifeRunOutcome::Completed;
  int skipped_ = 0;
};

// Components of gear 2's forces that come out of sin(180°) and cos(90°) with
// the eight-decimal pi are noise; below 0.001 N (or mm) they count as none.
void ZeroBelowThousandth(float& value) {
  if (std::fabs(value) < static_cast<float>(0.001)) value = 0;
}

// Net external axial force towards B: own weight, then the two gears'
// axial forces, formed afresh each time from the stored values.
Checked Ka(const ShaftSystemState& st) { return Checked(st.G) + st.Fa1 + st.Fa2; }

// Equivalent dynamic load by bearing type.  Returns false when the run ended.
bool EquivalentLoad(Run& run, int code, float F, float R, float e, float Y1, float Y2, float& P) {
  const Checked f = F, r = R;
  const auto type = static_cast<BearingType>(code);
  if (type == BearingType::SphericalRoller || type == BearingType::TaperedSingle ||
      type == BearingType::TaperedPaired) {
    const auto ratio = run.Single(f / r - e);
    if (!ratio) return !run.ended();
    const float x = *ratio;
    const float limit = static_cast<float>(0.00001);
    switch (type) {
      case BearingType::SphericalRoller:
        return x < limit ? run.Store(P, Checked(Y1) * f + r) : run.Store(P, r * 0.67 + Checked(Y2) * f);
      case BearingType::TaperedSingle:
        return x < limit ? run.Store(P, r) : run.Store(P, r * 0.4 + Checked(Y1) * f);
      default:  // paired tapered: the tie takes the first row
        return x <= limit ? run.Store(P, r + Checked(Y1) * 1.125 * f)
                          : run.Store(P, r * 0.67 + Checked(Y1) * 1.675 * f);
    }
  }
  if (type == BearingType::CylindricalRoller) return run.Store(P, r);  // carries no axial load
  if (type == BearingType::AngularContactBall) {
    const Checked ratio = f / r - 1.14;
    if (!ratio.ok()) return !run.End(ratio.fault());
    return ratio.value() > 0.00001 ? run.Store(P, r * 0.35 + f * 0.57) : run.Store(P, r);
  }
  return true;  // unknown type: nothing assigned
}

// Rated life in hours; Cr in kN, P in N.  Paired tapered bearings carry 1.71
// times the single rating; ball bearings use the exponent 3.
bool RatedLife(Run& run, int code, float Cr, float P, float n, float& Lh) {
  const Checked load = Checked(P) / 1000.0;
  switch (static_cast<BearingType>(code)) {
    case BearingType::SphericalRoller:
    case BearingType::TaperedSingle:
    case BearingType::CylindricalRoller:
      return run.Store(Lh, numtext::Pow(Checked(Cr) / load, 3.33333333) * 16666.7 / n);
    case BearingType::TaperedPaired:
      return run.Store(Lh, numtext::Pow(Checked(Cr) * 1.71 / load, 3.33333333) * 16666.7 / n);
    case BearingType::AngularContactBall:
      return run.Store(Lh, numtext::Pow(Checked(Cr) / load, 3.0) * 16666.7 / n);
    default:
      return true;
  }
}

LifeRunOutcome Lives(ShaftSystemState& st, bool assembleA, bool assembleB, Run& run);

LifeRunOutcome Compute(const ShaftInputs& in, ShaftSystemState& st, LifeReporter& reporter,
                       const numtext::NumberLocale& loc) {
  Run run(reporter, loc);

  if (const auto read = ReadInputs(in, st); !read) {
    run.End(read.fault);
    return run.outcome();
  }
  if (const auto check = CheckInputs(in, st, reporter); !check) {
    run.End(check.fault);
    return run.outcome();
  }
  if (!st.InputsValid) return LifeRunOutcome::Rejected;

  // Torques and tooth forces.
  if (!run.Store(st.T1, Checked(9550.0) * st.P1 / st.n)) return run.outcome();
  if (!run.Store(st.T2, Checked(9550.0) * st.P2 / st.n)) return run.outcome();
  if (!run.Store(st.Ft1, Checked(2000.0) * st.T1 / st.d1)) return run.outcome();
  if (!run.Store(st.Fr1, Checked(st.Ft1) * numtext::Tan(Radians(st.ALFA1)) / numtext::Cos(Radians(st.BTA1))))
    return run.outcome();
  // Direction 1 (left) and "none" give -1, right gives +1.
  if (!run.Store(st.Fa1, numtext::Pow(-1.0, st.Fa1Dir) * st.Ft1 * numtext::Tan(Radians(st.BTA1))))
    return run.outcome();

  const std::int32_t gear2 = std::int32_t{st.L2} * std::int32_t{st.d2};
  if (static_cast<double>(gear2) > 0.001) {
    if (!run.Store(st.Ft2, Checked(2000.0) * st.T2 / st.d2)) return run.outcome();
    if (!run.Store(st.Fr2, Checked(st.Ft2) * numtext::Tan(Radians(st.ALFA2)) / numtext::Cos(Radians(st.BTA2))))
      return run.outcome();
    if (!run.Store(st.Fa2, numtext::Pow(-1.0, st.Fa2Dir) * st.Ft2 * numtext::Tan(Radians(st.BTA2))))
      return run.outcome();
  } else {
    st.Ft2 = 0;
    st.Fr2 = 0;
    st.Fa2 = 0;
  }

  // Gear 2's plane is turned by ALFA about X from gear 1's plane.
  const Checked alfa = Radians(st.ALFA);
  if (!run.Store(st.Ft2y, -Checked(st.Ft2) * numtext::Cos(alfa))) return run.outcome();
  if (!run.Store(st.Ft2z, -Checked(st.Ft2) * numtext::Sin(alfa))) return run.outcome();
  if (!run.Store(st.Fr2y, -Checked(st.Fr2) * numtext::Sin(alfa))) return run.outcome();
  if (!run.Store(st.Fr2z, Checked(st.Fr2) * numtext::Cos(alfa))) return run.outcome();
  ZeroBelowThousandth(st.Ft2y);
  ZeroBelowThousandth(st.Ft2z);
  ZeroBelowThousandth(st.Fr2y);
  ZeroBelowThousandth(st.Fr2z);

  if (!run.Store(st.M2y, Checked(-0.5) * st.d2 * numtext::Sin(alfa))) return run.outcome();
  if (!run.Store(st.M2z, Checked(0.5) * st.d2 * numtext::Cos(alfa))) return run.outcome();
  ZeroBelowThousandth(st.M2y);
  ZeroBelowThousandth(st.M2z);

  // Moment balance about A and force balance, X-Z plane then X-Y plane.  The
  // position of gear 2 from A is a 16-bit difference.
  const int gear2FromA = int{st.L} - int{st.L2};
  const Checked armGear2 = (gear2FromA < INT16_MIN || gear2FromA > INT16_MAX)
                               ? Checked::Failed(Fault::Overflow)
                               : Checked(gear2FromA);
  if (!run.Store(st.RxzB, -((Checked(st.Fr2z) + st.Ft2z) * armGear2 + Checked(st.L1) * st.Fr1 +
                            Checked(st.Fa1) * 0.5 * st.d1 + Checked(st.Fa2) * st.M2z) /
                              st.L))
    return run.outcome();
  if (!run.Store(st.RxzA, -(Checked(st.Fr2z) + st.Ft2z + st.Fr1 + st.RxzB))) return run.outcome();
  if (!run.Store(st.RxyB,
                 -((Checked(st.Fr2y) + st.Ft2y) * armGear2 + Checked(st.L1) * st.Ft1 + Checked(st.Fa2) * st.M2y) /
                     st.L))
    return run.outcome();
  if (!run.Store(st.RxyA, -(Checked(st.Fr2y) + st.Ft2y + st.Ft1 + st.RxyB))) return run.outcome();
  if (!run.Store(st.RA, numtext::Sqrt(numtext::Pow(st.RxzA, 2.0) + numtext::Pow(st.RxyA, 2.0))))
    return run.outcome();
  if (!run.Store(st.RB, numtext::Sqrt(numtext::Pow(st.RxzB, 2.0) + numtext::Pow(st.RxyB, 2.0))))
    return run.outcome();

  return Lives(st, in.optAssembleA, in.optAssembleB, run);
}

LifeRunOutcome Lives(ShaftSystemState& st, bool assembleA, bool assembleB, Run& run) {
  LifeReporter& reporter = run.reporter();
  // Induced axial forces of tapered and angular contact bearings.  Bearing A's
  // type decides the arrangement of the pair.
  const auto typeA = static_cast<BearingType>(st.TypeA);
  const bool tapered = typeA == BearingType::TaperedSingle;
  const bool ball = typeA == BearingType::AngularContactBall;
  if (tapered) {
    if (assembleA) {  // face to face
      if (!run.Store(st.Sa, Checked(st.RA) * 0.5 / st.Y1A)) return run.outcome();
      if (!run.Store(st.Sb, Checked(-0.5) * st.RB / st.Y1B)) return run.outcome();
    } else {  // back to back
      if (!run.Store(st.Sa, Checked(-0.5) * st.RA / st.Y1A)) return run.outcome();
      if (!run.Store(st.Sb, Checked(st.RB) * 0.5 / st.Y1B)) return run.outcome();
    }
  } else if (ball) {
    if (assembleA) {
      if (!run.Store(st.Sa, Checked(st.RA) * 1.14)) return run.outcome();
      if (!run.Store(st.Sb, Checked(-1.14) * st.RB)) return run.outcome();
    } else {
      if (!run.Store(st.Sa, Checked(-1.14) * st.RA)) return run.outcome();
      if (!run.Store(st.Sb, Checked(st.RB) * 1.14)) return run.outcome();
    }
  }

  // Axial load on each bearing.
  if (tapered || ball) {
    if (const auto s = run.Single(Ka(st) + st.Sa + st.Sb)) {
      // Net force towards B: bearing B (face to face) or A (back to back)
      // takes it together with the other bearing's induced force.
      const bool towardsB = *s > static_cast<float>(0.0001);
      if (assembleA == towardsB) {
        if (!run.Store(st.FA, Checked(st.Sa))) return run.outcome();
        if (!run.Store(st.FB, Ka(st) + st.Sa)) return run.outcome();
      } else {
        if (!run.Store(st.FA, Ka(st) + st.Sb)) return run.outcome();
        if (!run.Store(st.FB, Checked(st.Sb))) return run.outcome();
      }
    } else if (run.ended()) {
      return run.outcome();
    }
  } else if (typeA == BearingType::SphericalRoller || typeA == BearingType::TaperedPaired ||
             typeA == BearingType::CylindricalRoller) {
    // No induced forces: the fixed bearing takes the whole external force.
    if (assembleA) {  // A floats
      if (!run.Store(st.FA, 0.0)) return run.outcome();
      if (!run.Store(st.FB, Ka(st))) return run.outcome();
    } else if (assembleB) {  // B floats
      if (!run.Store(st.FA, Ka(st))) return run.outcome();
      if (!run.Store(st.FB, 0.0)) return run.outcome();
    } else {
      if (const auto ka = run.Single(Ka(st))) {
        if (*ka > static_cast<float>(0.001)) {
          if (!run.Store(st.FB, Ka(st))) return run.outcome();
          if (!run.Store(st.FA, 0.0)) return run.outcome();
        } else {
          if (!run.Store(st.FA, Ka(st))) return run.outcome();
          if (!run.Store(st.FB, 0.0)) return run.outcome();
        }
      } else if (run.ended()) {
        return run.outcome();
      }
    }
  }
  st.FA = std::fabs(st.FA);
  st.FB = std::fabs(st.FB);

  if (!EquivalentLoad(run, st.TypeA, st.FA, st.RA, st.eA, st.Y1A, st.Y2A, st.PA)) return run.outcome();
  if (!EquivalentLoad(run, st.TypeB, st.FB, st.RB, st.eB, st.Y1B, st.Y2B, st.PB)) return run.outcome();
  // A life whose step was skipped keeps its old value in the state, but the
  // caption must not present that old value as the result of this run.
  const int skippedBefore = run.skipped();
  if (!RatedLife(run, st.TypeA, st.CrA, st.PA, st.n, st.LhA)) return run.outcome();
  const bool lifeASkipped = run.skipped() != skippedBefore;
  if (!RatedLife(run, st.TypeB, st.CrB, st.PB, st.n, st.LhB)) return run.outcome();
  const bool lifeBSkipped = run.skipped() != skippedBefore + (lifeASkipped ? 1 : 0);
  st.LifeSkippedA = lifeASkipped;
  st.LifeSkippedB = lifeBSkipped;

  reporter.SetLifeCaption(LifeOf::BearingA,
                          lifeASkipped ? std::string("A轴承:") + std::string(kLifeNotComputable)
                                       : LifeCaption("A轴承:", st.LhA, run.locale()));
  reporter.SetLifeCaption(LifeOf::BearingB,
                          lifeBSkipped ? std::string("B轴承:") + std::string(kLifeNotComputable)
                                       : LifeCaption("B轴承:", st.LhB, run.locale()));

  reporter.OfferResult(ResultUse::ResultReport);
  reporter.OfferResult(ResultUse::SaveParameters);
  reporter.OfferResult(ResultUse::DetailedExport);
  return LifeRunOutcome::Completed;
}

}  // namespace

std::string LifeCaption(std::string_view prefix, float hours, const numtext::NumberLocale& loc) {
  const double h = hours;
  const int decimals = (h - 1e7 > 0.00001) ? 0 : (h - 1e5 > 0.00001) ? 1 : 2;
  const auto tenThousands = numtext::ToSingle(h / 10000.0);
  float shown = tenThousands.value;
  if (const auto rounded = numtext::RoundHalfEven(shown, decimals)) shown = rounded.value;
  std::string caption(prefix);
  caption += numtext::GeneralNumberText(shown, loc);
  caption += " 万小时";
  return caption;
}

LifeRunOutcome ComputeLife(const ShaftInputs& inputs, ShaftSystemState& state, LifeReporter& reporter,
                           const numtext::NumberLocale& loc) {
  return Compute(inputs, state, reporter, loc);
}

LifeRunOutcome ComputeAxialLoadsAndLives(ShaftSystemState& state, bool assembleA, bool assembleB,
                                         LifeReporter& reporter, const numtext::NumberLocale& loc) {
  Run run(reporter, loc);
  return Lives(state, assembleA, assembleB, run);
}

}  // namespace taliset
