// The data manager's catalogue rules and the combiner's merge.
#include "records/catalogue.h"

#include <gtest/gtest.h>

#include "suitetest/temp_folder.h"
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include "numtext/gbk.h"
#include "numtext/numtext.h"
#include "records_testing/builders.h"

namespace fs = std::filesystem;
using namespace taliset;
using namespace taliset::records;

namespace {

BearingRecord Bearing(std::string model, int type, int d, float e, float Y1, float Y2, float Cr, int D = 0,
                      int B = 0) {
  return taliset::records::testing::Bearing(model, type, d, D, B, e, Y1, Y2, Cr);
}

std::string Trimmed(const std::string& model) { return model.substr(0, model.find_last_not_of(' ') + 1); }

std::vector<std::string> Models(const std::vector<BearingRecord>& list) {
  std::vector<std::string> m;
  for (const auto& r : list) m.push_back(Trimmed(r.Model));
  return m;
}

class TempFolder : public suitetest::TempFolderTest {
 protected:

  static std::string Slots(const std::vector<BearingRecord>& list) {
    std::string out;
    for (const auto& r : list) {
      const auto s = EncodeBearing(r);
      out.append(s.begin(), s.end());
    }
    return out;
  }

};

// ------------------------------------------------------------ list lines --

TEST(CatalogueLine, ColumnsAreCutAndPaddedInGbkBytes) {
  struct Case {
    BearingRecord record;
    std::string line;
  };
  const Case cases[] = {
      // The six-character cut of e and Cr; the type digit after three blanks.
      {Bearing("SKF23052", 0, 260, 0.3456789f, 1.9f, 2.9f, 1234.567f, 400, 140),
       "SKF23052    260   400   140   0.34561.9   2.9   1234.5   0"},
      // Negative extreme fits exactly; full stop whatever the user's locale.
      {Bearing("NU220", 3, -32768, 0.35f, 0, 0, 12345678.0f, 32767, 38),
       "NU220       -3276832767 38    0.35  0     0     1.2345   3"},
      // A Chinese model takes two bytes per character.
      {Bearing("轴承A", 4, 50, 0.68f, 0.87f, 0, 32.5f, 90, 20),
       "轴承A       50    90    20    0.68  0.87  0     32.5     4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CatalogueLine(c.record), c.line);
    EXPECT_EQ(CatalogueLineGbk(c.record).size(), 58u);
  }
}

TEST(CatalogueLine, HeaderIsTheColumnCaptions) {
  EXPECT_EQ(kCatalogueHeader, "型号        d     D     B     e     Y1    Y2    Cr(kN)  类型");
}

TEST_F(TempFolder, ExportWritesEveryLineInGbkWithCrLf) {
  const std::vector<BearingRecord> list{Bearing("轴承", 1, 7, 0.5f, 1, 2, 10),
                                        Bearing("N1", 0, 0, 0, 0, 0, 0)};
  const std::string expected =
      "\xD6\xE1\xB3\xD0        7     0     0     0.5   1     2     10       1\r\n"
      "N1          0     0     0     0     0     0     0        0\r\n";
  EXPECT_EQ(CatalogueExportBytes(list), expected);
  auto written = WriteCatalogueExport(dir, list);
  ASSERT_TRUE(written.ok()) << written.error.Message();
  EXPECT_EQ(written.value, 2u);
  EXPECT_EQ(Slurp(dir / "TestData.txt"), expected);

  // A folder that is not there: an error naming the file, nothing written.
  auto failed = WriteCatalogueExport(dir / "missing", list);
  ASSERT_FALSE(failed.ok());
  EXPECT_NE(failed.error.Message().find("TestData.txt"), std::string::npos);
}

// ------------------------------------------------------------- the boxes --

CatalogueBoxes Boxes(std::string model, std::string e, std::string Y1, std::string Y2, std::string Cr,
                     std::string d, std::string D, std::string B, int type) {
  CatalogueBoxes b;
  b.txtBearing = {model, e, Y1, Y2, Cr};
  b.txtParameter = {d, D, B};
  b.cboBearing = type;
  return b;
}

TEST(CatalogueBoxes, ClickShowsStoredValuesInFull) {
  const auto shown = ShownBoxes(Bearing("SKF1", 2, -5, 0.3456789f, 0, 1.5f, 12345678.0f, 90, 20));
  EXPECT_EQ(shown, Boxes("SKF1", "0.3456789", "0", "1.5", "1.234568E+07", "-5", "90", "20", 2));
}

TEST(CatalogueBoxes, TypedValuesAreStoredAsTheListShowsThem) {
  struct Case {
    std::string text;  // typed into Cr
    float stored;
  };
  const Case cases[] = {
      {"1234.567", 1234.5f},  // cut after six characters
      {"0.3456789", 0.3456f},
      {"123456.7", 123456.0f},  // only decimals dropped
      {"1E-05", 1e-5f},         // short enough as it is
      {"32.5kN", 32.5f},        // leading number
      {"abc", 0.0f},
  };
  for (const auto& c : cases) {
    const auto out = BuildCatalogueRecord(Boxes("X1", "0", "0", "0", c.text, "1", "2", "3", 1), nullptr);
    ASSERT_TRUE(out.ok()) << c.text << ": " << out.message;
    EXPECT_EQ(out.record->Cr, c.stored) << c.text;
  }
  const auto dims = BuildCatalogueRecord(Boxes("x1", "0.3", "0", "0", "10", "12.5", "13.5", "-32768.4", 4), nullptr);
  ASSERT_TRUE(dims.ok());
  EXPECT_EQ(dims.record->d, 12);
  EXPECT_EQ(dims.record->D, 14);
  EXPECT_EQ(dims.record->B, -32768);
  EXPECT_EQ(dims.record->Type, 4);
  EXPECT_EQ(dims.record->Model, "x1          ");  // the window upper-cases, not the core
}

TEST(CatalogueBoxes, RefusalsNameTheBox) {
  struct Case {
    CatalogueBoxes boxes;
    CatalogueBox box;
    bool silent;
  };
  const Case cases[] = {
      {Boxes("", "0", "0", "0", "1", "0", "0", "0", 0), CatalogueBox::Model, true},
      {Boxes("   ", "0", "0", "0", "1", "0", "0", "0", 0), CatalogueBox::Model, false},
      {Boxes("M", "0", "0", "0", "1", "0", "40000", "0", 0), CatalogueBox::D, false},
      {Boxes("M", "0", "0", "0", "1", "0", "0", "-32768.6", 0), CatalogueBox::B, false},
      {Boxes("M", "0", "0", "0", "1", "1e400", "0", "0", 0), CatalogueBox::d, false},
      {Boxes("M", "1e39", "0", "0", "1", "0", "0", "0", 0), CatalogueBox::e, false},
      {Boxes("M", "0", "0", "0", "1234567", "0", "0", "0", 0), CatalogueBox::Cr, false},
      {Boxes("M", "0", "0", "1.5E-05", "1", "0", "0", "0", 0), CatalogueBox::Y2, false},
      {Boxes("M", "0", "12345678", "0", "1", "0", "0", "0", 0), CatalogueBox::Y1, false},
  };
  for (const auto& c : cases) {
    const auto out = BuildCatalogueRecord(c.boxes, nullptr);
    EXPECT_FALSE(out.ok());
    EXPECT_EQ(out.box, c.box);
    EXPECT_EQ(out.message.empty(), c.silent) << out.message;
  }
  EXPECT_EQ(BuildCatalogueRecord(Boxes(" ", "0", "0", "0", "1", "0", "0", "0", 0), nullptr).message,
            "轴承型号不能只有空格  ");
}

TEST(CatalogueBoxes, EditingKeepsUntouchedValuesBitForBit) {
  const BearingRecord original = Bearing("BIG", 1, 100, 0.3456789f, 1.7f, 2.9f, 12345678.0f, 32767, 5);
  CatalogueBoxes boxes = ShownBoxes(original);
  boxes.txtBearing[2] = "1.8";  // only Y1 is edited
  const auto out = BuildCatalogueRecord(boxes, &original);
  ASSERT_TRUE(out.ok()) << out.message;
  BearingRecord expected = original;
  expected.Y1 = 1.8f;
  EXPECT_EQ(*out.record, expected);

  // Typing over the big rating is refused: six characters cannot show it.
  boxes.txtBearing[4] = "12345679";
  EXPECT_EQ(BuildCatalogueRecord(boxes, &original).box, CatalogueBox::Cr);
}

// ---------------------------------------------------------------- store --

TEST(CatalogueStore, AddEditAndDuplicates) {
  const std::vector<BearingRecord> start{Bearing("SKF1", 0, 10, 0, 0, 0, 5), Bearing("SKF2", 0, 20, 0, 0, 0, 6)};
  struct Case {
    CatalogueEdit edit;
    std::string model;
    StoreOutcome::Kind kind;
    std::size_t position;
    std::vector<std::string> models;
  };
  const Case cases[] = {
      {{true, ""}, "NEW", StoreOutcome::Kind::Stored, 2, {"SKF1", "SKF2", "NEW"}},
      {{true, ""}, "SKF2", StoreOutcome::Kind::Duplicate, 1, {"SKF1", "SKF2"}},
      {{true, ""}, "skf2", StoreOutcome::Kind::Stored, 2, {"SKF1", "SKF2", "skf2"}},  // case-sensitive
      {{false, "SKF2"}, "SKF2", StoreOutcome::Kind::Stored, 1, {"SKF1", "SKF2"}},
      {{false, "SKF2"}, "SKF9", StoreOutcome::Kind::Stored, 1, {"SKF1", "SKF9"}},
      {{false, "SKF2"}, "SKF1", StoreOutcome::Kind::Duplicate, 0, {"SKF1", "SKF2"}},
      {{false, "GONE"}, "SKF3", StoreOutcome::Kind::EditedGone, 0, {"SKF1", "SKF2"}},
  };
  for (const auto& c : cases) {
    auto list = start;
    const auto out = StoreCatalogueRecord(list, c.edit, Bearing(c.model, 1, 30, 0, 0, 0, 7));
    EXPECT_EQ(out.kind, c.kind) << c.model;
    EXPECT_EQ(out.position, c.position) << c.model;
    EXPECT_EQ(Models(list), c.models) << c.model;
    EXPECT_EQ(out.message.empty(), c.kind != StoreOutcome::Kind::EditedGone);
  }
}

// ----------------------------------------------------------------- sort --

TEST(CatalogueSort, ThreeKeysCaseInsensitivePrefixThenTypeThenBore) {
  // NSK type 0, skf type 1, SKF type 0: the beginnings of skf and SKF are
  // equal without regard to case, so the type decides.
  std::vector<BearingRecord> list{Bearing("NSK1", 0, 5, 0, 0, 0, 1), Bearing("skf1", 1, 5, 0, 0, 0, 2),
                                  Bearing("SKF2", 0, 5, 0, 0, 0, 3)};
  SortCatalogue(list);
  EXPECT_EQ(Models(list), (std::vector<std::string>{"NSK1", "SKF2", "skf1"}));

  // More than eight beginnings, mixed case, equal keys keeping their order,
  // the bore as a number, Chinese beginnings after the Latin ones.
  list = {Bearing("ZZ1", 0, 1, 0, 0, 0, 1),   Bearing("轴承2", 0, 1, 0, 0, 0, 1), Bearing("aaa", 2, 50, 0, 0, 0, 1),
          Bearing("AAA", 2, 9, 0, 0, 0, 1),   Bearing("Aab", 0, 1, 0, 0, 0, 1),  Bearing("bB1", 0, 1, 0, 0, 0, 1),
          Bearing("C1", 0, 1, 0, 0, 0, 1),    Bearing("d1", 0, 1, 0, 0, 0, 1),   Bearing("E1", 0, 1, 0, 0, 0, 1),
          Bearing("f1", 0, 1, 0, 0, 0, 1),    Bearing("G1", 0, 1, 0, 0, 0, 1),   Bearing("AAA2", 2, 9, 0, 0, 0, 1),
          Bearing("aaa3", 2, -100, 0, 0, 0, 1), Bearing("12", 0, 1, 0, 0, 0, 1)};
  SortCatalogue(list);
  EXPECT_EQ(Models(list), (std::vector<std::string>{"12", "aaa3", "AAA", "AAA2", "aaa", "Aab", "bB1", "C1", "d1",
                                                    "E1", "f1", "G1", "ZZ1", "轴承2"}));
}

TEST(CatalogueSort, FewerThanThreeRecordsKeepTheirOrder) {
  std::vector<BearingRecord> list{Bearing("ZZZ", 4, 9, 0, 0, 0, 1), Bearing("AAA", 0, 1, 0, 0, 0, 1)};
  SortCatalogue(list);
  EXPECT_EQ(Models(list), (std::vector<std::string>{"ZZZ", "AAA"}));
}

// A direct transcription of the three-stage exchange sort over list lines,
// with its fixed tables of at most 8 groups and 49 sub-groups.
namespace transcription {

std::string Key1(const std::string& line) {
  // First three characters, compared without regard to case.
  std::size_t i = 0;
  for (int chars = 0; chars < 3; ++chars) {
    const auto c = static_cast<unsigned char>(line[i]);
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  }
  std::string k = line.substr(0, i);
  for (char& c : k)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return numtext::Utf8ToGbk(k);
}
char Key2(const std::string& line) { return line.back(); }
double Key3(const std::string& line) {
  // Columns 13-18: the line's first 12 columns are 12 GBK bytes.
  const std::string gbk = numtext::Utf8ToGbk(line);
  return std::stod(gbk.substr(12, 6));
}

template <class Less>
void ExchangeSort(std::vector<std::string>& lines, int lo, int hi, Less less) {
  for (int i = lo + 1; i <= hi; ++i) {
    bool swapped = false;
    for (int j = hi; j >= i; --j) {
      if (less(lines[j], lines[j - 1])) {
        std::swap(lines[j], lines[j - 1]);
        swapped = true;
      }
    }
    if (!swapped) break;
  }
}

void Sort(std::vector<std::string>& lines) {
  const int n = static_cast<int>(lines.size());
  if (n < 3) return;
  const int last = n - 1;
  ExchangeSort(lines, 0, last, [](const std::string& a, const std::string& b) { return Key1(a) < Key1(b); });

  std::array<int, 8> groupEnd{};
  int groups = 0;
  for (int j = 1; j <= last; ++j)
    if (Key1(lines[j]) != Key1(lines[j - 1])) {
      ASSERT_LT(groups, 8);
      groupEnd[groups++] = j - 1;
    }
  ASSERT_LT(groups, 8);
  groupEnd[groups++] = last;

  int start = 0;
  for (int g = 0; g < groups; ++g) {
    ExchangeSort(lines, start, groupEnd[g], [](const std::string& a, const std::string& b) { return Key2(a) < Key2(b); });
    start = groupEnd[g] + 1;
  }

  std::array<int, 49> subEnd{};
  int subs = 0;
  start = 0;
  for (int g = 0; g < groups; ++g) {
    for (int j = start + 1; j <= groupEnd[g]; ++j)
      if (Key2(lines[j]) != Key2(lines[j - 1])) {
        ASSERT_LT(subs, 49);
        subEnd[subs++] = j - 1;
      }
    ASSERT_LT(subs, 49);
    subEnd[subs++] = groupEnd[g];
    start = groupEnd[g] + 1;
  }
  start = 0;
  for (int s = 0; s < subs; ++s) {
    // Swap when the earlier d minus the later d is greater than 0.1.
    ExchangeSort(lines, start, subEnd[s],
                 [](const std::string& later, const std::string& earlier) { return Key3(earlier) - Key3(later) > 0.1; });
    start = subEnd[s] + 1;
  }
}

}  // namespace transcription

TEST(CatalogueSort, SameOrderAsTheThreeStageExchangeSort) {
  // At most eight beginnings, in mixed case (so at most 8 groups and 40
  // sub-groups, within the transcription's tables).
  std::mt19937 rng(20261213);
  for (int round = 0; round < 3000; ++round) {
    // Beginnings of three characters; the digit after them varies the model.
    std::vector<std::string> pool = {"SKF", "NSK", "FAG", "230", "轴承A", "ZWZ", "NTN", "HRB", "C3A"};
    std::shuffle(pool.begin(), pool.end(), rng);
    pool.resize(1 + rng() % 8);
    const std::size_t n = rng() % 41;
    std::vector<BearingRecord> list;
    for (std::size_t i = 0; i < n; ++i) {
      std::string b = pool[rng() % pool.size()];
      if (rng() % 2)
        for (char& c : b)
          if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      const std::string model = b + std::to_string(rng() % 3);
      // Cr tells the records apart, so stability shows.
      list.push_back(Bearing(model, static_cast<int>(rng() % 5), static_cast<int>(rng() % 7) * 10 - 20, 0.3f, 0, 0,
                             static_cast<float>(i + 2)));
    }
    std::vector<std::string> lines;
    for (const auto& r : list) lines.push_back(CatalogueLine(r));
    transcription::Sort(lines);
    ASSERT_FALSE(HasFatalFailure());
    SortCatalogue(list);
    std::vector<std::string> ours;
    for (const auto& r : list) ours.push_back(CatalogueLine(r));
    ASSERT_EQ(ours, lines) << "round " << round;
  }
}

TEST_F(TempFolder, UpdateSortsAndReplacesTheCatalogueWithoutStaleTempRecords) {
  std::vector<BearingRecord> list{Bearing("SKF2", 0, 20, 0.3f, 1, 2, 100), Bearing("NSK1", 1, 10, 0.4f, 1, 2, 50),
                                  Bearing("FAG1", 0, 30, 0.1234567f, 1, 2, 12345678.0f)};
  Put(BearingPath(dir), Slots({Bearing("OLD", 0, 1, 0, 0, 0, 9)}));
  Put(TempPath(dir), Slots({Bearing("STALE", 0, 1, 0, 0, 0, 9)}));
  auto r = SortAndRewrite(dir, list);
  ASSERT_TRUE(r.ok()) << r.error.Message();
  EXPECT_EQ(Models(list), (std::vector<std::string>{"FAG1", "NSK1", "SKF2"}));
  // Records the user did not edit go back as they were, not as the cut lines.
  EXPECT_EQ(Slurp(BearingPath(dir)), Slots(list));
  EXPECT_FALSE(fs::exists(TempPath(dir)));
}

// -------------------------------------------------------------- combiner --

TEST(CombinerPlausibility, TheLimitsOfEachField) {
  struct Case {
    BearingRecord r;
    bool plausible;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {Bearing("M", 4, 0, 0, 0, 0, 1.5f), true},
      {Bearing("M", 0, 0, 0.999f, 9.99f, 9.99f, 19999.0f), true},
      {Bearing("M", 5, 0, 0.3f, 0, 0, 100), false},
      {Bearing("M", 0, 0, 1.0f, 0, 0, 100), false},
      {Bearing("M", 0, 0, -0.1f, 0, 0, 100), false},
      {Bearing("M", 0, 0, 0.3f, 0, 0, 1.0f), false},
      {Bearing("M", 0, 0, 0.3f, 0, 0, 0.0f), false},
      {Bearing("M", 0, 0, 0.3f, 0, 0, 20000.0f), false},
      {Bearing("M", 0, 0, 0.3f, 10.0f, 0, 100), false},
      {Bearing("M", 0, 0, 0.3f, 0, -1.0f, 100), false},
      {Bearing("M", 0, 0, nan, 0, 0, 100), false},
      {Bearing("M", 0, 0, 0.3f, 0, 0, nan), false},
      {Bearing("", 0, 0, 0.3f, 0, 0, 100), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlausibleBearing(c.r), c.plausible) << CatalogueLine(c.r);
}

TEST(CombinerTexts, LabelTexts) {
  EXPECT_EQ(CombinerCountText(16384), "目标文件中有 16384 个记录");
  EXPECT_EQ(CombinerResultText(12, 0), "目标文件中有 12 个记录  新增 0 个记录");
}

TEST_F(TempFolder, MergeAppendsNewPlausibleModelsOnceAndCopiesTheirBytes) {
  const std::vector<BearingRecord> catalogue{Bearing("SKF1", 0, 10, 0.3f, 1, 2, 100),
                                             Bearing("ＳＫＦ", 1, 10, 0.3f, 1, 2, 100)};
  Put(BearingPath(dir), Slots(catalogue));
  const std::string before = Slurp(BearingPath(dir));

  std::string source = Slots({
      Bearing("skf1", 0, 1, 0.3f, 1, 2, 100),        // lower case of a stored model: skipped
      Bearing("ｓｋｆ", 0, 1, 0.3f, 1, 2, 100),       // full-width lower case: skipped
      Bearing("NEW1", 2, 25, 0.35f, 1.7f, 2.6f, 80, 52, 15),  // appended with its d, D, B
      Bearing("new1", 0, 1, 0.3f, 1, 2, 100),        // same model appended just before: skipped
      Bearing("BAD1", 0, 1, 1.0f, 1, 2, 100),        // implausible
      Bearing("ZERO", 0, 1, 0.0f, 0, 0, 1.5f),       // e = 0 is plausible
  });
  // A model that is not valid GBK, and one whose second byte is a lower-case
  // letter code: copied as they are, not folded into each other.
  BearingSlot raw = EncodeBearing(Bearing("", 1, 7, 0.2f, 1, 1, 20));
  std::memcpy(raw.data(), "\x80X\x81\x61        ", 12);
  source.append(raw.begin(), raw.end());
  BearingSlot raw2 = raw;
  std::memcpy(raw2.data(), "\x80X\x81\x41        ", 12);
  source.append(raw2.begin(), raw2.end());
  source += "partial";  // not a whole slot: not a record
  Put(dir / "src.SAV", source);

  const MergeOutcome out = MergeCatalogue(dir / "src.SAV", BearingPath(dir));
  ASSERT_FALSE(out.error.failed()) << out.error.Message();
  EXPECT_EQ(out.addedCount, 4u);
  EXPECT_EQ(out.targetCount, 6u);
  EXPECT_FALSE(out.limitReached);
  const std::string after = Slurp(BearingPath(dir));
  ASSERT_EQ(after.size(), 6 * kBearingSlot);
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_EQ(after.substr(2 * 48, 48), source.substr(2 * 48, 48));
  EXPECT_EQ(after.substr(3 * 48, 48), source.substr(5 * 48, 48));
  EXPECT_EQ(after.substr(4 * 48, 48), std::string(reinterpret_cast<const char*>(raw.data()), 48));
  EXPECT_EQ(after.substr(5 * 48, 48), std::string(reinterpret_cast<const char*>(raw2.data()), 48));
  EXPECT_EQ(DecodeBearing(std::span(reinterpret_cast<const unsigned char*>(after.data()) + 96, 48)).D, 52);

  // Merging again adds nothing; so does the catalogue itself as the source.
  const MergeOutcome again = MergeCatalogue(dir / "src.SAV", BearingPath(dir));
  EXPECT_EQ(again.addedCount, 0u);
  EXPECT_EQ(again.targetCount, 6u);
  EXPECT_EQ(MergeCatalogue(BearingPath(dir), BearingPath(dir)).addedCount, 0u);
  EXPECT_EQ(Slurp(BearingPath(dir)), after);
  EXPECT_EQ(Slurp(dir / "src.SAV"), source);
}

// The merge compares models by the same key rule as the look-ups: Greek and
// Cyrillic letters in either case are one model too.
TEST_F(TempFolder, MergeTakesGreekAndCyrillicModelsInEitherCaseForOne) {
  Put(BearingPath(dir), Slots({Bearing("Α1", 0, 10, 0.3f, 1, 2, 100), Bearing("ж-2", 0, 10, 0.3f, 1, 2, 100)}));
  Put(dir / "src.sav", Slots({Bearing("α1", 0, 1, 0.3f, 1, 2, 100), Bearing("Ж-2", 0, 1, 0.3f, 1, 2, 100),
                              Bearing("ω3", 0, 1, 0.3f, 1, 2, 100), Bearing("Ω3", 0, 1, 0.3f, 1, 2, 100)}));
  const MergeOutcome out = MergeCatalogue(dir / "src.sav", BearingPath(dir));
  ASSERT_FALSE(out.error.failed()) << out.error.Message();
  EXPECT_EQ(out.addedCount, 1u);  // ω3 only; Ω3 is the same model
  const auto all = ReadAllBearings(BearingPath(dir)).value;
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].Model, numtext::FixedCharacters("ω3", kModelChars));
}

TEST_F(TempFolder, MergeOfMissingOrEmptySourceChangesNothing) {
  Put(BearingPath(dir), Slots({Bearing("SKF1", 0, 10, 0.3f, 1, 2, 100)}));
  const MergeOutcome missing = MergeCatalogue(dir / "none.sav", BearingPath(dir));
  EXPECT_TRUE(missing.sourceMissing);
  EXPECT_FALSE(fs::exists(dir / "none.sav"));
  EXPECT_TRUE(MergeCatalogue({}, BearingPath(dir)).sourceMissing);

  Put(dir / "empty.sav", "");
  const MergeOutcome empty = MergeCatalogue(dir / "empty.sav", BearingPath(dir));
  EXPECT_FALSE(empty.error.failed());
  EXPECT_EQ(empty.addedCount, 0u);
  EXPECT_EQ(empty.targetCount, 1u);
  EXPECT_EQ(CombinerResultText(empty.targetCount, empty.addedCount), "目标文件中有 1 个记录  新增 0 个记录");
}

TEST_F(TempFolder, MergeStopsAtTheRecordLimitWithTheCountsSoFar) {
  std::vector<BearingRecord> full;
  for (std::size_t i = 0; i < kMaxAppendRecords - 1; ++i)
    full.push_back(Bearing("B" + std::to_string(i), 0, 1, 0.3f, 1, 2, 100));
  Put(BearingPath(dir), Slots(full));
  Put(dir / "src.sav", Slots({Bearing("NEW1", 0, 1, 0.3f, 1, 2, 100), Bearing("NEW2", 0, 1, 0.3f, 1, 2, 100)}));
  const MergeOutcome out = MergeCatalogue(dir / "src.sav", BearingPath(dir));
  EXPECT_TRUE(out.limitReached);
  EXPECT_EQ(out.addedCount, 1u);
  EXPECT_EQ(out.targetCount, kMaxAppendRecords);
  EXPECT_EQ(fs::file_size(BearingPath(dir)), kMaxAppendRecords * kBearingSlot);
  EXPECT_EQ(CombinerLimitText(out.targetCount, out.addedCount),
            "目标文件已有 32767 个记录，达到最多 32767 个记录的限制，合并在此停止。本次新增 1 个记录  ");
}

// An update killed at random moments (SIGKILL, so nothing is cleaned up):
// bearing.sav is always exactly the old or exactly the new catalogue, and
// the temp.sav a killed update leaves behind never blocks the next one.
TEST_F(TempFolder, AnUpdateKilledAtAnyMomentLeavesTheOldOrTheNewCatalogue) {
  std::vector<BearingRecord> a, b;
  for (int i = 0; i < 300; ++i) a.push_back(Bearing("A" + std::to_string(i), i % 5, i, 0.3f, 1, 2, 100.0f + i));
  for (int i = 0; i < 500; ++i) b.push_back(Bearing("B" + std::to_string(i), i % 5, i, 0.4f, 1, 2, 200.0f + i));
  SortCatalogue(a);
  SortCatalogue(b);
  const std::string bytesA = Slots(a), bytesB = Slots(b);
  ASSERT_TRUE(SortAndRewrite(dir, a).ok());

  // How long one update takes here, to spread the kills over it.
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_TRUE(SortAndRewrite(dir, b).ok());
  ASSERT_TRUE(SortAndRewrite(dir, a).ok());
  const auto span = std::max<long>(200, static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                             std::chrono::steady_clock::now() - t0)
                                                             .count()));
  std::mt19937 rng(7);
  int sawOld = 0, sawNew = 0;
  std::string current = bytesA;
  for (int round = 0; round < 1000; ++round) {
    const bool toB = current == bytesA;
    std::vector<BearingRecord> next = toB ? b : a;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SortAndRewrite(dir, next);
      ::_exit(0);
    }
    const long delay = static_cast<long>(rng() % static_cast<unsigned long>(span));
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string after = Slurp(BearingPath(dir));
    ASSERT_TRUE(after == bytesA || after == bytesB) << "round " << round << ": " << after.size() << " bytes";
    if (after == current) {
      ++sawOld;
    } else {
      ++sawNew;
    }
    current = after;
  }
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
  std::vector<BearingRecord> last = a;
  EXPECT_TRUE(SortAndRewrite(dir, last).ok());
  EXPECT_EQ(Slurp(BearingPath(dir)), bytesA);
}

