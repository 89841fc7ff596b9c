// The two record files of taliset: gear.sav (shaft systems, 116-byte slots)
// and bearing.sav (the bearing catalogue, 48-byte slots).
//
// A record file is a plain sequence of fixed-length slots without header; the
// record count is the file length divided by the slot length, and a trailing
// partial slot is not a record.  Record numbers count from 1.
//
// Every routine opens the file, does its work and closes it again; nothing is
// kept between calls and no routine holds module-wide state, so they may be
// called from any window in any order.  No routine throws, not even when
// memory runs out: a file-system failure comes back as a RecordError naming
// the file and the cause, and no failure truncates or overwrites records
// already stored.
//
// Texts in memory are UTF-8.  A stored text field is decoded from GBK and
// padded with spaces to 12 (model) or 15 (number) characters; a field holding
// Chinese characters decodes to fewer characters than bytes, so the padding
// keeps the text at the same width ReadInputs produces.  Writing encodes the
// text to GBK, cuts it without splitting a double-byte character and pads it
// with spaces to the field width, so the in-memory form writes back to the
// same bytes.  Keys are always compared on those GBK field bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record_images.h"

namespace taliset::records {

// ------------------------------------------------------------------ layout --

inline constexpr std::size_t kShaftSlot = 116;
inline constexpr std::size_t kShaftFieldBytes = 74;
inline constexpr std::size_t kBearingSlot = 48;
inline constexpr std::size_t kBearingFieldBytes = 35;
inline constexpr std::size_t kNumberBytes = 15;
inline constexpr std::size_t kModelBytes = 12;

// Record numbers the windows use are 16-bit: no file is grown past this.
inline constexpr std::size_t kMaxAppendRecords = 32767;

using ShaftSlot = std::array<unsigned char, kShaftSlot>;
using BearingSlot = std::array<unsigned char, kBearingSlot>;

// Whole slots: fields little-endian and unaligned, texts GBK padded with
// spaces, filler bytes zero.
ShaftSlot EncodeShaft(const ShaftRecord& r);
BearingSlot EncodeBearing(const BearingRecord& r);

// Decode the fields at the start of `bytes`.  Bytes missing at the end (a
// short buffer) read as zero; bytes beyond the fields are ignored.  Invalid
// GBK becomes U+FFFD; singles keep their bits (NaN payloads included).
ShaftRecord DecodeShaft(std::span<const unsigned char> bytes);
BearingRecord DecodeBearing(std::span<const unsigned char> bytes);

// The stored form of a key: GBK, cut to the field width without splitting a
// character, padded with spaces.
std::string ModelKey(std::string_view model);
std::string NumberKey(std::string_view number);

// ---------------------------------------------------------------- key rule --
// One rule for the keys of both files, record numbers and bearing models,
// whichever window types, stores or compares them: a key is folded by
// putting every letter into its capital where GBK holds the capital in as
// many bytes (ASCII and full-width Latin letters, Greek, Cyrillic, the small
// Roman numerals), so a folded key keeps its width in its field.  Every
// other character stays as it is: Chinese characters, digits, signs, and the
// pinyin vowels, whose capitals GBK lacks.  Two keys are the same key when
// they fold alike.

// The rule on GBK bytes, as a field stores them.  The second byte of a
// double-byte character is never taken for a letter of its own; a byte that
// starts no character is left as it is.
std::string FoldKeyGbk(std::string_view gbk);

// The rule on a text: what the key boxes show once the focus leaves them,
// and the key a look-up searches for.  A character GBK cannot hold (it is
// never stored) stays as it is.
std::string FoldKey(std::string_view utf8);

// How a search compares its key with the key fields of a file.
enum class KeyMatch {
  Exact,   // the stored bytes as they are: case-sensitive
  // By the key rule.  The first field that holds the folded key byte for byte
  // wins (so a key stored by the main window, which stores keys folded, is
  // found exactly as before); otherwise the first field that folds alike
  // (a key another window or an older program stored in small letters).
  Folded,
};

// True when the text holds only spaces and NUL characters (an all-zero slot
// decodes to NUL characters, which are kept as stored).
bool IsBlank(std::string_view text);

// Eight 0/1 digits, most significant first (any non-zero digit counts as 1).
using FlagDigits = std::array<std::uint8_t, 8>;
std::uint8_t PackFlags(const FlagDigits& digits);
FlagDigits UnpackFlags(std::uint8_t flags);

// ------------------------------------------------------------------ errors --

struct RecordError {
  enum class Kind {
    None,
    Open,            // cannot open or create the file
    Read,            // read failed, or the file changed while being read
    Write,           // write or flush failed (disk full, ...)
    Replace,         // the rewritten file could not take the catalogue's place
    TooManyRecords,  // an append would pass record 32767
    NoSuchRecord,    // a record number outside 1..count
  };
  Kind kind = Kind::None;
  std::string path;   // the file concerned
  std::string cause;  // short Chinese description of the cause
  int sysErrno = 0;   // errno of the failing call, 0 when none

  bool failed() const { return kind != Kind::None; }
  // A Chinese message the windows can show, e.g. "无法写入文件 <path>：磁盘已满".
  std::string Message() const;
};

template <class T>
struct RecordResult {
  T value{};
  RecordError error;

