#include <gtest/gtest.h>

#include <functional>

#include "engine/life_engine.h"
#include "test_support.h"

namespace taliset {
namespace {

using testing::kFullStop;
using testing::ReferenceCase1;

// Gear 2 of the first reference shaft: Ft2 = 1910 N, Fr2 = 695.1832 N.
TEST(GearForces, Gear2TurnedIntoTheAxesOfGear1) {
  struct Case {
    const char* what;
    std::function<void(ShaftInputs&)> edit;
    float Ft2y, Ft2z, Fr2y, Fr2z, M2y, M2z;
  };
  const float Fr2 = 695.1832f;
  const Case cases[] = {
      {"planes opposite (180°)", [](ShaftInputs&) {}, 1910, 0, 0, -Fr2, 0, -50},
      {"planes at right angles", [](ShaftInputs& in) { in.txtParameter[4] = "90"; }, 0, -1910, -Fr2, 0, -50, 0},
      {"same plane", [](ShaftInputs& in) { in.txtParameter[4] = "0"; }, -1910, 0, 0, Fr2, 0, 50},
      {"no gear 2 (d2 = 0)", [](ShaftInputs& in) { in.txtGear[5] = "0"; }, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShaftInputs in = ReferenceCase1();
    c.edit(in);
    ShaftSystemState st;
    RecordingReporter rep;
    ASSERT_EQ(ComputeLife(in, st, rep, kFullStop), LifeRunOutcome::Completed);
    EXPECT_EQ(st.Ft2y, c.Ft2y);
    EXPECT_EQ(st.Ft2z, c.Ft2z);
    EXPECT_NEAR(st.Fr2y, c.Fr2y, 0.0001);
    EXPECT_NEAR(st.Fr2z, c.Fr2z, 0.0001);
    EXPECT_EQ(st.M2y, c.M2y);
    EXPECT_EQ(st.M2z, c.M2z);
  }
}

TEST(GearForces, NoiseOfTheEightDecimalPiIsZeroedOnlyBelowAThousandth) {
  // 3000 kW at gear 2: Ft2 = 573000 N, Fr2 = 208554.9 N.  sin(180°) is
  // 3.59e-9 here, so Ft2z = -0.00206 stays while Fr2y = -0.00075 is zeroed.
  ShaftInputs in = ReferenceCase1();
  in.txtParameter[1] = "10/3000";
  ShaftSystemState st;
  RecordingReporter rep;
  ASSERT_EQ(ComputeLife(in, st, rep, kFullStop), LifeRunOutcome::Completed);
  EXPECT_EQ(st.T1, 95.5f);
  EXPECT_EQ(st.T2, 28650.0f);
  EXPECT_EQ(st.Ft2, 573000.0f);
  EXPECT_FLOAT_EQ(st.Ft2z, -0.0020569516f);
  EXPECT_EQ(st.Fr2y, 0.0f);
}

TEST(GearForces, NinetyDegreePressureAngleIsLargeButFinite) {
  ShaftInputs in = ReferenceCase1();
  in.txtGear[3] = "90";
  ShaftSystemState st;
  RecordingReporter rep;
  EXPECT_EQ(ComputeLife(in, st, rep, kFullStop), LifeRunOutcome::Completed);
  EXPECT_TRUE(rep.messages.empty());
  EXPECT_FLOAT_EQ(st.Fr1, 5.32064e11f);
}

TEST(GearForces, AxialForceSignFollowsTheDirection) {
  struct Case {
    int direction;
    float sign;
  };
  for (const Case c : {Case{kDirectionLeft, -1}, Case{kDirectionRight, 1}}) {
    ShaftInputs in = ReferenceCase1();
    in.txtGear[2] = "12";
    in.txtGear[6] = "12";
    in.optDirection1 = c.direction;
    in.optDirection2 = c.direction;
    ShaftSystemState st;
    RecordingReporter rep;
    ASSERT_EQ(ComputeLife(in, st, rep, kFullStop), LifeRunOutcome::Completed);
    EXPECT_NEAR(st.Fa1, c.sign * 202.9915f, 0.00005);
    EXPECT_NEAR(st.Fa2, c.sign * 405.9830f, 0.00005);
  }
}

TEST(SupportReactions, GearOneAloneBalancesOnBothBearings) {
  // 15 kW at 955 rpm on a 100 mm spur gear without pressure angle, 200 mm
  // from A on a 300 mm span: Ft1 = 3000 N splits 1000 / 2000.
  ShaftInputs in = ReferenceCase1();
  in.txtParameter[1] = "15";
  in.txtParameter[2] = "955";
  in.txtGear = {"200", "100", "0", "0", "0", "0", "0", "0"};
  ShaftSystemState st;
  RecordingReporter rep;
  ASSERT_EQ(ComputeLife(in, st, rep, kFullStop), LifeRunOutcome::Completed);
  EXPECT_EQ(st.Ft1, 3000.0f);
  EXPECT_EQ(st.RxzA, 0.0f);
  EXPECT_EQ(st.RxzB, 0.0f);
  EXPECT_EQ(st.RxyA, -1000.0f);
  EXPECT_EQ(st.RxyB, -2000.0f);
  EXPECT_EQ(st.RA, 1000.0f);
  EXPECT_EQ(st.RB, 2000.0f);
}

}  // namespace
}  // namespace taliset
