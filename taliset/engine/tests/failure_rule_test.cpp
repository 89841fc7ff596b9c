#include <gtest/gtest.h>

#include <string>

#include "engine/life_engine.h"
#include "test_support.h"

namespace taliset {
namespace {

using testing::kFullStop;
using testing::ReferenceCase1;
using testing::ReferenceCase2;

const char* const kOverflow = "数值溢出  ";
const char* const kDivideByZero = "除数为零  ";

// A state left by a complete run, and a fresh reporter standing for the
// window as that run left it: captions and commands change only if the next
// run reports something new.
class FailureRule : public ::testing::Test {
 protected:
  void SetUp() override {
    RecordingReporter first;
    ASSERT_EQ(ComputeLife(base_, st_, first, kFullStop), LifeRunOutcome::Completed);
    before_ = st_;
  }

  void ExpectWindowUntouched() const {
    EXPECT_TRUE(rep_.captionA.empty());
    EXPECT_TRUE(rep_.captionB.empty());
    EXPECT_TRUE(rep_.offered.empty());
  }

  ShaftInputs base_ = ReferenceCase1();
  ShaftSystemState st_;
  ShaftSystemState before_;
  RecordingReporter rep_;
};

TEST_F(FailureRule, OverflowEndsTheRunKeepingEarlierSteps) {
  // Gear 2 at 30000 - (-10000) mm from A is beyond 16 bits: the first
  // reaction fails; everything up to the lever arms is already stored.
  ShaftInputs in = base_;
  in.txtParameter[1] = "20";
  in.txtParameter[3] = "30000";
  in.txtGear[4] = "-10000";
  EXPECT_EQ(ComputeLife(in, st_, rep_, kFullStop), LifeRunOutcome::Overflow);
  EXPECT_EQ(rep_.messages, std::vector<std::string>{kOverflow});
  ExpectWindowUntouched();

  EXPECT_EQ(st_.T1, 191.0f);
  EXPECT_EQ(st_.Ft1, 1910.0f);
  EXPECT_EQ(st_.Ft2, 0.0f);  // L2 * d2 < 0: no gear 2
  EXPECT_EQ(st_.M2z, -50.0f);
  EXPECT_EQ(st_.RxzB, before_.RxzB);
  EXPECT_EQ(st_.RA, before_.RA);
  EXPECT_EQ(st_.LhA, before_.LhA);
}

TEST_F(FailureRule, OverflowWhileReadingOrChecking) {
  struct Case {
    const char* what;
    void (*edit)(ShaftInputs&);
  };
  const Case cases[] = {
      {"weight of 40000 kg, not ticked", [](ShaftInputs& in) { in.txtWeight = "40000"; }},
      {"zero-test product beyond single", [](ShaftInputs& in) { in.txtParameter[1] = "1E30"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShaftInputs in = base_;
    c.edit(in);
    RecordingReporter rep;
    EXPECT_EQ(ComputeLife(in, st_, rep, kFullStop), LifeRunOutcome::Overflow);
    EXPECT_EQ(rep.messages, std::vector<std::string>{kOverflow});
    EXPECT_TRUE(rep.captionA.empty());
    EXPECT_TRUE(rep.offered.empty());
    EXPECT_EQ(st_.T1, before_.T1);
  }
}

TEST_F(FailureRule, DivisionByZeroEndsTheRun) {
  // A single-row tapered bearing A without Y1 induces RA * 0.5 / 0.
  ShaftInputs in = ReferenceCase2();
  in.txtBearingA[2] = "0";
  EXPECT_EQ(ComputeLife(in, st_, rep_, kFullStop), LifeRunOutcome::DivideByZero);
  EXPECT_EQ(rep_.messages, std::vector<std::string>{kDivideByZero});
  ExpectWindowUntouched();

  EXPECT_NE(st_.RA, before_.RA);  // the helical gears changed the reactions
  EXPECT_NEAR(st_.RA, 1168.870, 0.0005);
  EXPECT_EQ(st_.Sa, before_.Sa);  // the failing step and all later ones
  EXPECT_EQ(st_.Sb, before_.Sb);
  EXPECT_EQ(st_.FA, before_.FA);
  EXPECT_EQ(st_.LhA, before_.LhA);
}

TEST_F(FailureRule, NegativeBaseSkipsOnlyThatLife) {
  // Negative ratings on both bearings pass the checks, but a negative base
  // has no real power 3.33333333: both lives keep their last values, and the
  // captions say that no life could be computed instead of repeating them.
  ShaftInputs in = base_;
  in.txtParameter[1] = "20";
  in.txtBearingA[4] = "-100";
  in.txtBearingB[4] = "-100";
  EXPECT_EQ(ComputeLife(in, st_, rep_, kFullStop), LifeRunOutcome::Completed);
  EXPECT_TRUE(rep_.messages.empty());

  EXPECT_EQ(st_.T1, 191.0f);
  EXPECT_EQ(st_.PA, st_.RA);
  EXPECT_NE(st_.PA, before_.PA);
  EXPECT_EQ(st_.LhA, before_.LhA);
  EXPECT_EQ(st_.LhB, before_.LhB);
  EXPECT_EQ(rep_.captionA, "A轴承:无法计算");
  EXPECT_EQ(rep_.captionB, "B轴承:无法计算");
  EXPECT_TRUE(st_.LifeSkippedA);
  EXPECT_TRUE(st_.LifeSkippedB);
  EXPECT_EQ(rep_.offered.size(), 3u);
}

TEST_F(FailureRule, NegativeBaseOnOneBearingLeavesTheOtherCaption) {
  // With exponent 3 the ball bearing's negative base gives a (negative) life;
  // only the roller bearing's step is skipped.
  ShaftInputs in = base_;
  in.cboTypeA = 4;
  in.txtBearingA[4] = "-100";
  in.txtBearingB[4] = "-100";
  EXPECT_EQ(ComputeLife(in, st_, rep_, kFullStop), LifeRunOutcome::Completed);
  EXPECT_LT(st_.LhA, 0.0f);
  EXPECT_EQ(rep_.captionA.rfind("A轴承:-", 0), 0u) << rep_.captionA;
  EXPECT_EQ(rep_.captionB, "B轴承:无法计算");
  EXPECT_EQ(st_.LhB, before_.LhB);
  EXPECT_FALSE(st_.LifeSkippedA);
  EXPECT_TRUE(st_.LifeSkippedB);

  // The next run that forms both lives clears the marks again.
  EXPECT_EQ(ComputeLife(base_, st_, rep_, kFullStop), LifeRunOutcome::Completed);
  EXPECT_FALSE(st_.LifeSkippedA);
  EXPECT_FALSE(st_.LifeSkippedB);
}

// The first failing operation of a step decides between the two messages.
TEST(FailureRuleSteps, ZeroLoadsAndZeroFactors) {
  struct Case {
    const char* what;
    int type;
    float RA, Fa1, Y1A;
    LifeRunOutcome outcome;
    const char* message;
  };
  const Case cases[] = {
      {"unloaded spherical roller bearing: 0/0", 0, 0, 0, 1.6f, LifeRunOutcome::Overflow, kOverflow},
      {"axial load without radial load", 0, 0, 300, 1.6f, LifeRunOutcome::DivideByZero, kDivideByZero},
      {"unloaded paired tapered bearing", 2, 0, 0, 1.6f, LifeRunOutcome::Overflow, kOverflow},
      // B's induced force loads ball bearing A axially: F / 0.
      {"ball bearing without radial load", 4, 0, 0, 1.6f, LifeRunOutcome::DivideByZero, kDivideByZero},
      {"cylindrical roller: no ratio, but P = 0 in the life", 3, 0, 0, 1.6f, LifeRunOutcome::DivideByZero,
       kDivideByZero},
      {"tapered without Y1, loaded", 1, 1000, 0, 0, LifeRunOutcome::DivideByZero, kDivideByZero},
      {"tapered without Y1, unloaded", 1, 0, 0, 0, LifeRunOutcome::Overflow, kOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShaftSystemState st;
    st.TypeA = static_cast<std::int16_t>(c.type);
    st.TypeB = 3;
    st.RA = c.RA;
    st.RB = 1000;
    st.Fa1 = c.Fa1;
    st.Y1A = c.Y1A;
    st.Y1B = 1.6f;
    st.eA = st.eB = 0.4f;
    st.CrA = st.CrB = 100;
    st.n = 1000;
    st.LhA = st.LhB = 77;
    RecordingReporter rep;
    // B floats, so A (held) takes Ka for the types without induced force.
    EXPECT_EQ(ComputeAxialLoadsAndLives(st, false, true, rep, kFullStop), c.outcome);
    EXPECT_EQ(rep.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(st.LhA, 77.0f);
    EXPECT_EQ(st.LhB, 77.0f);
    EXPECT_TRUE(rep.captionA.empty());
    EXPECT_TRUE(rep.offered.empty());
  }
}

}  // namespace
}  // namespace taliset
