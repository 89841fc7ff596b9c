// The record viewer's lines, listings and filter.
#include "records/viewer.h"
#include "records_testing/builders.h"

#include <gtest/gtest.h>

#include "suitetest/temp_folder.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace taliset;
using namespace taliset::records;

namespace {

const numtext::NumberLocale kFullStop = numtext::NumberLocale::FullStop();
const numtext::NumberLocale kComma{",", "."};

using taliset::records::testing::Shaft;

BearingRecord Bearing(const char* model, int d, float e, float Cr, int type) {
  BearingRecord r;
  r.Model = numtext::FixedCharacters(model, kModelChars);
  r.d = static_cast<std::int16_t>(d);
  r.D = static_cast<std::int16_t>(2 * d);
  r.B = 38;
  r.e = e;
  r.Y1 = 1.9f;
  r.Y2 = 2.9f;
  r.Cr = Cr;
  r.Type = static_cast<std::uint8_t>(type);
  return r;
}

TEST(ViewerLines, ShaftLineColumns) {
  struct Case {
    ShaftRecord r;
    const numtext::NumberLocale* loc;
    std::string line;
  };
  const Case cases[] = {
      {Shaft("R-001", 5.5f, 3.0f, 1000, 300, "30210", "30212"), &kFullStop,
       "R-001           5.5/3       1000    300     30210        30212        "},
      // A difference of at most 0.01 shows one power.
      {Shaft("R-002", 5.5f, 5.505f, 960.5f, -300, "a", "b"), &kFullStop,
       "R-002           5.5         960.5   -300    a            b            "},
      {Shaft("R-002", 5.5f, 5.505f, 960.5f, 300, "a", "b"), &kComma,
       "R-002           5,5         960,5   300     a            b            "},
      // Chinese characters take two bytes; a long number is cut to its column.
      {Shaft("编号1", 10, 10, 12345678.0f, 32767, "轴承A", "轴承B"), &kFullStop,
       "编号1           10          1.23456832767   轴承A        轴承B        "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ViewerShaftLine(c.r, *c.loc), c.line);
    EXPECT_EQ(ViewerShaftLineGbk(c.r, *c.loc).size(), 70u);
  }
}

TEST(ViewerLines, BearingLineColumns) {
  struct Case {
    BearingRecord r;
    const numtext::NumberLocale* loc;
    std::string line;
  };
  const Case cases[] = {
      {Bearing("SKF23052", 260, 0.3456789f, 1234.567f, 0), &kFullStop,
       "SKF23052     260    520    38     0.345671.9    2.9    1234.56    0"},
      {Bearing("nu220", 100, 0.35f, 12345678.0f, 3), &kComma,
       "nu220        100    200    38     0,35   1,9    2,9    1,23456    3"},
      {Bearing("轴承", -32768, 0, 0, 4), &kFullStop,
       "轴承         -32768 0      38     0      1.9    2.9    0          4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ViewerBearingLine(c.r, *c.loc), c.line);
    EXPECT_EQ(ViewerBearingLineGbk(c.r, *c.loc).size(), 67u);
  }
}

TEST(ViewerFilter, ValuesInAndOutOfTheSixteenBitRange) {
  using K = BearingFilter::Kind;
  struct Case {
    const char* text;
    BearingFilter filter;
  };
  const Case cases[] = {
      {"120", {K::Bore, 120}},   {" 1 2 0", {K::Bore, 120}}, {"12.5", {K::Bore, 12}},
      {"32767", {K::Bore, 32767}}, {"0", {K::All, 0}},       {"-5", {K::All, 0}},
      {"", {K::All, 0}},         {"abc", {K::All, 0}},      {"40000", {K::None, 0}},
      {"32767.5", {K::None, 0}}, {"1e400", {K::None, 0}},   {"-40000", {K::All, 0}},
      {" -1e400", {K::All, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseBearingFilter(c.text), c.filter) << c.text;
}

TEST(ViewerPush, FullValuesFromTheRecordWithTheFullStop) {
  // The list cuts 1.234568E+07 to 1,23456 under a comma locale; the push
  // carries the stored value.
  const BearingPush push = BearingPushTexts(Bearing("轴承ABCDEFGH", 100, 0.3456789f, 12345678.0f, 3));
  EXPECT_EQ(push.model, "轴承ABCDEFGH");
  EXPECT_EQ(push.texts.values, (std::array<std::string, 4>{"0.3456789", "1.9", "2.9", "1.234568E+07"}));
  EXPECT_EQ(push.texts.type, 3);
  EXPECT_EQ(ShaftPushNumber(Shaft("编号 12", 1, 1, 1, 1, "", "")), "编号 12");
}

class ViewerFiles : public suitetest::TempFolderTest {
 protected:
};

TEST_F(ViewerFiles, ListingsKeepTheRecordsAndSkipBlankNumbers) {
  {
    std::ofstream out(GearPath(dir), std::ios::binary);
    for (const auto& r : {Shaft("R-1", 1, 1, 1, 1, "A", "B"), Shaft("", 2, 2, 2, 2, "A", "B"),
                          Shaft("R-3", 3, 3, 3, 3, "A", "B")}) {
      const auto s = EncodeShaft(r);
      out.write(reinterpret_cast<const char*>(s.data()), s.size());
    }
    out << std::string(116, '\0');  // an all-zero slot: blank number, not listed
  }
  auto shafts = ListShafts(GearPath(dir));
  ASSERT_TRUE(shafts.ok());
  ASSERT_EQ(shafts.value.size(), 2u);
  EXPECT_EQ(shafts.value[1].P1, 3.0f);

  {
    std::ofstream out(BearingPath(dir), std::ios::binary);
    for (const auto& r : {Bearing("B1", 120, 0.3f, 12345678.0f, 1), Bearing("B2", 50, 0.3f, 1, 2),
                          Bearing("B3", 120, 0.3f, 1, 3)}) {
      const auto s = EncodeBearing(r);
      out.write(reinterpret_cast<const char*>(s.data()), s.size());
    }
  }
  auto bore120 = ListBearings(BearingPath(dir), ParseBearingFilter("120"));
  ASSERT_TRUE(bore120.ok());
  ASSERT_EQ(bore120.value.size(), 2u);
  EXPECT_EQ(bore120.value[0].Cr, 12345678.0f);  // the full value travels with the line
  EXPECT_EQ(bore120.value[1].Type, 3);
  EXPECT_EQ(ListBearings(BearingPath(dir), ParseBearingFilter("")).value.size(), 3u);
  EXPECT_EQ(ListBearings(BearingPath(dir), ParseBearingFilter("40000")).value.size(), 0u);

  // A file that cannot be read: the error, no records.
  fs::create_directory(dir / "folder.sav");
  auto failed = ListBearings(dir / "folder.sav", ParseBearingFilter("120"));
  EXPECT_FALSE(failed.ok());
  EXPECT_TRUE(failed.value.empty());
}

}  // namespace
