/*
 * Drives the record-file routines against real files in the folder held in dir, which comes from
 * the TempFolderTest fixture. The routines covered are path building, key look-ups, appends,
 * in-place replacement, numbered reads, scans, whole-catalogue rewrites and the error kinds each
 * reports. Tests often build a file by concatenating encoded slots with Put, then compare the
 * whole file with Slurp against the exact slots they expect. Later tests force failures by putting
 * folders where files belong, capping file size with SizeLimit, or filling files with random
 * bytes.
 */
#include <gtest/gtest.h>

#include "suitetest/temp_folder.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <fstream>
#include <iterator>
#include <random>

#include "records/record_files.h"

namespace taliset::records {
namespace {

namespace fs = std::filesystem;

// Fixture whose static helpers build minimal records, so each test sets only the fields it checks.
class RecordFiles : public suitetest::TempFolderTest {
 protected:

  // Only Model, Type and Cr are set; every other field keeps its default, so Cr works as the tag
  // telling which of several stored records a look-up returned.
  static BearingRecord Bearing(const std::string& model, float Cr, std::uint8_t type = 0) {
    BearingRecord r;
    r.Model = model;
    r.Type = type;
    r.Cr = Cr;
    return r;
  }
  // P2 is set equal to P1, so P1 alone identifies which stored shaft was found.
  static ShaftRecord Shaft(const std::string& number, float P1) {
    ShaftRecord r;
    r.Number = number;
    r.P1 = P1;
    r.P2 = P1;
    return r;
  }
  // Gives the exact bytes one file slot holds, as a string, so tests can build files by
  // concatenation and compare whole contents.
  static std::string Slot(const BearingRecord& r) {
    const auto s = EncodeBearing(r);
    return std::string(s.begin(), s.end());
  }

};

TEST_F(RecordFiles, PathsJoinTheFolderWithThePlatformSeparator) {
  EXPECT_EQ(GearPath(dir), dir / "gear.sav");
  EXPECT_EQ(BearingPath("/a/b"), fs::path("/a/b/bearing.sav"));
  EXPECT_EQ(TempPath("/a/b").filename(), "temp.sav");
}

// A look-up in a folder without the file succeeds with a default record and leaves an empty file
// behind.
TEST_F(RecordFiles, MissingFilesAreCreatedEmptyAndFindNothing) {
  auto bearing = FindBearing(dir, "SKF23052");
  ASSERT_TRUE(bearing.ok()) << bearing.error.Message();
  EXPECT_EQ(bearing.value, BearingRecord{});
  EXPECT_TRUE(fs::exists(BearingPath(dir)));
  EXPECT_EQ(fs::file_size(BearingPath(dir)), 0u);

  auto shaft = FindShaft(dir, "A1");
  ASSERT_TRUE(shaft.ok());
  EXPECT_EQ(shaft.value, ShaftRecord{});
  // FindShaft reads gear.sav, so gear.sav is the file it creates.
  EXPECT_EQ(fs::file_size(GearPath(dir)), 0u);
  EXPECT_EQ(CountRecords(GearPath(dir), kShaftSlot).value, 0u);
}

TEST_F(RecordFiles, AddBearingIfMissing) {
  // From the checks below, the argument before Cr lands in Y2 and the last one in Cr; d is not
  // passed and stays 0. A true value means a record was appended.
  auto first = AddBearingIfMissing(dir, "23052", 0, 0.25f, 2.7f, 4.0f, 1234.5f);
  ASSERT_TRUE(first.ok()) << first.error.Message();
  EXPECT_TRUE(first.value);
  const std::string after = Slurp(BearingPath(dir));
  ASSERT_EQ(after.size(), kBearingSlot);
  const BearingRecord stored = ReadBearing(BearingPath(dir), 1).value;
  // The model comes back padded with spaces to 12 characters.
  EXPECT_EQ(stored.Model, "23052       ");
  EXPECT_EQ(stored.Cr, 1234.5f);
  EXPECT_EQ(stored.Y2, 4.0f);
  EXPECT_EQ(stored.d, 0);

  // Trailing spaces do not make a new key, so the existing record is found. The call returns false
  // and the file stays byte for byte the same, even though every other argument differs.
  auto again = AddBearingIfMissing(dir, "23052   ", 1, 9, 9, 9, 9);
  ASSERT_TRUE(again.ok());
  EXPECT_FALSE(again.value);
  EXPECT_EQ(Slurp(BearingPath(dir)), after);

  // Case-sensitive: the lower-case model is a different key.
  auto lower = AddBearingIfMissing(dir, "nu210", 3, 0, 0, 0, 50);
  auto upper = AddBearingIfMissing(dir, "NU210", 3, 0, 0, 0, 50);
  EXPECT_TRUE(lower.value);
  EXPECT_TRUE(upper.value);
  // Three records now: 23052, nu210 and NU210.
  EXPECT_EQ(CountRecords(BearingPath(dir), kBearingSlot).value, 3u);
}

TEST_F(RecordFiles, KeysMatchOnStoredBytesAndTheFirstDuplicateWins) {
  // The second SKF23052, with Cr 4, follows the first; the other slots add a leading-space key, a
  // Chinese key and a lower-case variant.
  Put(BearingPath(dir), Slot(Bearing("SKF23052", 1)) + Slot(Bearing(" NSK6205", 2)) +
                             Slot(Bearing("轴承甲", 3)) + Slot(Bearing("SKF23052", 4)) +
                             Slot(Bearing("nsk6205", 5)));
  struct Case {
    const char* key;
    float Cr;  // 0: not found
  };
  // Trailing blanks are ignored, but leading blanks and letter case count. The scan stops at the
  // first match, so the duplicate with Cr 4 is never returned.
  const Case cases[] = {
      {"SKF23052", 1},     {"SKF23052    ", 1}, {"skf23052", 0}, {"NSK6205", 0},
      {" NSK6205", 2},     {"轴承甲", 3},       {"nsk6205", 5},  {"SKF23052 X", 0},
      {"SKF23052XXXXY", 0},  // cut to 12 bytes: SKF23052XXXX
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto r = FindBearing(dir, c.key);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value.Cr, c.Cr);
  }
  // LocateBearing returns the 1-based slot number of the first match, or 0 when nothing matches.
  EXPECT_EQ(LocateBearing(BearingPath(dir), "SKF23052").value, 1u);
  EXPECT_EQ(LocateBearing(BearingPath(dir), "nsk6205").value, 5u);
  EXPECT_EQ(LocateBearing(BearingPath(dir), "none").value, 0u);

