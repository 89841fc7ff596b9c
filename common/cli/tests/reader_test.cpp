#include "designcalc/reader.h"

#include <gtest/gtest.h>

#include "numtext/numtext.h"

namespace designcalc {
namespace {

TEST(ShortestText, ReadsBackAsTheSameDouble) {
  struct Case {
    double x;
    const char* decimal;
    const char* text;
  };
  const Case cases[] = {{0.1, ".", "0.1"},   {300, ".", "300"},     {1e-5, ".", "1e-05"},
                        {-2.5, ",", "-2,5"}, {1e16, ".", "1e+16"},  {0.30000000000000004, ".", "0.30000000000000004"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ShortestText(c.x, c.decimal), c.text);
    if (std::string_view(c.decimal) == ".") {
      EXPECT_EQ(numtext::ParseLeadingNumber(c.text).value, c.x) << c.text;
    }
  }
}

TEST(ResultNumbers, SinglesPrintTheirOwnShortestDecimal) {
  EXPECT_EQ(OrderedJson(SingleNumber(1149.742f)).dump(), "1149.742");
  EXPECT_EQ(OrderedJson(SingleNumber(4.8586364e7f)).dump(), "48586364.0");
  EXPECT_EQ(OrderedJson(DoubleNumber(636.9426751592357)).dump(), "636.9426751592357");
  EXPECT_TRUE(DoubleNumber(1.0 / 0.0).is_null());
}

TEST(CaseReader, QuantitiesAndTheirProblems) {
  const Json good = Json::parse(R"({"P1": 10, "number": "R-1", "type": "tapered_single", "code": 3})");
  CaseReader in(good);
  EXPECT_EQ(in.NumberText("P1"), "10");
  EXPECT_EQ(in.NumberText("n", "1000"), "1000");
  EXPECT_EQ(in.Text("number"), "R-1");
  EXPECT_EQ(in.Code("type", 0, 4, {"spherical_roller", "tapered_single"}, 0), 1);
  EXPECT_EQ(in.Code("code", 0, 4, {}, 0), 3);
  EXPECT_FALSE(in.Problem());

  const Json wrong = Json::parse(R"({"P1": "10", "extra": 1})");
  CaseReader bad(wrong);
  EXPECT_EQ(bad.NumberText("P1", "x"), "x");
  ASSERT_TRUE(bad.Problem());
  EXPECT_EQ(bad.Problem()->code, "bad_value");
  EXPECT_EQ(bad.Problem()->message, "\"P1\" must be a number");

  const Json unknown = Json::parse(R"({"P1": 10, "Pl": 3})");
  CaseReader typo(unknown);
  typo.NumberText("P1");
  ASSERT_TRUE(typo.Problem());
  EXPECT_EQ(typo.Problem()->code, "unknown_key");
  EXPECT_EQ(typo.Problem()->message, "unknown key \"Pl\"");
}

TEST(CaseReader, FormEntriesByKind) {
  const Json form = Json::parse(R"({"txt1": "100", "chk": true, "cbo": 4, "null": null})");
  CaseReader in(form);
  EXPECT_EQ(in.Entry("txt1"), "100");
  EXPECT_EQ(in.Flag("chk"), true);
  EXPECT_EQ(in.Index("cbo", 5), 4);
  EXPECT_EQ(in.Entry("null"), std::nullopt);  // null: not given
  EXPECT_FALSE(in.Problem());

  for (const char* text : {R"({"txt1": 100})", R"({"cbo": 5})", R"({"chk": 1})"}) {
    const Json wrong = Json::parse(text);
    CaseReader r(wrong);
    r.Entry("txt1");
    r.Index("cbo", 5);
    r.Flag("chk");
    ASSERT_TRUE(r.Problem()) << text;
    EXPECT_EQ(r.Problem()->code, "bad_value") << text;
  }
}

}  // namespace
}  // namespace designcalc
