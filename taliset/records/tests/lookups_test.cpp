// Saving a shaft system and the texts the lookups put into the main window.
#include "records/lookups.h"

#include <gtest/gtest.h>

#include "suitetest/temp_folder.h"
#include <unistd.h>

#include <filesystem>

#include "numtext/numtext.h"

namespace fs = std::filesystem;
using namespace taliset;
using namespace taliset::records;

namespace {

class SaveFolder : public suitetest::TempFolderTest {
 protected:

  static ShaftRecord Shaft(const char* number, float P1) {
    ShaftRecord r;
    r.Number = numtext::FixedCharacters(number, kNumberChars);
    r.P1 = r.P2 = P1;
    return r;
  }
  static BearingRecord Bearing(const char* model, float Cr) {
    BearingRecord b;
    b.Model = numtext::FixedCharacters(model, kModelChars);
    b.Type = 1;
    b.e = 0.4f;
    b.Y1 = 1.5f;
    b.Cr = Cr;
    return b;
  }
  std::size_t Count(const fs::path& p, std::size_t slot) { return CountRecords(p, slot).value; }

};

TEST_F(SaveFolder, NewNumberThenReplaceWithTheRightMessages) {
  // Into missing files: one record, two new models, the longer message.
  const ShaftRecord first = Shaft("R-001", 10);
  SavePlan plan = PlanSave(dir, first);
  ASSERT_FALSE(plan.error.failed());
  EXPECT_EQ(plan.existing, 0u);
  SaveOutcome out = CommitSave(dir, first, plan.existing, Bearing("30210", 80), Bearing("30212", 90));
  EXPECT_FALSE(out.failed) << out.message;
  EXPECT_EQ(out.recordNumber, 1u);
  EXPECT_EQ(out.message, "参数已保存,快用工具\\数据管理器完善. ");
  EXPECT_EQ(Count(GearPath(dir), kShaftSlot), 1u);
  EXPECT_EQ(Count(BearingPath(dir), kBearingSlot), 2u);
  const BearingRecord added = ReadBearing(BearingPath(dir), 2).value;
  EXPECT_EQ(added.Cr, 90.0f);
  EXPECT_EQ(added.d, 0);

  // The same number again: the question, then the record replaced in place;
  // both models known, so the short message with its five blanks.
  ShaftRecord second = Shaft("R-001", 20);
  plan = PlanSave(dir, second);
  EXPECT_EQ(plan.existing, 1u);
  EXPECT_EQ(plan.question, "编号 R-001 已经用过。是否替换？");
  out = CommitSave(dir, second, plan.existing, Bearing("30210", 80), Bearing("30212", 90));
  EXPECT_EQ(out.message, "参数已保存     ");
  EXPECT_EQ(Count(GearPath(dir), kShaftSlot), 1u);
  EXPECT_EQ(ReadShaft(GearPath(dir), 1).value.P1, 20.0f);
  EXPECT_EQ(Count(BearingPath(dir), kBearingSlot), 2u);
}

TEST_F(SaveFolder, SameNewModelTwiceAndBlankModelsAddOnlyWhatIsReal) {
  const SaveOutcome same = CommitSave(dir, Shaft("A", 1), 0, Bearing("NEW", 50), Bearing("NEW", 50));
  EXPECT_TRUE(same.addedA);
  EXPECT_FALSE(same.addedB);
  EXPECT_EQ(Count(BearingPath(dir), kBearingSlot), 1u);

  const SaveOutcome blank = CommitSave(dir, Shaft("B", 1), 0, Bearing("   ", 50), Bearing("", 0));
  EXPECT_EQ(blank.message, "参数已保存     ");
  EXPECT_EQ(Count(BearingPath(dir), kBearingSlot), 1u);
  EXPECT_EQ(Count(GearPath(dir), kShaftSlot), 2u);
}

TEST_F(SaveFolder, FailuresSayWhatWasSaved) {
  // gear.sav cannot be opened: nothing saved, the error shown.
  fs::create_directory(GearPath(dir));
  SaveOutcome out = CommitSave(dir, Shaft("A", 1), 0, Bearing("M1", 5), Bearing("M2", 5));
  EXPECT_TRUE(out.failed);
  EXPECT_FALSE(out.shaftSaved);
  EXPECT_EQ(out.message.rfind("参数没有保存。", 0), 0u) << out.message;
  EXPECT_NE(out.message.find("gear.sav"), std::string::npos);
  EXPECT_FALSE(fs::exists(BearingPath(dir)));
  fs::remove(GearPath(dir));

  // The catalogue cannot be opened: the record is saved and the message says so.
  fs::create_directory(BearingPath(dir));
  out = CommitSave(dir, Shaft("A", 1), 0, Bearing("M1", 5), Bearing("M2", 5));
  EXPECT_TRUE(out.failed);
  EXPECT_TRUE(out.shaftSaved);
  EXPECT_EQ(out.message.rfind("参数已保存，但轴承型号没有加入轴承数据文件。", 0), 0u) << out.message;
  EXPECT_EQ(Count(GearPath(dir), kShaftSlot), 1u);
}

TEST(LoadTexts, PowersShownAsTwoWheneverTheSinglesDiffer) {
  struct Case {
    float P1, P2;
    const char* text;
  };
  const Case cases[] = {{5.5f, 5.5f, "5.5"}, {5.5f, 3.0f, "5.5/3"}, {5.5f, 5.505f, "5.5/5.505"},
                        {0.25f, 0.25f, "0.25"}, {12345678.0f, 1.0f, "1.234568E+07/1"}};
  for (const auto& c : cases) EXPECT_EQ(PowerText(c.P1, c.P2), c.text);
}

TEST(LoadTexts, EveryBoxAndOptionFromTheRecord) {
  ShaftRecord r;
  r.Number = "r-001 编号     ";
  r.P1 = 5.5f;
  r.P2 = 5.5f;
  r.n = 1000.5f;
  r.L = 300;
  r.ALFA = -180;
  r.Gear = {80, 200, 0, 20, 70, 100, 12, 20};
  r.Flags = kFlagDirection1Left | kFlagDirection2Right | kFlagWeight | kFlagAssembleB;
  r.Weight = 35;
  r.ModelA = "30210       ";
  r.ModelB = "轴承B         ";
  const ShaftTexts t = LoadedShaftTexts(r);
  EXPECT_EQ(t.number, "r-001 编号");
  EXPECT_EQ(t.params, (std::array<std::string, 4>{"5.5", "1000.5", "300", "-180"}));
  EXPECT_EQ(t.gear, (std::array<std::string, 8>{"80", "200", "", "20", "70", "100", "12", "20"}));
  EXPECT_EQ(t.direction1, 0);
  EXPECT_EQ(t.direction2, 1);
  EXPECT_TRUE(t.weight);
  EXPECT_EQ(t.weightText, "35");
  EXPECT_FALSE(t.assembleA);
  EXPECT_TRUE(t.assembleB);
  EXPECT_EQ(t.modelA, "30210");
  EXPECT_EQ(t.modelB, "轴承B");

  r.Flags = kFlagAssembleA;  // no direction, no weight: its box is left alone
  const ShaftTexts u = LoadedShaftTexts(r);
  EXPECT_EQ(u.direction1, -1);
  EXPECT_EQ(u.direction2, -1);
  EXPECT_FALSE(u.weight);
  EXPECT_EQ(u.weightText, "");
  EXPECT_TRUE(u.assembleA);
  EXPECT_FALSE(u.assembleB);
}

TEST(LoadTexts, BearingBoxesUseTheFullStop) {
  BearingRecord b;
  b.e = 0.35f;
  b.Y1 = 1.7f;
  b.Y2 = 0;
  b.Cr = 12345678.0f;
  b.Type = 3;
  const BearingTexts t = LoadedBearingTexts(b);
  EXPECT_EQ(t.values, (std::array<std::string, 4>{"0.35", "1.7", "0", "1.234568E+07"}));
  EXPECT_EQ(t.type, 3);
}

TEST(LoadTexts, FoundMeansAboveOneThousandth) {
  ShaftRecord s;
  s.P1 = 0.001f;
  EXPECT_FALSE(ShaftFound(s));
  s.P1 = 0.0011f;
  EXPECT_TRUE(ShaftFound(s));
  BearingRecord b;
  b.Cr = 0.001f;
  EXPECT_FALSE(BearingFound(b));
  b.Cr = 1;
  EXPECT_TRUE(BearingFound(b));
}

TEST(Keys, UpperCaseAndSameModel) {
  EXPECT_EQ(FoldKey("r-001ａｂz轴承"), "R-001ＡＢZ轴承");
  EXPECT_TRUE(SameBearingKey("skf1", "SKF1 "));
  EXPECT_TRUE(SameBearingKey("", ""));
  EXPECT_FALSE(SameBearingKey("SKF1", "SKF2"));
  EXPECT_FALSE(SameBearingKey(" SKF1", "SKF1"));  // leading blanks count
}

}  // namespace

