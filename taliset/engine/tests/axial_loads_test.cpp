#include <gtest/gtest.h>

#include <string>

#include "engine/life_engine.h"
#include "test_support.h"

namespace taliset {
namespace {
using testing::kFullStop;

// Radial loads of 1000 N at A and 2000 N at B on two bearings of one type.
ShaftSystemState LoadedShaft(int type) {
  ShaftSystemState st;
  st.RA = 1000;
  st.RB = 2000;
  st.TypeA = st.TypeB = static_cast<std::int16_t>(type);
  st.eA = st.eB = 0.4f;
  st.Y1A = st.Y1B = 1.6f;
  st.Y2A = st.Y2B = 2.5f;
  st.CrA = st.CrB = 100;
  st.n = 1000;
  return st;
}

TEST(AxialLoads, TaperedPairSharesInducedForces) {
  struct Case {
    const char* what;
    float Fa1;  // Ka
    bool faceToFace;
    float Sa, Sb, FA, FB;
  };
  const Case cases[] = {
      {"Ka 0, face to face", 0, true, 312.5f, -625, 625, 625},
      {"Ka 0, back to back", 0, false, -312.5f, 625, 625, 625},
      {"Ka 500, face to face", 500, true, 312.5f, -625, 312.5f, 812.5f},
      {"Ka 500, back to back", 500, false, -312.5f, 625, 1125, 625},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShaftSystemState st = LoadedShaft(1);
    st.Fa1 = c.Fa1;
    RecordingReporter rep;
    ASSERT_EQ(ComputeAxialLoadsAndLives(st, c.faceToFace, false, rep, kFullStop), LifeRunOutcome::Completed);
    EXPECT_EQ(st.Sa, c.Sa);
    EXPECT_EQ(st.Sb, c.Sb);
    EXPECT_EQ(st.FA, c.FA);
    EXPECT_EQ(st.FB, c.FB);
  }
}

TEST(AxialLoads, AngularContactBallPair) {
  ShaftSystemState st = LoadedShaft(4);
  RecordingReporter rep;
  ASSERT_EQ(ComputeAxialLoadsAndLives(st, true, false, rep, kFullStop), LifeRunOutcome::Completed);
  EXPECT_EQ(st.Sa, 1140.0f);
  EXPECT_EQ(st.Sb, -2280.0f);
  EXPECT_EQ(st.FA, 2280.0f);  // s = -1140: A takes Ka + Sb
  EXPECT_EQ(st.FB, 2280.0f);
  // FA / RA - 1.14 = 1.14 > 0: the ball bearing row with the axial share.
  EXPECT_EQ(st.PA, static_cast<float>(1000 * 0.35 + 2280 * 0.57));
  EXPECT_EQ(st.PB, 2000.0f);  // 2280 / 2000 - 1.14 is 0: radial load only
}

// Both mountings of an angular contact pair, with the external force (own
// weight included) pushing either way.
TEST(AxialLoads, AngularContactBallPairByMountingAndExternalForce) {
  struct Case {
    const char* what;
    float G, Fa1;  // Ka = G + Fa1
    bool faceToFace;
    float Sa, Sb, FA, FB;
  };
  const Case cases[] = {
      {"Ka 0, back to back", 0, 0, false, -1140, 2280, 2280, 2280},          // s = 1140: A takes Ka + Sb
      {"Ka 2000, face to face", 0, 2000, true, 1140, -2280, 1140, 3140},     // s = 860: B takes Ka + Sa
      {"Ka -2000, back to back", -490, -1510, false, -1140, 2280, 1140, 3140},  // s = -860: B takes Ka + Sa
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShaftSystemState st = LoadedShaft(4);
    st.G = c.G;
    st.Fa1 = c.Fa1;
    RecordingReporter rep;
    ASSERT_EQ(ComputeAxialLoadsAndLives(st, c.faceToFace, false, rep, kFullStop), LifeRunOutcome::Completed);
    EXPECT_EQ(st.Sa, c.Sa);
    EXPECT_EQ(st.Sb, c.Sb);
    EXPECT_EQ(st.FA, c.FA);
    EXPECT_EQ(st.FB, c.FB);
  }
}

// Without induced forces the bearing that is held takes the whole external
// axial force; with neither floating, force towards B goes to B.
TEST(AxialLoads, BearingsWithoutInducedForceByMounting) {
  struct Case {
    const char* what;
    float G, Fa1;
    bool assembleA, assembleB;
    float FA, FB;
  };
  const Case cases[] = {
      {"A floats", 0, 300, true, false, 0, 300},
      {"A floats, force towards A", -490, 190, true, false, 0, 300},
      {"B floats", 0, 300, false, true, 300, 0},
      {"neither, towards B", 0, 300, false, false, 0, 300},
      {"neither, towards A", 0, -300, false, false, 300, 0},
      {"neither, own weight only", -490, 0, false, false, 490, 0},
      {"neither, Ka 0", 0, 0, false, false, 0, 0},
      {"neither, Ka exactly 0.001 goes to A", 0, 0.001f, false, false, 0.001f, 0},
      {"neither, Ka just above 0.001 goes to B", 0, 0.0011f, false, false, 0, 0.0011f},
  };
  for (int type : {0, 2, 3}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", type " + std::to_string(type));
      ShaftSystemState st = LoadedShaft(type);
      st.Sa = 11;
      st.Sb = -22;
      st.G = c.G;
      st.Fa1 = c.Fa1;
      RecordingReporter rep;
      ASSERT_EQ(ComputeAxialLoadsAndLives(st, c.assembleA, c.assembleB, rep, kFullStop), LifeRunOutcome::Completed);
      EXPECT_EQ(st.FA, c.FA);
      EXPECT_EQ(st.FB, c.FB);
      EXPECT_EQ(st.Sa, 11.0f);  // not induced, so not assigned
      EXPECT_EQ(st.Sb, -22.0f);
    }
  }
}

