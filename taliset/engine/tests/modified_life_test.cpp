// The modified rating life: every expected value below was worked out
// independently with a calculator from the formulas as the standard writes
// them (ISO 281:2007 clause 9, Tables 12 and 13, Annex B; ASTM D341), not
// taken from this code.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/bearing_type.h"
#include "engine/duty_cycle.h"
#include "engine/modified_life.h"
#include "test_support.h"

namespace taliset::life {
namespace {

using testing::ReferenceCase1;

TEST(ModifiedLife, AisoInEachOfTheSixFormulas) {
  struct Case {
    RollingKind kind;
    double kappa;
    double x;  // eC · Cu / P
    double aiso;
  };
  const Case cases[] = {
      // 0.1 ≤ κ < 0.4
      {RollingKind::Ball, 0.2, 0.1, 0.1883504878},
      {RollingKind::Roller, 0.2, 0.1, 0.124216258},
      {RollingKind::Ball, 0.2, 0.5, 0.3035375364},
      {RollingKind::Roller, 0.2, 0.5, 0.1517885244},
      // 0.4 ≤ κ < 1
      {RollingKind::Ball, 0.7, 0.1, 1.127237766},
      {RollingKind::Roller, 0.7, 0.1, 0.2774252948},
      {RollingKind::Ball, 0.7, 0.5, 10.24357101},
      {RollingKind::Roller, 0.7, 0.5, 0.7778623030},
      // 1 ≤ κ ≤ 4
      {RollingKind::Ball, 2.0, 0.1, 4.201610597},
      {RollingKind::Roller, 2.0, 0.1, 0.5160974219},
      {RollingKind::Ball, 2.0, 0.05, 1.701777365},
      {RollingKind::Roller, 2.0, 0.5, 3.081296385},
      // the edges of the ranges belong to the upper formula; the three
      // formulas of a kind meet there
      {RollingKind::Ball, 0.39999, 0.1, 0.3119941973},
      {RollingKind::Ball, 0.4, 0.1, 0.3118797508},
      // at κ = 0.1 the film term all but vanishes: aISO is 0.1 (the ball
      // bearings' term is 7.4e−5, the roller bearings' −6e−5, taken as 0)
      {RollingKind::Ball, 0.1, 1.0, 0.1003527884},
      {RollingKind::Roller, 0.1, 1.0, 0.1},
      {RollingKind::Roller, 0.1, 3.0, 0.1},
      // a clean lubricant that carries nothing: eC = 0
      {RollingKind::Ball, 2.0, 0.0, 0.1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(LifeModificationFactor(c.kind, c.kappa, c.x), c.aiso, c.aiso * 1e-8)
        << (c.kind == RollingKind::Ball ? "ball" : "roller") << " κ=" << c.kappa << " x=" << c.x;
}

TEST(ModifiedLife, KappaAboveFourCountsAsFourAndAisoStopsAtFifty) {
  EXPECT_NEAR(LifeModificationFactor(RollingKind::Roller, 4.0, 0.2), 1.335045078, 1e-8);
  EXPECT_NEAR(LifeModificationFactor(RollingKind::Roller, 6.0, 0.2), 1.335045078, 1e-8);
  EXPECT_NEAR(LifeModificationFactor(RollingKind::Ball, 9.0, 0.2), 33.28467303, 1e-7);
  // Roller κ = 4: x = 1 gives 32.92 below the limit, x = 2 would give 683
  // (the bracket still positive), x = 5 leaves no bracket at all.
  EXPECT_NEAR(LifeModificationFactor(RollingKind::Roller, 4.0, 1.0), 32.91953828, 1e-7);
  EXPECT_EQ(LifeModificationFactor(RollingKind::Roller, 4.0, 2.0), 50.0);
  EXPECT_EQ(LifeModificationFactor(RollingKind::Roller, 4.0, 5.0), 50.0);
  EXPECT_EQ(LifeModificationFactor(RollingKind::Ball, 4.0, 3.0), 50.0);
}

TEST(ModifiedLife, RatedViscosityChangesItsFormulaAtAThousandRevolutions) {
  EXPECT_NEAR(RatedViscosity(500, 80), 28.94159199, 1e-7);
  EXPECT_NEAR(RatedViscosity(999.999, 80), 16.28050533, 1e-7);
  EXPECT_NEAR(RatedViscosity(1000, 80), 15.90990258, 1e-7);
  EXPECT_NEAR(RatedViscosity(1500, 80), 12.99038106, 1e-7);
}

TEST(ModifiedLife, ViscosityAtTheOperatingTemperatureFromTheTwoGrades) {
  struct Case {
    double nu40, nu100, celsius, nu;
  };
  const Case cases[] = {
      {68, 8.5, 70, 19.80822349},   // ISO VG 68 gear oil in a warm gearbox
      {220, 19, 60, 78.81991885},   // ISO VG 220
      {32, 5.4, 20, 86.27785738},   // below 40 °C: extrapolated on the same line
      {68, 8.5, 40, 68.0},          // the grades themselves come back
      {68, 8.5, 100, 8.5},
  };
  for (const Case& c : cases) {
    const auto nu = ViscosityAt(c.nu40, c.nu100, c.celsius);
    ASSERT_TRUE(nu.has_value());
    EXPECT_NEAR(*nu, c.nu, c.nu * 1e-8) << c.nu40 << "/" << c.nu100 << " at " << c.celsius;
  }
  EXPECT_FALSE(ViscosityAt(8.5, 68, 70).has_value());   // grades the wrong way round
  EXPECT_FALSE(ViscosityAt(10, 10, 70).has_value());    // no slope
  EXPECT_FALSE(ViscosityAt(10, 1.5, 70).has_value());   // below 2 mm²/s
}

TEST(ModifiedLife, ContaminationGuideValuesBySizeOfTheBearing) {
  struct Case {
    int level;
    double dm;
    double low, high, middle;
  };
  const Case cases[] = {
      {0, 50, 1.0, 1.0, 1.0},    {1, 50, 0.6, 0.8, 0.7},    {1, 100, 0.8, 0.9, 0.85},
      {2, 99.9, 0.5, 0.6, 0.55}, {2, 100, 0.6, 0.8, 0.7},   {3, 60, 0.3, 0.5, 0.4},
      {3, 250, 0.4, 0.6, 0.5},   {4, 60, 0.1, 0.3, 0.2},    {4, 140, 0.2, 0.4, 0.3},
      {5, 60, 0.0, 0.1, 0.05},   {5, 140, 0.0, 0.1, 0.05},  {6, 140, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const Range r = CleanlinessRange(c.level, c.dm);
    EXPECT_DOUBLE_EQ(r.low, c.low) << c.level << " " << c.dm;
    EXPECT_DOUBLE_EQ(r.high, c.high) << c.level << " " << c.dm;
    EXPECT_DOUBLE_EQ(r.Middle(), c.middle) << c.level << " " << c.dm;
  }
  EXPECT_EQ(kCleanlinessLevels.size(), 7u);
}

TEST(ModifiedLife, FatigueLoadLimitEstimatedFromTheStaticRating) {
  EXPECT_NEAR(EstimatedFatigueLoadLimit(RollingKind::Ball, 20, 60), 0.9090909091, 1e-9);
  EXPECT_NEAR(EstimatedFatigueLoadLimit(RollingKind::Ball, 20, 100), 0.9090909091, 1e-9);
  EXPECT_NEAR(EstimatedFatigueLoadLimit(RollingKind::Ball, 50, 200), 1.607060866, 1e-8);
  EXPECT_NEAR(EstimatedFatigueLoadLimit(RollingKind::Roller, 100, 80), 12.19512195, 1e-7);
  EXPECT_NEAR(EstimatedFatigueLoadLimit(RollingKind::Roller, 100, 150), 10.79838406, 1e-7);
}

TEST(ModifiedLife, OnlyTheAngularContactBallBearingIsABallBearing) {
  for (int code = 0; code < kBearingTypeCount; ++code)
    EXPECT_EQ(KindOfType(code), code == 4 ? RollingKind::Ball : RollingKind::Roller) << code;
}

TEST(ModifiedLife, ReliabilityRowsAreTheTableWithoutAnythingBetween) {
  // percent, a1, the life named
  const std::vector<std::tuple<std::string, double, std::string>> table = {
      {"90", 1, "L10m"},         {"95", 0.64, "L5m"},       {"96", 0.55, "L4m"},      {"97", 0.47, "L3m"},
      {"98", 0.37, "L2m"},       {"99", 0.25, "L1m"},       {"99.2", 0.22, "L0.8m"},  {"99.4", 0.19, "L0.6m"},
      {"99.6", 0.16, "L0.4m"},   {"99.8", 0.12, "L0.2m"},   {"99.9", 0.093, "L0.1m"}, {"99.92", 0.087, "L0.08m"},
      {"99.94", 0.08, "L0.06m"}, {"99.95", 0.077, "L0.05m"},
  };
  ASSERT_EQ(kReliabilityRows.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(kReliabilityRows[i].percent, std::get<0>(table[i]));
    EXPECT_EQ(kReliabilityRows[i].a1, std::get<1>(table[i]));
    EXPECT_EQ(kReliabilityRows[i].life, std::get<2>(table[i]));
  }
}

TEST(ModifiedLife, MinerCombinesByTimeShares) {
  const std::vector<double> shares = {0.5, 0.3, 0.2};
  EXPECT_NEAR(*MinerLife(shares, std::vector<double>{10000, 20000, 5000}), 9523.809524, 1e-6);
  // Equal lives give that life, whatever the shares.
  for (double life : {1.0, 123.456, 48586364.0, 3.5e12})
    EXPECT_NEAR(*MinerLife(shares, std::vector<double>{life, life, life}), life, life * 1e-15);
  // A condition without a share does not count, even without a life.
  EXPECT_NEAR(*MinerLife(std::vector<double>{1, 0}, std::vector<double>{7000, 0}), 7000, 1e-9);
  EXPECT_FALSE(MinerLife(shares, std::vector<double>{10000, 0, 5000}).has_value());
  EXPECT_FALSE(MinerLife(std::vector<double>{0, 0}, std::vector<double>{1, 2}).has_value());
}

// The shaft of reference case 1 (spur gears, spherical roller bearings,
// Cr 100 kN) at three conditions.  Its reactions grow with the torque
// 9550 P / n; P = R for these bearings.  Worked out: R_A, R_B at 10 kW and
// 1000 r/min = 1149.742422, 1774.488608 N (statics of the shaft).
TEST(DutyCycle, ThreeConditionsThroughTheShaftCalculation) {
  DutyCycle duty;
  duty.bearings[0] = {80, 2, 12, 0.2};   // dm, Cu, ν, eC
  duty.bearings[1] = {120, 3, 12, 0.1};
  duty.conditions = {{10, 10, 1000, 0.5}, {20, 20, 1000, 0.3}, {5, 5, 500, 0.2}};
  const DutyOutcome out = EvaluateDutyCycle(ReferenceCase1(), duty);
  ASSERT_FALSE(out.failed.has_value());
  ASSERT_EQ(out.conditions.size(), 3u);

  struct Expected {
    double P, L10h, kappa, aiso, Lnmh;
  };
  const Expected expected[3][2] = {
      {{1149.742, 48586366.9, 0.754247233, 0.657505236, 31945790.6},
       {1774.489, 11435949.5, 0.923760431, 0.513684064, 5874464.98}},
      {{2299.485, 4820378.13, 0.754247233, 0.401724979, 1936466.3},
       {3548.977, 1134589.89, 0.923760431, 0.336230319, 381483.52}},
      {{1149.742, 97172733.8, 0.414628193, 0.219519007, 21331262.0},
       {1774.489, 22871898.9, 0.507813753, 0.234705832, 5368168.05}},
  };
  for (std::size_t k = 0; k < 3; ++k) {
    ASSERT_TRUE(out.conditions[k].ok()) << k;
    for (std::size_t b = 0; b < 2; ++b) {
      const BearingAtCondition& at = out.conditions[k].bearings[b];
      const Expected& e = expected[k][b];
      EXPECT_NEAR(at.P, e.P, 0.001) << k << b;
      EXPECT_NEAR(at.L10h, e.L10h, e.L10h * 1e-6) << k << b;
      EXPECT_NEAR(at.kappa, e.kappa, 1e-8) << k << b;
      EXPECT_NEAR(at.aiso, e.aiso, e.aiso * 1e-6) << k << b;
      EXPECT_NEAR(at.Lnmh, e.Lnmh, e.Lnmh * 2e-6) << k << b;
      // Cu = 2 and 3 kN: only the 20 kW condition loads beyond them.
      EXPECT_EQ(at.belowFatigueLimit, k != 1) << k << b;
    }
  }
  EXPECT_NEAR(out.L10h[0], 13407535.2, 13407535.2 * 1e-6);
  EXPECT_NEAR(out.L10h[1], 3155780.2, 3155780.2 * 1e-6);
  EXPECT_NEAR(out.Lnmh[0], 5557136.62, 5557136.62 * 2e-6);
  EXPECT_NEAR(out.Lnmh[1], 1100383.16, 1100383.16 * 2e-6);
}

TEST(DutyCycle, OneConditionWithoutModificationIsTheComputeButtonsLife) {
  ShaftSystemState state;
  RecordingReporter reporter;
  ASSERT_EQ(ComputeLife(ReferenceCase1(), state, reporter, testing::kFullStop), LifeRunOutcome::Completed);
  DutyCycle duty;
  duty.withAiso = false;
  duty.conditions = {ShaftCondition(ReferenceCase1())};
  const DutyOutcome out = EvaluateDutyCycle(ReferenceCase1(), duty);
  ASSERT_FALSE(out.failed.has_value());
  EXPECT_EQ(static_cast<float>(out.Lnmh[0]), state.LhA);
  EXPECT_EQ(static_cast<float>(out.Lnmh[1]), state.LhB);
  EXPECT_EQ(LifeCaption("A轴承:", static_cast<float>(out.Lnmh[0]), testing::kFullStop), reporter.captionA);
  EXPECT_EQ(LifeCaption("B轴承:", static_cast<float>(out.Lnmh[1]), testing::kFullStop), reporter.captionB);
}

TEST(DutyCycle, AConditionTheShaftCalculationRefusesOrAThinFilmStopsTheCombination) {
  DutyCycle duty;
  duty.bearings[0] = {80, 2, 12, 0.2};
  duty.bearings[1] = {120, 3, 12, 0.1};
  // No power: the shaft calculation's own message.
  duty.conditions = {{10, 10, 1000, 0.5}, {0, 0, 1000, 0.5}};
  DutyOutcome out = EvaluateDutyCycle(ReferenceCase1(), duty);
  ASSERT_EQ(out.failed, std::optional<std::size_t>(1));
  EXPECT_EQ(out.conditions[1].trouble, ConditionTrouble::ShaftCalculation);
  EXPECT_EQ(out.conditions[1].message, kMsgZeroInputs);
  // ν = 2 mm²/s at 100 r/min: ν1 = 45000 · 100^−0.83 / √120 = 89.87147939
  // for B, κ = 0.022254; A's κ is lower still and is the one named.
  duty.bearings[0].nu = duty.bearings[1].nu = 2;
  duty.conditions = {{10, 10, 100, 1.0}};
  out = EvaluateDutyCycle(ReferenceCase1(), duty);
  ASSERT_EQ(out.failed, std::optional<std::size_t>(0));
  EXPECT_EQ(out.conditions[0].trouble, ConditionTrouble::KappaTooLow);
  EXPECT_EQ(out.conditions[0].bearing, 0);
  EXPECT_NEAR(out.conditions[0].bearings[1].kappa, 0.02225400109, 1e-10);
}

TEST(DutyCycle, CurveAgainstSpeedAndPowerMeetsTheConditionsOnIt) {
  DutyCycle duty;
  duty.bearings[0] = {80, 2, 12, 0.2};
  duty.bearings[1] = {120, 3, 12, 0.1};
  const Condition reference = ShaftCondition(ReferenceCase1());
  auto speed = LifeCurve(ReferenceCase1(), duty, CurveVariable::Speed, 500, 1500, reference, 201);
  ASSERT_EQ(speed.size(), 201u);
  EXPECT_EQ(speed.front().x, 500);
  EXPECT_EQ(speed[100].x, 1000);
  EXPECT_EQ(speed.back().x, 1500);
  // At 1000 r/min and 10 kW: the first condition of the duty cycle above.
  EXPECT_NEAR(*speed[100].Lnmh[0], 31945790.6, 31945790.6 * 2e-6);
  EXPECT_NEAR(*speed[100].Lnmh[1], 5874464.98, 5874464.98 * 2e-6);
  auto power = LifeCurve(ReferenceCase1(), duty, CurveVariable::Power, 0, 20, reference, 3);
  ASSERT_EQ(power.size(), 3u);
  EXPECT_FALSE(power[0].Lnmh[0].has_value());  // no power: no load, no life
  EXPECT_NEAR(*power[1].Lnmh[1], 5874464.98, 5874464.98 * 2e-6);
  EXPECT_NEAR(*power[2].Lnmh[1], 381483.52, 381483.52 * 2e-6);
  // Lives fall as the load grows.
  power = LifeCurve(ReferenceCase1(), duty, CurveVariable::Power, 5, 40, reference, 50);
  for (std::size_t i = 1; i < power.size(); ++i) EXPECT_LT(*power[i].Lnmh[0], *power[i - 1].Lnmh[0]) << i;
}

}  // namespace
}  // namespace taliset::life
