#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/life_engine.h"
#include "test_support.h"

namespace taliset {
namespace {

using testing::ReferenceCase1;

struct CheckCase {
  const char* what;
  std::function<void(ShaftInputs&)> edit;
  const char* message;  // nullptr: the inputs pass
};

const char* const kNumber = "编号不能为空字符串  ";
const char* const kZero = "P, n, L, L1, d1, Cr等不能为零  ";
const char* const kDirection = "选择轴向力方向   ";
const char* const kModel = "轴承型号不能为空字符串  ";

TEST(CheckInputs, MessagesInCheckOrder) {
  const CheckCase cases[] = {
      {"complete inputs", [](ShaftInputs&) {}, nullptr},
      {"empty number before everything else",
       [](ShaftInputs& in) {
         in.txtParameter[0] = "";
         in.txtParameter[1] = "0";
         in.txtGear[2] = "12";
         in.txtBearingA[0] = "";
       },
       kNumber},
      {"power 0 before the direction", [](ShaftInputs& in) {
         in.txtParameter[1] = "/200";
         in.txtGear[2] = "12";
       }, kZero},
      {"power as text", [](ShaftInputs& in) { in.txtParameter[1] = "abc"; }, kZero},
      {"span 0", [](ShaftInputs& in) { in.txtParameter[3] = "0.4"; }, kZero},
      {"gear 1 at bearing A", [](ShaftInputs& in) { in.txtGear[0] = "0"; }, kZero},
      {"pitch diameter 0", [](ShaftInputs& in) { in.txtGear[1] = ""; }, kZero},
      {"product below 0.00001", [](ShaftInputs& in) { in.txtParameter[1] = "1E-30"; }, kZero},
      {"negative speed enters squared", [](ShaftInputs& in) { in.txtParameter[2] = "-1000"; }, nullptr},
      {"one negative rating", [](ShaftInputs& in) { in.txtBearingA[4] = "-100"; }, kZero},
      {"both ratings negative",
       [](ShaftInputs& in) {
         in.txtBearingA[4] = "-100";
         in.txtBearingB[4] = "-100";
       },
       nullptr},
      {"helical gear 1 without direction", [](ShaftInputs& in) { in.txtGear[2] = "12"; }, kDirection},
      {"helix angle 0 needs no direction", [](ShaftInputs& in) { in.txtGear[2] = "0.4"; }, nullptr},
      {"helical gear 1 with direction",
       [](ShaftInputs& in) {
         in.txtGear[2] = "-12";
         in.optDirection1 = kDirectionRight;
       },
       nullptr},
      {"helical gear 2 without direction", [](ShaftInputs& in) { in.txtGear[6] = "12"; }, kDirection},
      {"helical gear 2 absent (d2 = 0)",
       [](ShaftInputs& in) {
         in.txtGear[6] = "12";
         in.txtGear[5] = "0";
       },
       nullptr},
      {"helical gear 2 absent (L2 * d2 < 0)",
       [](ShaftInputs& in) {
         in.txtGear[6] = "12";
         in.txtGear[4] = "-70";
       },
       nullptr},
      {"direction before the models",
       [](ShaftInputs& in) {
         in.txtGear[6] = "12";
         in.txtBearingB[0] = "";
       },
       kDirection},
      {"model A empty", [](ShaftInputs& in) { in.txtBearingA[0] = ""; }, kModel},
      {"model B empty", [](ShaftInputs& in) { in.txtBearingB[0] = ""; }, kModel},
      {"model of blanks counts as present", [](ShaftInputs& in) { in.txtBearingB[0] = "  "; }, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShaftInputs in = ReferenceCase1();
    c.edit(in);
    ShaftSystemState st;
    st.InputsValid = true;  // a check starts by clearing it
    RecordingReporter rep;
    ASSERT_TRUE(ReadInputs(in, st));
    ASSERT_TRUE(CheckInputs(in, st, rep));
    if (c.message) {
      EXPECT_FALSE(st.InputsValid);
      EXPECT_EQ(rep.messages, std::vector<std::string>{c.message});
    } else {
      EXPECT_TRUE(st.InputsValid);
      EXPECT_TRUE(rep.messages.empty());
    }
    EXPECT_TRUE(rep.offered.empty());
  }
}

TEST(CheckInputs, ProductBeyondSingleIsAnOverflowWithoutMessage) {
  ShaftInputs in = ReferenceCase1();
  in.txtParameter[1] = "1E30";
  ShaftSystemState st;
  RecordingReporter rep;
  ASSERT_TRUE(ReadInputs(in, st));
  EXPECT_EQ(CheckInputs(in, st, rep).fault, numtext::Fault::Overflow);
  EXPECT_FALSE(st.InputsValid);
  EXPECT_TRUE(rep.messages.empty());
}

}  // namespace
}  // namespace taliset