TEST(AxialLoads, TypeOfADecidesTheSharingTypeOfBItsEquivalentLoad) {
  ShaftSystemState st = LoadedShaft(1);
  st.TypeB = 0;
  st.Y1B = 2.0f;
  RecordingReporter rep;
  ASSERT_EQ(ComputeAxialLoadsAndLives(st, false, false, rep, kFullStop), LifeRunOutcome::Completed);
  EXPECT_EQ(st.Sb, 500.0f);  // 0.5 * RB / Y1B of the spherical roller bearing
  EXPECT_EQ(st.FA, 500.0f);  // back to back, s = 187.5: A takes Ka + Sb
  EXPECT_EQ(st.FB, 500.0f);
  // FB / RB - e = -0.15: spherical roller row Y1 * F + R.
  EXPECT_EQ(st.PB, 2.0f * 500 + 2000);
}

TEST(EquivalentLoad, RowsByTypeAndRatio) {
  struct Case {
    int type;
    float F, R, e;
    float P;
  };
  const float tie = 0.00001f;  // F / R - e lands exactly on the limit
  const Case cases[] = {
      {0, 300, 1000, 0.4f, 1.6f * 300 + 1000},         // ratio below e
      {0, 500, 1000, 0.4f, static_cast<float>(1000 * 0.67 + 2.5f * 500.0)},  // above e
      {0, tie, 1, 0, static_cast<float>(1 * 0.67 + 2.5f * double(tie))},
      {1, 300, 1000, 0.4f, 1000},
      {1, 500, 1000, 0.4f, static_cast<float>(1000 * 0.4 + 1.6f * 500.0)},
      {1, tie, 1, 0, static_cast<float>(1 * 0.4 + 1.6f * double(tie))},
      {2, 300, 1000, 0.4f, static_cast<float>(1000 + 1.6f * 1.125 * 300)},
      {2, 500, 1000, 0.4f, static_cast<float>(1000 * 0.67 + 1.6f * 1.675 * 500)},
      {2, tie, 1, 0, static_cast<float>(1 + 1.6f * 1.125 * double(tie))},
      {3, 5000, 1000, 0.4f, 1000},
      {4, 1140, 1000, 0, 1000},  // 1.14 - 1.14 is not above the limit
      {4, 1200, 1000, 0, static_cast<float>(1000 * 0.35 + 1200 * 0.57)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << ", F " << c.F << ", R " << c.R);
    ShaftSystemState st = LoadedShaft(c.type);
    st.TypeA = 3;  // A with no induced force and no axial load
    st.RB = c.R;
    st.eB = c.e;
    st.Fa1 = c.F;  // A floats, so B takes it
    RecordingReporter rep;
    ASSERT_EQ(ComputeAxialLoadsAndLives(st, true, false, rep, kFullStop), LifeRunOutcome::Completed);
    ASSERT_EQ(st.FB, c.F);
    EXPECT_EQ(st.PB, c.P);
  }
}

