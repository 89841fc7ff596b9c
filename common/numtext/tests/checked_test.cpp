#include "numtext/checked.h"

#include <gtest/gtest.h>

using namespace numtext;

namespace {

TEST(Checked, DivisionFaults) {
  EXPECT_EQ((Checked(1) / 0.0).fault(), Fault::DivideByZero);
  EXPECT_EQ((Checked(-3) / 0.0).fault(), Fault::DivideByZero);
  EXPECT_EQ((Checked(0) / 0.0).fault(), Fault::Overflow);
  EXPECT_EQ((Checked(6) / 3.0).value(), 2.0);
}

TEST(Checked, OverflowToInfinity) {
  EXPECT_EQ((Checked(1e308) * 10.0).fault(), Fault::Overflow);
  EXPECT_EQ((Checked(1e308) + 1e308).fault(), Fault::Overflow);
  EXPECT_EQ(Pow(10.0, 400.0).fault(), Fault::Overflow);
}

TEST(Checked, TheEarliestFaultInEvaluationOrderWins) {
  // (1/0) + (0/0): the left operand fails first.
  auto r = Checked(1) / 0.0 + Checked(0) / 0.0;
  EXPECT_EQ(r.fault(), Fault::DivideByZero);
  auto s = Checked(0) / 0.0 * (Checked(1) / 0.0);
  EXPECT_EQ(s.fault(), Fault::Overflow);
  EXPECT_EQ(Sqrt(-(Checked(2) / 0.0)).fault(), Fault::DivideByZero);
}

TEST(Checked, PowersAndRoots) {
  EXPECT_EQ(Pow(-2.0, 3.0).value(), -8.0);
  EXPECT_EQ(Pow(-2.0, 3.33333333).fault(), Fault::InvalidArgument);
  EXPECT_EQ(Pow(0.0, -1.0).fault(), Fault::DivideByZero);
  EXPECT_EQ(Pow(4.0, 0.5).value(), 2.0);
  EXPECT_EQ(Sqrt(-1.0).fault(), Fault::InvalidArgument);
  EXPECT_EQ(Sqrt(9.0).value(), 3.0);
}

TEST(Checked, LeadingNumberStartsAFormula) {
  EXPECT_EQ(LeadingNumber("20mm").value(), 20.0);
  EXPECT_EQ(LeadingNumber("").value(), 0.0);
  EXPECT_EQ((LeadingNumber("1e400") / 0.0).fault(), Fault::Overflow);  // the text's fault comes first
  EXPECT_EQ(ToSingle(LeadingNumber("1e39")).fault, Fault::Overflow);
  EXPECT_EQ(ToInt16(LeadingNumber("12.5")).value, 12);
}

TEST(Checked, Conversions) {
  EXPECT_EQ(ToSingle(Checked(1e39)).fault, Fault::Overflow);
  EXPECT_EQ(ToSingle(Checked(1) / 0.0).fault, Fault::DivideByZero);
  EXPECT_EQ(ToSingle(Checked(0.1)).value, 0.1f);
  EXPECT_EQ(ToInt16(Checked(32768)).fault, Fault::Overflow);
  EXPECT_EQ(ToInt16(Checked(62.5)).value, 62);
  EXPECT_EQ(ToInt32(Checked(3e9)).fault, Fault::Overflow);
  EXPECT_EQ(ToInt32(Checked(-2147483648.0)).value, INT32_MIN);
}

}  // namespace
