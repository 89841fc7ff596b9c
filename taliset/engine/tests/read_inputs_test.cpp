#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/life_engine.h"
#include "test_support.h"

namespace taliset {
namespace {

using numtext::Fault;
using testing::ReferenceCase1;

struct PowerCase {
  const char* text;
  float P1;
  float P2;
};

TEST(ReadInputs, PowerTextGivesOneOrTwoPowers) {
  const PowerCase cases[] = {
      {"250/200", 250, 200}, {"250/", 250, 0},     {"/200", 0, 200},      {"300", 300, 300},
      {"10/20/30", 10, 20},  {" 1 2 0 ", 120, 120}, {"12abc/1.5E3", 12, 1500}, {"abc", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ShaftInputs in = ReferenceCase1();
    in.txtParameter[1] = c.text;
    ShaftSystemState st;
    ASSERT_TRUE(ReadInputs(in, st));
    EXPECT_EQ(st.P1, c.P1);
    EXPECT_EQ(st.P2, c.P2);
    EXPECT_EQ(st.shaftRecord.P1, c.P1);
    EXPECT_EQ(st.shaftRecord.P2, c.P2);
  }
}

TEST(ReadInputs, WholeNumbersRoundHalfToEvenAndHelixAnglesGoThroughSingle) {
  struct Case {
    const char* text;
    std::int16_t span;   // the text as span L
    std::int16_t helix;  // the text as helix angle BTA1
  };
  const Case cases[] = {
      {"12.5", 12, 12}, {"13.5", 14, 14}, {"8.5", 8, 8}, {"9.5", 10, 10}, {"8.7", 9, 9},
      // 9.4999999999 becomes 9.5 as a single, and 9.5 rounds to 10.
      {"9.4999999999", 9, 10},
      {"-2.5", -2, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ShaftInputs in = ReferenceCase1();
    in.txtParameter[3] = c.text;
    in.txtGear[2] = c.text;
    ShaftSystemState st;
    ASSERT_TRUE(ReadInputs(in, st));
    EXPECT_EQ(st.L, c.span);
    EXPECT_EQ(st.BTA1, c.helix);
    EXPECT_EQ(st.shaftRecord.L, c.span);
    EXPECT_EQ(st.shaftRecord.Gear[2], c.helix);
  }
}

TEST(ReadInputs, FillsTheShaftRecord) {
  ShaftInputs in = ReferenceCase1();
  in.txtParameter[0] = "abcdefghijklmnopqrst";  // cut after 15 characters
  in.txtGear = {"81", "201", "12", "21", "71", "101", "13", "22"};
  in.optDirection1 = kDirectionLeft;
  in.optDirection2 = kDirectionRight;
  in.chkWeight = true;
  in.txtWeight = "35";
  in.optAssembleA = true;
  in.txtBearingA[0] = "调心滚子轴承ABCDEFGH";  // 14 characters
  in.txtBearingB[0] = "NU210";
  ShaftSystemState st;
  ASSERT_TRUE(ReadInputs(in, st));

  const ShaftRecord& r = st.shaftRecord;
  EXPECT_EQ(st.Number, "abcdefghijklmno");
  EXPECT_EQ(r.Number, "abcdefghijklmno");
  EXPECT_EQ(r.Gear, (std::array<std::int16_t, 8>{81, 201, 12, 21, 71, 101, 13, 22}));
  EXPECT_EQ(r.Flags, kFlagDirection1Left | kFlagDirection2Right | kFlagWeight | kFlagAssembleA);
  EXPECT_EQ(r.Weight, 35);
  EXPECT_EQ(st.ModelA, "调心滚子轴承ABCDEF");
  EXPECT_EQ(r.ModelA, "调心滚子轴承ABCDEF");
  EXPECT_EQ(r.ModelB, "NU210       ");
  EXPECT_EQ(st.Fa1Dir, 1);
  EXPECT_EQ(st.Fa2Dir, 0);

  // The other direction of each gear, no weight, B floating: other flags.
  in.optDirection1 = kDirectionRight;
  in.optDirection2 = kDirectionNone;
  in.chkWeight = false;
  in.optAssembleA = false;
  in.optAssembleB = true;
  in.txtParameter[0] = "R1";
  ASSERT_TRUE(ReadInputs(in, st));
  EXPECT_EQ(st.shaftRecord.Flags, kFlagDirection1Right | kFlagAssembleB);
  EXPECT_EQ(st.shaftRecord.Number, "R1             ");
  EXPECT_EQ(st.shaftRecord.Weight, 35);  // kept even when it does not act
  EXPECT_EQ(st.Fa1Dir, 0);
  EXPECT_EQ(st.Fa2Dir, -1);
}

TEST(ReadInputs, BearingRecordKeepsTheFactorsOfItsTypeToTwoDecimals) {
  struct Case {
    int type;
    float e, Y1, Y2;
  };
  // Texts 0.375, 0.125, 3.3333 and 12.345; the halves 37.5 and 12.5 go to even.
  const Case cases[] = {
      {0, 0.38f, 0.12f, 3.33f}, {1, 0.38f, 0.12f, 0}, {2, 0.38f, 0.12f, 0}, {3, 0, 0, 0}, {4, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ShaftInputs in = ReferenceCase1();
    in.txtBearingA = {"M", "0.375", "0.125", "3.3333", "12.345"};
    in.cboTypeA = c.type;
    in.txtBearingB = in.txtBearingA;
    in.cboTypeB = c.type;
    ShaftSystemState st;
    ASSERT_TRUE(ReadInputs(in, st));
    for (const BearingRecord* r : {&st.bearingRecordA, &st.bearingRecordB}) {
      EXPECT_EQ(r->Model, "M           ");
      EXPECT_EQ(r->Type, c.type);
      EXPECT_EQ(r->d, 0);
      EXPECT_EQ(r->D, 0);
      EXPECT_EQ(r->B, 0);
      EXPECT_EQ(r->e, c.e);
      EXPECT_EQ(r->Y1, c.Y1);
      EXPECT_EQ(r->Y2, c.Y2);
      EXPECT_EQ(r->Cr, 12.35f);  // the single 12.345 lies just above the half
    }
    // The working values stay as typed.
    EXPECT_EQ(st.eA, 0.375f);
    EXPECT_EQ(st.Y2B, 3.3333f);
    EXPECT_EQ(st.TypeA, c.type);
  }
}

TEST(ReadInputs, OwnWeightAlwaysPullsTowardsA) {
  struct Case {
    bool ticked;
    const char* text;
    float G;
    std::int16_t weight;
  };
  const Case cases[] = {
      {true, "50", -490, 50}, {true, "-50", -490, -50}, {false, "50", 0, 50}, {true, "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ShaftInputs in = ReferenceCase1();
    in.chkWeight = c.ticked;
    in.txtWeight = c.text;
    ShaftSystemState st;
    st.G = 123;
    ASSERT_TRUE(ReadInputs(in, st));
    EXPECT_EQ(st.G, c.G);
    EXPECT_EQ(st.WeightFlag, c.ticked ? 1 : 0);
    EXPECT_EQ(st.shaftRecord.Weight, c.weight);
    EXPECT_EQ((st.shaftRecord.Flags & kFlagWeight) != 0, c.ticked);
  }
}

// Every field whose text is out of range stops the reading with an overflow.
TEST(ReadInputs, OutOfRangeFieldsAreOverflows) {
  struct Case {
    const char* what;
    std::function<void(ShaftInputs&)> edit;
  };
  const Case cases[] = {
      {"power beyond single", [](ShaftInputs& in) { in.txtParameter[1] = "1E39"; }},
      {"second power beyond single", [](ShaftInputs& in) { in.txtParameter[1] = "10/-1E39"; }},
      {"speed beyond double", [](ShaftInputs& in) { in.txtParameter[2] = "1E400"; }},
      {"span beyond 16 bits", [](ShaftInputs& in) { in.txtParameter[3] = "32767.5"; }},
      {"angle beyond 16 bits", [](ShaftInputs& in) { in.txtParameter[4] = "-32769"; }},
      {"helix angle beyond single", [](ShaftInputs& in) { in.txtGear[6] = "1E39"; }},
      {"rating beyond single", [](ShaftInputs& in) { in.txtBearingB[4] = "4E38"; }},
      {"unticked weight of 40000 kg", [](ShaftInputs& in) { in.txtWeight = "40000"; }},
      {"ticked weight of 40000 kg",
       [](ShaftInputs& in) {
         in.chkWeight = true;
         in.txtWeight = "40000";
       }},
      {"no bearing type selected", [](ShaftInputs& in) { in.cboTypeB = -1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShaftInputs in = ReferenceCase1();
    c.edit(in);
    ShaftSystemState st;
    EXPECT_EQ(ReadInputs(in, st).fault, Fault::Overflow);
  }
}

TEST(ReadInputs, StopsAtTheFailingFieldKeepingWhatWasReadBeforeIt) {
  ShaftSystemState st;
  ASSERT_TRUE(ReadInputs(ReferenceCase1(), st));
  const ShaftRecord before = st.shaftRecord;

  ShaftInputs in = ReferenceCase1();
  in.txtParameter[0] = "R-002";
  in.txtParameter[2] = "1500";
  in.txtGear[0] = "90";
  in.txtGear[1] = "210";
  in.txtGear[4] = "40000";  // L2 out of range
  in.txtGear[5] = "120";
  in.optDirection1 = kDirectionLeft;
  in.txtBearingA[4] = "120";
  ASSERT_EQ(ReadInputs(in, st).fault, Fault::Overflow);

  // Read before the failing field.
  EXPECT_EQ(st.Number, "R-002          ");
  EXPECT_EQ(st.n, 1500.0f);
  EXPECT_EQ(st.L1, 90);
  EXPECT_EQ(st.d1, 210);
  // The failing field and everything after it keep their old values.
  EXPECT_EQ(st.L2, 70);
  EXPECT_EQ(st.d2, 100);
  EXPECT_EQ(st.Fa1Dir, -1);
  EXPECT_EQ(st.CrA, 100.0f);
  // The record took the number and speed, but the gear values are copied
  // only once all eight are read.
  EXPECT_EQ(st.shaftRecord.Number, "R-002          ");
  EXPECT_EQ(st.shaftRecord.n, 1500.0f);
  EXPECT_EQ(st.shaftRecord.Gear, before.Gear);
  EXPECT_EQ(st.shaftRecord.Flags, before.Flags);
}

TEST(ReadInputs, UntickedWeightOverflowComesAfterEverythingElseIsRead) {
  ShaftInputs in = ReferenceCase1();
  in.txtWeight = "40000";
  ShaftSystemState st;
  st.G = -98;
  ASSERT_EQ(ReadInputs(in, st).fault, Fault::Overflow);
  EXPECT_EQ(st.G, 0.0f);  // the weight does not act
  EXPECT_EQ(st.CrB, 100.0f);
  EXPECT_EQ(st.shaftRecord.ModelB, "22212       ");
}

}  // namespace
}  // namespace taliset