// Hostile sources: random bytes, a partial last record, NaN fields, gear.sav
// slots, lower-case copies.  The merge never changes a stored record, appends
// only plausible records with models new to the catalogue, each once, and
// copies their field bytes unchanged.
TEST_F(TempFolder, HostileSourcesNeverChangeStoredRecords) {
  std::vector<BearingRecord> catalogue;
  for (int i = 0; i < 40; ++i) catalogue.push_back(Bearing("SKF" + std::to_string(i), i % 5, i, 0.3f, 1, 2, 50));
  const std::string original = Slots(catalogue);
  std::mt19937 rng(11);
  for (int round = 0; round < 300; ++round) {
    Put(BearingPath(dir), original);
    std::string source;
    const int slots = static_cast<int>(rng() % 30);
    for (int k = 0; k < slots; ++k) {
      switch (rng() % 5) {
        case 0:  // random bytes
          for (std::size_t i = 0; i < kBearingSlot; ++i) source += static_cast<char>(rng() & 0xFF);
          break;
        case 1: {  // a catalogue model in lower case
          BearingRecord r = catalogue[rng() % catalogue.size()];
          for (char& c : r.Model) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
          const auto s = EncodeBearing(r);
          source.append(s.begin(), s.end());
          break;
        }
        case 2: {  // a plausible new model, maybe twice, maybe with a NaN
          BearingRecord r = Bearing("N" + std::to_string(rng() % 8), static_cast<int>(rng() % 6), 1,
                                    static_cast<float>(rng() % 12) / 10.0f, 1, 2, static_cast<float>(rng() % 30000));
          if (rng() % 4 == 0) r.Y2 = std::numeric_limits<float>::quiet_NaN();
          const auto s = EncodeBearing(r);
          source.append(s.begin(), s.end());
          break;
        }
        case 3: {  // a gear.sav record read as catalogue slots
          ShaftRecord sh;
          sh.Number = "R-" + std::to_string(rng() % 100);
          sh.P1 = sh.P2 = 10;
          sh.n = 1000;
          const auto s = EncodeShaft(sh);
          source.append(s.begin(), s.end());
          break;
        }
        default:
          source += std::string(kBearingSlot, '\0');
      }
    }
    source += std::string(rng() % kBearingSlot, 'p');  // a partial last record
    Put(dir / "src.sav", source);

    const MergeOutcome out = MergeCatalogue(dir / "src.sav", BearingPath(dir));
    ASSERT_FALSE(out.error.failed()) << out.error.Message();
    const std::string after = Slurp(BearingPath(dir));
    ASSERT_EQ(after.size(), original.size() + out.addedCount * kBearingSlot);
    ASSERT_EQ(out.targetCount, catalogue.size() + out.addedCount);
    ASSERT_EQ(after.substr(0, original.size()), original) << "round " << round;
    std::vector<std::string> seen;
    for (const auto& r : catalogue) seen.push_back(FoldKeyGbk(ModelKey(r.Model)));
    for (std::size_t k = 0; k < out.addedCount; ++k) {
      const std::string slot = after.substr(original.size() + k * kBearingSlot, kBearingSlot);
      const BearingRecord r = DecodeBearing(std::span(reinterpret_cast<const unsigned char*>(slot.data()), slot.size()));
      EXPECT_TRUE(IsPlausibleBearing(r)) << "round " << round;
      const std::string key = FoldKeyGbk(slot.substr(0, kModelBytes));
      EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 0) << "round " << round;
      seen.push_back(key);
      // The field bytes are those of a whole source slot.
      bool copied = false;
      for (std::size_t at = 0; at + kBearingSlot <= source.size() && !copied; at += kBearingSlot)
        copied = source.compare(at, kBearingFieldBytes, slot, 0, kBearingFieldBytes) == 0;
      EXPECT_TRUE(copied) << "round " << round;
      EXPECT_EQ(slot.substr(kBearingFieldBytes), std::string(kBearingSlot - kBearingFieldBytes, '\0'));
    }
  }
}