  bool ok() const { return !error.failed(); }
  explicit operator bool() const { return ok(); }
  static RecordResult Fail(RecordError e) { return RecordResult{T{}, std::move(e)}; }
};

// ------------------------------------------------------------------- paths --

// The files in `folder`, joined with the platform's separator.
std::filesystem::path GearPath(const std::filesystem::path& folder);
std::filesystem::path BearingPath(const std::filesystem::path& folder);
std::filesystem::path TempPath(const std::filesystem::path& folder);

// ------------------------------------------------------- file-level access --
// These take the path of any record file (the combiner reads arbitrary
// catalogue files).  A missing file is created empty; opening never
// truncates.  A file that exists but cannot be opened for writing is still
// read by the reading routines.

// Number of whole records.
RecordResult<std::size_t> CountRecords(const std::filesystem::path& path, std::size_t slot);

// Walks the whole records in file order, handing record number k (from 1) and
// its slot bytes to `visit`, which returns false to stop the walk.  Gives the
// counter: the number of the last record handed over (the record count when
// the walk was not stopped).  The file is read in large blocks.  An exception
// thrown by `visit` ends the walk and comes back as a read error (the file is
// closed), like every other failure.
using SlotVisitor = std::function<bool(std::size_t k, std::span<const unsigned char> slot)>;
RecordResult<std::size_t> RecordScan(const std::filesystem::path& path, std::size_t slot,
                                     const SlotVisitor& visit);

// As RecordScan, but the file is only opened for reading and never created:
// a missing file is an Open error (sysErrno ENOENT).  Used for files the
// program must not change, such as a combiner source.
RecordResult<std::size_t> ScanExisting(const std::filesystem::path& path, std::size_t slot,
                                       const SlotVisitor& visit);

// Appends whole 48-byte catalogue slots, given back to back in `slots`, after
// the last whole record in one write.  Refused with TooManyRecords (nothing
// written) when the file would pass record 32767.  A failed write is taken
// back, so the file keeps exactly its old records.  Gives the record count
// after the append.
RecordResult<std::size_t> AppendBearingSlots(const std::filesystem::path& path, std::string_view slots);

RecordResult<ShaftRecord> ReadShaft(const std::filesystem::path& path, std::size_t k);
RecordResult<BearingRecord> ReadBearing(const std::filesystem::path& path, std::size_t k);

RecordResult<std::vector<ShaftRecord>> ReadAllShafts(const std::filesystem::path& path);
RecordResult<std::vector<BearingRecord>> ReadAllBearings(const std::filesystem::path& path);

// Writes the record as record N+1 (over a trailing partial slot, if any) and
// gives its number.  Refused with TooManyRecords when N is already 32767.
RecordResult<std::size_t> AppendShaft(const std::filesystem::path& path, const ShaftRecord& r);
RecordResult<std::size_t> AppendBearing(const std::filesystem::path& path, const BearingRecord& r);

// Overwrites existing record k (1..N) in place.
RecordResult<std::size_t> ReplaceShaft(const std::filesystem::path& path, std::size_t k,
                                       const ShaftRecord& r);
RecordResult<std::size_t> ReplaceBearing(const std::filesystem::path& path, std::size_t k,
                                         const BearingRecord& r);

// Number of the first record whose key field equals the key (compared on the
// stored GBK bytes, case-sensitive unless `match` says Folded), 0 when none
// does.
RecordResult<std::size_t> LocateShaft(const std::filesystem::path& path, std::string_view number,
                                      KeyMatch match = KeyMatch::Exact);
RecordResult<std::size_t> LocateBearing(const std::filesystem::path& path, std::string_view model,
                                        KeyMatch match = KeyMatch::Exact);

// Replaces the whole file `target` by `records`, in order.  The records are
// written to `temp` (created or emptied), flushed to disk, and `temp` is then
// renamed over `target`, so at every moment `target` holds either the old or
// the new catalogue in full; a catalogue that exists keeps its permission
// bits (files::WriteFileAtomicallyThrough).  On failure `target` is
// untouched and `temp` is removed.  Gives the number of records written.
RecordResult<std::size_t> RewriteBearingFile(const std::filesystem::path& target,
                                             const std::filesystem::path& temp,
                                             const std::vector<BearingRecord>& records);

// -------------------------------------------------- the program's routines --
// `folder` is the program's folder, which holds gear.sav and bearing.sav.

// The first catalogue record whose model equals the key; an all-zero record
// (blank model) when none does.
RecordResult<BearingRecord> FindBearing(const std::filesystem::path& folder, std::string_view model,
                                        KeyMatch match = KeyMatch::Exact);

// The first gear.sav record whose number equals the key; an all-zero record
// when none does.
RecordResult<ShaftRecord> FindShaft(const std::filesystem::path& folder, std::string_view number,
                                    KeyMatch match = KeyMatch::Exact);

// Appends a catalogue record (dimensions 0) unless the model is there already
// (compared as `match` says).  True when it appended; false when the model
// was found (the file is then unchanged).
RecordResult<bool> AddBearingIfMissing(const std::filesystem::path& folder, std::string_view model,
                                       std::uint8_t type, float e, float Y1, float Y2, float Cr,
                                       KeyMatch match = KeyMatch::Exact);

// bearing.sav rewritten from `records` through temp.sav.
RecordResult<std::size_t> RewriteCatalogue(const std::filesystem::path& folder,
                                           const std::vector<BearingRecord>& records);

}  // namespace taliset::records