TEST(RatedLife, ExponentAndRatingFactorByType) {
  struct Case {
    int type;
    float Cr;
    float Lh;
  };
  // P = RA = 1000 N, n = 1000 rpm.
  const Case cases[] = {
      {0, 10, 35907.316f},      {1, 10, 35907.316f}, {3, 10, 35907.316f},
      {2, 10, 214702.28f},      // 1.71 times the rating
      {4, 10, 16666.699f},      // exponent 3
      {4, -100, -16666700.0f},  // a negative base is fine with exponent 3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << ", Cr " << c.Cr);
    ShaftSystemState st = LoadedShaft(3);
    st.RB = 1000;
    st.TypeA = static_cast<std::int16_t>(c.type);
    st.CrA = c.Cr;
    st.eA = 10;  // tapered ratios stay below e, so P is the radial load
    RecordingReporter rep;
    ASSERT_EQ(ComputeAxialLoadsAndLives(st, true, false, rep, kFullStop), LifeRunOutcome::Completed);
    ASSERT_EQ(st.PA, 1000.0f);
    EXPECT_FLOAT_EQ(st.LhA, c.Lh);
  }
}

// A type code the lists never give leaves that bearing's load and life as
// they were; the other bearing is computed as usual.
TEST(RatedLife, UnknownTypeCodeAssignsNothingForItsBearing) {
  ShaftSystemState st = LoadedShaft(3);
  st.TypeB = 5;
  st.PB = 1234;
  st.LhB = 98765;
  RecordingReporter rep;
  ASSERT_EQ(ComputeAxialLoadsAndLives(st, false, false, rep, kFullStop), LifeRunOutcome::Completed);
  EXPECT_EQ(st.PA, 1000.0f);
  EXPECT_EQ(st.PB, 1234.0f);
  EXPECT_EQ(st.LhB, 98765.0f);
  EXPECT_EQ(rep.captionB, "B轴承:9.88 万小时");
  EXPECT_EQ(rep.offered.size(), 3u);
}

TEST(LifeCaption, DecimalsByTheSizeOfTheLife) {
  struct Case {
    float hours;
    const char* text;
  };
  const Case cases[] = {
      {98765, "A轴承:9.88 万小时"},
      {123456, "A轴承:12.3 万小时"},
      {100000, "A轴承:10 万小时"},     // exactly 10^5 keeps two decimals
      {12345000, "A轴承:1234 万小时"},  // 1234.5 goes to the even neighbour
      {10000000, "A轴承:1000 万小时"},
      {31000, "A轴承:3.1 万小时"},
      {5, "A轴承:0 万小时"},
      {-5000, "A轴承:-0.5 万小时"},
      {1.2345678e11f, "A轴承:1.234568E+07 万小时"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LifeCaption("A轴承:", c.hours, numtext::NumberLocale::FullStop()), c.text);
  }
  EXPECT_EQ(LifeCaption("B轴承:", 98765, numtext::NumberLocale{",", "."}), "B轴承:9,88 万小时");
}

TEST(InducedForces, StayFromTheLastTaperedOrBallRun) {
  ShaftSystemState st;
  RecordingReporter first;
  ASSERT_EQ(ComputeLife(testing::ReferenceCase2(), st, first, kFullStop), LifeRunOutcome::Completed);
  const float Sa = st.Sa, Sb = st.Sb;
  ASSERT_NE(Sa, 0.0f);

  RecordingReporter second;
  ASSERT_EQ(ComputeLife(testing::ReferenceCase1(), st, second, kFullStop), LifeRunOutcome::Completed);
  EXPECT_EQ(st.Sa, Sa);
  EXPECT_EQ(st.Sb, Sb);
  EXPECT_EQ(st.FA, 0.0f);
  EXPECT_EQ(second.captionA, "A轴承:4859 万小时");
}

}  // namespace
}  // namespace taliset