  // Shaft numbers follow the same rule: of two records with one number the first wins, and case
  // counts.
  AppendShaft(GearPath(dir), Shaft("编号1", 1));
  AppendShaft(GearPath(dir), Shaft("A-7", 2));
  AppendShaft(GearPath(dir), Shaft("编号1", 3));
  EXPECT_EQ(FindShaft(dir, "编号1").value.P1, 1.0f);
  EXPECT_EQ(FindShaft(dir, "a-7").value.P1, 0.0f);
  // A number padded to its 15-character width matches the stored number.
  EXPECT_EQ(LocateShaft(GearPath(dir), "A-7            ").value, 2u);
}

TEST_F(RecordFiles, PartialTrailingSlotIsNoRecordAndAnAppendWritesOverIt) {
  const std::string one = Slot(Bearing("6205", 14.8f));
  // Twenty bytes after one full slot form a partial slot. Counting, scanning, reading all records
  // and reading by number all ignore it.
  Put(BearingPath(dir), one + std::string(20, '\x7F'));
  EXPECT_EQ(CountRecords(BearingPath(dir), kBearingSlot).value, 1u);
  std::size_t visited = 0;
  // The visitor receives each whole slot's 1-based number and bytes; the scan returns the number
  // of the last slot visited.
  auto scan = RecordScan(BearingPath(dir), kBearingSlot, [&](std::size_t, std::span<const unsigned char>) {
    ++visited;
    return true;
  });
  EXPECT_EQ(scan.value, 1u);
  EXPECT_EQ(visited, 1u);
  EXPECT_EQ(ReadAllBearings(BearingPath(dir)).value.size(), 1u);
  EXPECT_EQ(ReadBearing(BearingPath(dir), 2).error.kind, RecordError::Kind::NoSuchRecord);

  // The append starts right after the last whole slot, so it overwrites the partial bytes and the
  // file ends exactly two slots long.
  auto added = AddBearingIfMissing(dir, "6206", 0, 0, 0, 0, 19.5f);
  ASSERT_TRUE(added.ok());
  EXPECT_EQ(Slurp(BearingPath(dir)), one + Slot(Bearing("6206", 19.5f)));
}

TEST_F(RecordFiles, AVisitorThatThrowsEndsTheScanWithAnError) {
  ASSERT_TRUE(AppendBearing(BearingPath(dir), Bearing("A", 1)));
  ASSERT_TRUE(AppendBearing(BearingPath(dir), Bearing("B", 2)));
  int visited = 0;
  // The throw at slot 1 stops the scan before slot 2. It comes back as a Read error whose message
  // carries the exception's text.
  auto scan = RecordScan(BearingPath(dir), kBearingSlot, [&](std::size_t, std::span<const unsigned char>) -> bool {
    ++visited;
    throw std::runtime_error("visitor gave up");
  });
  EXPECT_EQ(visited, 1);
  ASSERT_FALSE(scan);
  EXPECT_EQ(scan.error.kind, RecordError::Kind::Read);
  EXPECT_NE(scan.error.Message().find("visitor gave up"), std::string::npos) << scan.error.Message();
}

TEST_F(RecordFiles, AppendReplaceAndReadByNumber) {
  const fs::path gear = GearPath(dir);
  // Appends return the new record's 1-based number; ReplaceShaft overwrites slot 2 in place,
  // returns its number and leaves the count at 3.
  EXPECT_EQ(AppendShaft(gear, Shaft("A", 1)).value, 1u);
  EXPECT_EQ(AppendShaft(gear, Shaft("B", 2)).value, 2u);
  EXPECT_EQ(AppendShaft(gear, Shaft("C", 3)).value, 3u);
  EXPECT_EQ(ReplaceShaft(gear, 2, Shaft("B", 20)).value, 2u);
  EXPECT_EQ(CountRecords(gear, kShaftSlot).value, 3u);
  const auto all = ReadAllShafts(gear);
  ASSERT_TRUE(all.ok());
  ASSERT_EQ(all.value.size(), 3u);
  EXPECT_EQ(all.value[1].P1, 20.0f);
  EXPECT_EQ(ReadShaft(gear, 3).value.Number, "C              ");

  // Slot numbers outside 1..count, both 0 and one past the end, are NoSuchRecord and change
  // nothing.
  EXPECT_EQ(ReplaceShaft(gear, 4, Shaft("D", 4)).error.kind, RecordError::Kind::NoSuchRecord);
  EXPECT_EQ(ReplaceShaft(gear, 0, Shaft("D", 4)).error.kind, RecordError::Kind::NoSuchRecord);
  EXPECT_EQ(ReadShaft(gear, 0).error.kind, RecordError::Kind::NoSuchRecord);
  EXPECT_EQ(CountRecords(gear, kShaftSlot).value, 3u);

  // A scan stopped early reports where it stopped.
  auto scan = RecordScan(gear, kShaftSlot, [](std::size_t k, std::span<const unsigned char>) { return k < 2; });
  EXPECT_EQ(scan.value, 2u);
}

TEST_F(RecordFiles, LargeFilesAreReadWholeButNotGrownPastRecord32767) {
  // More records than one 64 KiB block, and more than the 16-bit counter holds.
  const std::size_t n = kMaxAppendRecords + 3;
  std::string bytes;
  bytes.reserve(n * kBearingSlot);
  // Record i is named M followed by i and carries i as Cr, so any hit shows which slot was read.
  for (std::size_t i = 1; i <= n; ++i) bytes += Slot(Bearing("M" + std::to_string(i), static_cast<float>(i)));
  Put(BearingPath(dir), bytes);

  EXPECT_EQ(FindBearing(dir, "M" + std::to_string(n)).value.Cr, static_cast<float>(n));
  EXPECT_EQ(FindBearing(dir, "M1366").value.Cr, 1366.0f);  // first record of the second block
  EXPECT_EQ(ReadAllBearings(BearingPath(dir)).value.size(), n);
  EXPECT_EQ(ReadBearing(BearingPath(dir), n).value.Cr, static_cast<float>(n));
  // A model already present past the limit is reported as found, not refused.
  EXPECT_FALSE(AddBearingIfMissing(dir, "M5", 0, 0, 0, 0, 1).value);

  // A new model would grow the file, so it is refused as TooManyRecords; the message names the
  // limit and the file is untouched.
  auto refused = AddBearingIfMissing(dir, "NEW", 0, 0, 0, 0, 1);
  EXPECT_EQ(refused.error.kind, RecordError::Kind::TooManyRecords);
  EXPECT_NE(refused.error.Message().find("32767"), std::string::npos);
  EXPECT_EQ(AppendBearing(BearingPath(dir), Bearing("NEW", 1)).error.kind, RecordError::Kind::TooManyRecords);
  EXPECT_EQ(Slurp(BearingPath(dir)), bytes);

  // Exactly 32766 records still take one more.
  Put(BearingPath(dir), bytes.substr(0, (kMaxAppendRecords - 1) * kBearingSlot));
  // With kMaxAppendRecords - 1 records, one append succeeds as record kMaxAppendRecords, and the
  // next is refused.
  EXPECT_EQ(AppendBearing(BearingPath(dir), Bearing("NEW", 1)).value, kMaxAppendRecords);
  EXPECT_EQ(AppendBearing(BearingPath(dir), Bearing("NEW2", 1)).error.kind, RecordError::Kind::TooManyRecords);
}

TEST_F(RecordFiles, RewriteReplacesTheCatalogueAndIgnoresAStaleTempFile) {
  Put(BearingPath(dir), Slot(Bearing("OLD1", 1)) + Slot(Bearing("OLD2", 2)));
  Put(TempPath(dir), Slot(Bearing("STALE", 9)) + Slot(Bearing("STALE2", 9)) + Slot(Bearing("STALE3", 9)));
  const std::vector<BearingRecord> list = {Bearing("NEW1", 10, 1), Bearing("NEW2", 20, 2)};
  // The list replaces the old records, the call returns its count, and the earlier temp-file
  // contents leave no trace.
  auto r = RewriteCatalogue(dir, list);
  ASSERT_TRUE(r.ok()) << r.error.Message();
  EXPECT_EQ(r.value, 2u);
  EXPECT_EQ(Slurp(BearingPath(dir)), Slot(list[0]) + Slot(list[1]));
  EXPECT_FALSE(fs::exists(TempPath(dir)));

  // An empty list leaves an existing, empty catalogue.
  EXPECT_TRUE(RewriteCatalogue(dir, {}).ok());
  EXPECT_EQ(fs::file_size(BearingPath(dir)), 0u);
}

// A catalogue shared through its group, or kept private, stays so after the
// data manager rewrites it; a new one gets the bits the umask allows.
TEST_F(RecordFiles, RewriteKeepsTheCataloguesPermissionBits) {
  const std::vector<BearingRecord> list = {Bearing("NEW1", 10, 1)};
  // Each mode is set on the old catalogue before the rewrite and must be the new catalogue's mode
  // afterwards.
  for (const fs::perms bits : {fs::perms(0640), fs::perms(0600), fs::perms(0664)}) {
    Put(BearingPath(dir), Slot(Bearing("OLD1", 1)));
    fs::permissions(BearingPath(dir), bits);
    ASSERT_TRUE(RewriteCatalogue(dir, list).ok());
    EXPECT_EQ(Slurp(BearingPath(dir)), Slot(list[0]));
    EXPECT_EQ(fs::status(BearingPath(dir)).permissions(), bits) << static_cast<int>(bits);
  }
  // With no old catalogue, the mode follows the umask: with 022 set here it must be 0644. The
  // previous umask is restored right after.
  fs::remove(BearingPath(dir));
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(RewriteCatalogue(dir, list).ok());
  ::umask(mask);
  EXPECT_EQ(fs::status(BearingPath(dir)).permissions(), fs::perms(0644));
}

TEST_F(RecordFiles, FailingRewriteLeavesTheCatalogueIntact) {
  const std::string old = Slot(Bearing("KEEP1", 1)) + Slot(Bearing("KEEP2", 2));
  Put(BearingPath(dir), old);
  const std::vector<BearingRecord> list = {Bearing("NEW", 3)};

  // A folder stands where the temporary file would go.
  fs::create_directory(TempPath(dir));
  // The inner folder makes the temp path a non-empty folder.
  fs::create_directory(TempPath(dir) / "x");
  auto blocked = RewriteCatalogue(dir, list);
  EXPECT_FALSE(blocked.ok());
  EXPECT_EQ(Slurp(BearingPath(dir)), old);
  EXPECT_NE(blocked.error.Message().find("temp.sav"), std::string::npos);
  // The message begins with a fixed prefix and names temp.sav.
  EXPECT_EQ(blocked.error.Message().rfind("无法", 0), 0u) << blocked.error.Message();

  // The temporary file cannot take the catalogue's place (a non-empty folder
  // stands where the catalogue is); the temporary file is cleaned up.
  fs::remove_all(TempPath(dir));
  const fs::path other = dir / "other";
  fs::create_directory(other);
  fs::create_directory(BearingPath(other));
  fs::create_directory(BearingPath(other) / "x");
  // The catalogue path under other is a non-empty folder, so the temp file can be written but not
  // moved into place; the result is Replace, and the temp file is removed.
  auto renamed = RewriteBearingFile(BearingPath(other), TempPath(other), list);
  EXPECT_EQ(renamed.error.kind, RecordError::Kind::Replace);
  EXPECT_FALSE(fs::exists(TempPath(other)));

  // A folder that does not exist.
  auto missing = RewriteCatalogue(dir / "nowhere", list);
  EXPECT_EQ(missing.error.kind, RecordError::Kind::Open);
  EXPECT_NE(missing.error.cause.find("不存在"), std::string::npos);
}

TEST_F(RecordFiles, FileSystemFailuresComeBackAsErrors) {
  // The catalogue path is a folder, or lies in a folder that does not exist.
  fs::create_directory(BearingPath(dir));
  // A folder at the catalogue path gives an Open error for look-ups and adds alike.
  auto isFolder = FindBearing(dir, "X");
  EXPECT_EQ(isFolder.error.kind, RecordError::Kind::Open);
  EXPECT_EQ(AddBearingIfMissing(dir, "X", 0, 0, 0, 0, 1).error.kind, RecordError::Kind::Open);

  const fs::path nowhere = dir / "nowhere";
  // Each routine reports Open with a message holding the missing folder's path plus a trailing
  // separator. None of them creates the folder.
  for (const RecordError& e : {FindShaft(nowhere, "A").error, AppendShaft(GearPath(nowhere), Shaft("A", 1)).error,
                               ReadAllBearings(BearingPath(nowhere)).error,
                               CountRecords(GearPath(nowhere), kShaftSlot).error}) {
    EXPECT_EQ(e.kind, RecordError::Kind::Open);
    EXPECT_NE(e.Message().find((nowhere / "").string()), std::string::npos) << e.Message();
  }
  EXPECT_FALSE(fs::exists(nowhere));

  // Something that is not a plain file is refused rather than read or grown.
  if (fs::exists("/dev/full")) {
    EXPECT_EQ(AppendBearing("/dev/full", Bearing("X", 1)).error.kind, RecordError::Kind::Open);
  }
}

// A file-size limit makes writes fail part-way, as a full disk does.
class SizeLimit {
 public:
  // Lowers the soft file-size limit to bytes and ignores SIGXFSZ, so a write past the limit fails
  // with an error instead of ending the process.
  explicit SizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    lim.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lim);
  }
  // Restores the saved limit and then the earlier signal handler, undoing the constructor's
  // changes in reverse.
  ~SizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  // Limits in force before construction, put back on destruction.
  rlimit old_{};
  // SIGXFSZ handler in force before construction.
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(RecordFiles, WritesThatFailPartWayLoseNothing) {
  const std::string old = Slot(Bearing("KEEP1", 1)) + Slot(Bearing("KEEP2", 2));
  Put(BearingPath(dir), old);
  {
    // The cap allows the two existing slots plus 20 bytes, so both a one-slot append and a
    // five-slot rewrite run out part-way.
    SizeLimit limit(old.size() + 20);
    auto appended = AddBearingIfMissing(dir, "NEW", 0, 0, 0, 0, 1);
    // The message names the catalogue after its fixed prefix.
    EXPECT_EQ(appended.error.kind, RecordError::Kind::Write);
    EXPECT_NE(appended.error.Message().find("无法写入文件 " + BearingPath(dir).string() + "："), std::string::npos)
        << appended.error.Message();

    // The rewrite fails while writing the temp file.
    auto rewritten = RewriteCatalogue(dir, std::vector<BearingRecord>(5, Bearing("NEW", 1)));
    EXPECT_EQ(rewritten.error.kind, RecordError::Kind::Write);
  }
  // Checked after the scope, with the old limit back: the catalogue keeps its old bytes and no
  // temp file remains.
  EXPECT_EQ(Slurp(BearingPath(dir)), old);
  EXPECT_FALSE(fs::exists(TempPath(dir)));
}

