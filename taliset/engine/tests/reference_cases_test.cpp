#include <gtest/gtest.h>

#include <vector>

#include "engine/life_engine.h"
#include "test_support.h"

namespace taliset {
namespace {

using testing::kFullStop;
using testing::ReferenceCase1;
using testing::ReferenceCase2;

// Every use of a finished run's results, in the order a run offers them.
const std::vector<ResultUse> kAllResultUses = {ResultUse::ResultReport, ResultUse::SaveParameters,
                                               ResultUse::DetailedExport};

TEST(ReferenceCases, SpurGearsOnSphericalRollerBearings) {
  ShaftSystemState st;
  RecordingReporter rep;
  ASSERT_EQ(ComputeLife(ReferenceCase1(), st, rep, kFullStop), LifeRunOutcome::Completed);

  EXPECT_TRUE(rep.messages.empty());
  EXPECT_TRUE(st.InputsValid);
  EXPECT_EQ(st.T1, 95.5f);
  EXPECT_EQ(st.T2, 95.5f);
  EXPECT_EQ(st.Ft1, 955.0f);
  EXPECT_NEAR(st.Fr1, 347.5916, 0.00005);
  EXPECT_EQ(st.Fa1, 0.0f);
  EXPECT_EQ(st.Ft2, 1910.0f);
  EXPECT_NEAR(st.Fr2, 695.1832, 0.00005);
  EXPECT_EQ(st.Fa2, 0.0f);
  EXPECT_EQ(st.Ft2y, 1910.0f);
  EXPECT_EQ(st.Ft2z, 0.0f);  // sin(180°) with the 8-decimal pi, zeroed
  EXPECT_EQ(st.Fr2y, 0.0f);
  EXPECT_NEAR(st.Fr2z, -695.1832, 0.00005);
  EXPECT_EQ(st.M2y, 0.0f);
  EXPECT_EQ(st.M2z, -50.0f);
  EXPECT_NEAR(st.RxzB, 440.2827, 0.00005);
  EXPECT_NEAR(st.RxzA, -92.6911, 0.00005);
  EXPECT_EQ(st.RxyB, -1719.0f);
  EXPECT_EQ(st.RxyA, -1146.0f);
  EXPECT_NEAR(st.RA, 1149.742, 0.0005);
  EXPECT_NEAR(st.RB, 1774.489, 0.0005);
  EXPECT_EQ(st.FA, 0.0f);
  EXPECT_EQ(st.FB, 0.0f);
  EXPECT_EQ(st.PA, st.RA);
  EXPECT_EQ(st.PB, st.RB);
  EXPECT_NEAR(st.LhA, 48586364.0, 0.5);
  EXPECT_NEAR(st.LhB, 11435949.0, 0.5);
  EXPECT_EQ(st.Sa, 0.0f);  // spherical roller bearings induce no axial force
  EXPECT_EQ(st.Sb, 0.0f);

  EXPECT_EQ(rep.captionA, "A轴承:4859 万小时");
  EXPECT_EQ(rep.captionB, "B轴承:1144 万小时");
  EXPECT_EQ(rep.offered, kAllResultUses);
  // Captions come before the offers, A before B.
  ASSERT_EQ(rep.events.size(), 5u);
  EXPECT_EQ(rep.events[0].bearing, LifeOf::BearingA);
  EXPECT_EQ(rep.events[1].bearing, LifeOf::BearingB);
}

TEST(ReferenceCases, HelicalGearsOnTaperedBearingsFaceToFace) {
  ShaftSystemState st;
  RecordingReporter rep;
  ASSERT_EQ(ComputeLife(ReferenceCase2(), st, rep, kFullStop), LifeRunOutcome::Completed);

  EXPECT_TRUE(rep.messages.empty());
  EXPECT_NEAR(st.Fa1, -202.9915, 0.00005);
  EXPECT_NEAR(st.Fa2, 405.9830, 0.00005);
  EXPECT_NEAR(st.RA, 1168.870, 0.0005);
  EXPECT_NEAR(st.RB, 1815.959, 0.0005);
  EXPECT_NEAR(st.Sa, 389.6233, 0.00005);
  EXPECT_NEAR(st.Sb, -605.3198, 0.00005);
  // s = Ka + Sa + Sb is about -12.71, so A takes Ka + Sb and B its own Sb.
  EXPECT_NEAR(st.G + double(st.Fa1) + st.Fa2 + st.Sa + st.Sb, -12.71, 0.01);
  EXPECT_NEAR(st.FA, 402.3282, 0.00005);
  EXPECT_NEAR(st.FB, 605.3198, 0.00005);
  EXPECT_EQ(st.PA, st.RA);
  EXPECT_EQ(st.PB, st.RB);
  EXPECT_NEAR(st.LhA, 21857250.0, 0.5);
  EXPECT_NEAR(st.LhB, 5032640.0, 0.5);

  EXPECT_EQ(rep.captionA, "A轴承:2186 万小时");
  EXPECT_EQ(rep.captionB, "B轴承:503.3 万小时");
  EXPECT_EQ(rep.offered, kAllResultUses);
}

TEST(ReferenceCases, CaptionFollowsTheUsersDecimalSeparator) {
  ShaftSystemState st;
  RecordingReporter rep;
  ASSERT_EQ(ComputeLife(ReferenceCase2(), st, rep, numtext::NumberLocale{",", "."}), LifeRunOutcome::Completed);
  EXPECT_EQ(rep.captionB, "B轴承:503,3 万小时");
}

}  // namespace
}  // namespace taliset