// Runs `body` in a child process and gives its exit code (0 when it
// returned true).
template <class F>
int InChild(F body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body() ? 0 : 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// A data folder the user may read but not write (the child drops root's
// rights, which would ignore the folder's mode), and a full disk: the update
// and the merge fail with a message and the catalogue stays as it was.
TEST_F(TempFolder, ReadOnlyFolderAndFullDiskLeaveTheCatalogueIntact) {
  std::vector<BearingRecord> list{Bearing("SKF2", 0, 20, 0.3f, 1, 2, 100), Bearing("NSK1", 1, 10, 0.4f, 1, 2, 50),
                                  Bearing("FAG1", 0, 30, 0.1f, 1, 2, 70)};
  const std::string old = Slots(list);
  Put(BearingPath(dir), old);
  Put(dir / "src.sav", Slots({Bearing("NEW1", 0, 1, 0.3f, 1, 2, 100), Bearing("NEW2", 0, 1, 0.3f, 1, 2, 100)}));
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(BearingPath(dir), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::others_read);

  const int readOnly = InChild([&] {
    if (::geteuid() == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) return false;
    } else {
      fs::permissions(dir, fs::perms::owner_write, fs::perm_options::remove);
    }
    auto copy = list;
    auto rewrite = SortAndRewrite(dir, copy);
    const MergeOutcome merge = MergeCatalogue(dir / "src.sav", BearingPath(dir));
    return !rewrite.ok() && rewrite.error.Message().rfind("无法", 0) == 0 && merge.error.failed() &&
           merge.addedCount == 0 && merge.targetCount == 3 && !merge.error.Message().empty();
  });
  fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(readOnly, 0);
  EXPECT_EQ(Slurp(BearingPath(dir)), old);
  EXPECT_FALSE(fs::exists(TempPath(dir)));

  const int full = InChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{old.size() + 30, old.size() + 30};  // room for less than one more record
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const MergeOutcome merge = MergeCatalogue(dir / "src.sav", BearingPath(dir));
    return merge.error.failed() && merge.addedCount == 0 && merge.targetCount == 3;
  });
  EXPECT_EQ(full, 0);
  EXPECT_EQ(Slurp(BearingPath(dir)), old);
}

}  // namespace