TEST_F(RecordFiles, HostileFilesNeverBreakTheRoutines) {
  // A fixed seed gives every run the same junk.
  std::mt19937 gen(7);
  // Forty whole shaft slots plus 77 extra bytes.
  std::string junk(kShaftSlot * 40 + 77, '\0');
  for (char& c : junk) c = static_cast<char>(gen());
  Put(GearPath(dir), junk);
  Put(BearingPath(dir), junk);
  EXPECT_TRUE(FindShaft(dir, "A").ok());
  EXPECT_TRUE(FindBearing(dir, "A").ok());
  const auto shafts = ReadAllShafts(GearPath(dir));
  ASSERT_TRUE(shafts.ok());
  EXPECT_EQ(shafts.value.size(), 40u);
  const auto bearings = ReadAllBearings(BearingPath(dir));
  ASSERT_TRUE(bearings.ok());
  // Bearings count as however many whole bearing slots fit in the same junk.
  EXPECT_EQ(bearings.value.size(), junk.size() / kBearingSlot);
  // The append succeeds and leaves every whole slot before it unchanged.
  EXPECT_TRUE(AddBearingIfMissing(dir, "NEW", 0, 0, 0, 0, 1).value);
  EXPECT_EQ(Slurp(BearingPath(dir)).substr(0, bearings.value.size() * kBearingSlot),
            junk.substr(0, bearings.value.size() * kBearingSlot));
}

}  // namespace
}  // namespace taliset::records