// ---------------------------------------------------------------- key rule --

namespace {

// Every letter whose capital GBK holds in as many bytes is folded; nothing
// else changes, so a key keeps its width.
TEST(KeyRule, FoldsEveryLetterWhoseCapitalGbkHoldsAndNothingElse) {
  struct Case {
    const char* text;
    const char* folded;
  };
  const Case cases[] = {
      {"skf23052-2z", "SKF23052-2Z"},
      {"ｎｓｋ轴承", "ＮＳＫ轴承"},     // full-width Latin
      {"α1ω", "Α1Ω"},                  // Greek
      {"ёжя", "ЁЖЯ"},                  // Cyrillic, ё included
      {"ⅳ型", "Ⅳ型"},                  // small Roman numerals
      {"Α1ΑＢC", "Α1ΑＢC"},            // capitals stay
      {"lü", "Lü"},                    // no capital Ü in GBK
      {"straße", "STRAßE"},            // ß is no GBK character: kept, not "SS"
      {"调心滚子轴承", "调心滚子轴承"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldKey(c.text), c.folded) << c.text;
}

TEST(KeyRule, OnStoredBytesASecondByteIsNeverALetterOfItsOwn) {
  struct Case {
    std::string gbk, folded;
  };
  const Case cases[] = {
      {"\xA6\xC1" "a", "\xA6\xA1" "A"},  // α a
      {"\x81\x61", "\x81\x61"},          // a double-byte character whose second byte is 'a'
      {"\x80" "a", "\x80" "A"},          // 0x80 starts no character
      {"b\xA7", "B\xA7"},                // a lead byte cut off at the end of the field
      {"\xA7\xD7\xA2\xAA", "\xA7\xA7\xA2\xFA"},  // ё ⅹ
  };
  for (const Case& c : cases) EXPECT_EQ(FoldKeyGbk(c.gbk), c.folded);
}

TEST_F(SaveFolder, LookUpsByTheKeyRuleFindWhatAnyWindowStoredAndPreferTheFoldedForm) {
  for (const BearingRecord& b : {Bearing("β2", 1), Bearing("Β2", 2), Bearing("γ3", 3), Bearing("skf1", 4),
                                 Bearing("SKF1", 5), Bearing("ｆａｇ", 6)})
    ASSERT_TRUE(AppendBearing(BearingPath(dir), b).ok());
  struct Case {
    const char* key;
    float Cr;  // 0: not found
  };
  // A field holding the folded key wins over an earlier one that only folds
  // alike, so whatever was found before the rule is found still.
  const Case cases[] = {
      {"β2", 2}, {"Β2", 2}, {"γ3", 3}, {"Γ3", 3}, {"skf1", 5}, {"Skf1", 5},
      {"ＦＡＧ", 6}, {"fag", 0}, {"δ4", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto found = FindBearing(dir, FoldKey(c.key), KeyMatch::Folded);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found.value.Cr, c.Cr);
  }
  EXPECT_EQ(FindBearing(dir, "β2").value.Cr, 1.0f);  // the exact comparison is unchanged
  EXPECT_EQ(LocateBearing(BearingPath(dir), "Γ3", KeyMatch::Folded).value, 3u);
  EXPECT_TRUE(SameBearingKey("α1", "Α1"));
  EXPECT_TRUE(SameBearingKey("ｎｓｋ", "ＮＳＫ"));
}

// Saving from the main window (keys folded) meets keys stored in small
// letters: the number is replaced where the look-up finds it, and a model
// the catalogue holds in small letters is not added a second time.
TEST_F(SaveFolder, SavingFindsKeysStoredInSmallLetters) {
  ASSERT_TRUE(AppendShaft(GearPath(dir), Shaft("δ-1", 3)).ok());
  ASSERT_TRUE(AppendBearing(BearingPath(dir), Bearing("α1", 70)).ok());
  const ShaftRecord saved = Shaft("Δ-1", 9);
  const SavePlan plan = PlanSave(dir, saved);
  ASSERT_FALSE(plan.error.failed());
  EXPECT_EQ(plan.existing, 1u);
  EXPECT_EQ(plan.question, "编号 Δ-1 已经用过。是否替换？");
  const SaveOutcome out = CommitSave(dir, saved, plan.existing, Bearing("Α1", 70), Bearing("Α1", 70));
  EXPECT_FALSE(out.addedA);
  EXPECT_FALSE(out.addedB);
  EXPECT_EQ(out.message, "参数已保存     ");
  EXPECT_EQ(Count(GearPath(dir), kShaftSlot), 1u);
  EXPECT_EQ(ReadShaft(GearPath(dir), 1).value.P1, 9.0f);
  EXPECT_EQ(Count(BearingPath(dir), kBearingSlot), 1u);
}

}  // namespace
