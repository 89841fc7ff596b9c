// File access for the record files: POSIX descriptors, positioned reads and
// writes in large blocks, and errors carried back as values.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "files/atomic_file.h"
#include "files/errno_cause.h"
#include "records/record_files.h"

namespace taliset::records {

namespace fs = std::filesystem;

namespace {

// Records handed to a visitor per block read: about 64 KiB per system call.
constexpr std::size_t kBlockBytes = 64 * 1024;

// Keeps the raw errno as the last field next to its text, so callers such as OpenForReading can
// branch on the number instead of parsing the message.
RecordError SysError(RecordError::Kind kind, const fs::path& path, int err) {
  return RecordError{kind, path.string(), files::ErrnoCause(err), err};
}

// Errors that do not come from a system call carry errno 0, so OpenForReading's read-only fallback
// never fires on them.
RecordError PlainError(RecordError::Kind kind, const fs::path& path, std::string cause) {
  return RecordError{kind, path.string(), std::move(cause), 0};
}

// Move-only owner of one descriptor, with -1 meaning none. Drop closes silently for the destructor
// and error paths, while Close reports the result of the close; moving hands the descriptor over
// and leaves -1 behind, so it is closed exactly once.
class File {
 public:
  File() = default;
  File(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}
  File(File&& o) noexcept : fd_(std::exchange(o.fd_, -1)), path_(std::move(o.path_)) {}
  File& operator=(File&& o) noexcept {
    // Without the self-check, Drop would close the descriptor first, and the exchange would then
    // read -1 from this same object, losing the file.
    if (this != &o) {
      Drop();
      fd_ = std::exchange(o.fd_, -1);
      path_ = std::move(o.path_);
    }
    return *this;
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { Drop(); }

  int fd() const { return fd_; }
  const fs::path& path() const { return path_; }

  // Closes and reports a failure of the close itself (delayed write errors).
  RecordError Close() {
    // The descriptor is taken out before closing, so a failed close is never retried by a second
    // Close or by the destructor.
    const int fd = std::exchange(fd_, -1);
    if (fd >= 0 && ::close(fd) != 0) return SysError(RecordError::Kind::Write, path_, errno);
    return {};
  }

 private:
  void Drop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
  fs::path path_;
};

// Reads the size from the open descriptor with fstat. Directories, FIFOs and devices are refused
// as an Open error. On failure *size is left untouched, so every caller returns before using it.
RecordError CheckRegular(const File& f, std::size_t* size) {
  struct stat st;
  if (::fstat(f.fd(), &st) != 0) return SysError(RecordError::Kind::Read, f.path(), errno);
  if (!S_ISREG(st.st_mode)) return PlainError(RecordError::Kind::Open, f.path(), "不是普通文件");
  *size = static_cast<std::size_t>(st.st_size);
  return {};
}

// Opens for reading and writing, creating a missing file; never truncates.
RecordResult<File> OpenForUpdate(const fs::path& path) {
  // Mode 0666 is reduced by the process umask. O_CLOEXEC keeps the descriptor out of programs
  // started with exec.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return RecordResult<File>::Fail(SysError(RecordError::Kind::Open, path, errno));
  return {File(fd, path), {}};
}

// As OpenForUpdate, but a file that exists and may only be read is read.
RecordResult<File> OpenForReading(const fs::path& path) {
  auto f = OpenForUpdate(path);
  // Only permission and read-only-filesystem failures get a second, read-only try. Any other
  // failure is returned as it came, and a missing file has already been created empty by
  // OpenForUpdate.
  if (f.ok() || (f.error.sysErrno != EACCES && f.error.sysErrno != EPERM && f.error.sysErrno != EROFS))
    return f;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // The error reported is the one from the read-write attempt, not from this retry.
  if (fd < 0) return f;  // report why it could not be opened or created
  return {File(fd, path), {}};
}

// pread may deliver fewer bytes than asked, so it loops until len bytes arrive, retrying on EINTR.
// A return of 0 means end of file before len, i.e. the file shrank after its size was taken.
RecordError ReadAt(const File& f, std::size_t offset, unsigned char* buf, std::size_t len) {
  std::size_t done = 0;
  while (done < len) {
    const ssize_t n = ::pread(f.fd(), buf + done, len - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return SysError(RecordError::Kind::Read, f.path(), errno);
    }
    if (n == 0) return PlainError(RecordError::Kind::Read, f.path(), "文件在读取时被改短");
    done += static_cast<std::size_t>(n);
  }
  return {};
}

RecordError WriteAt(const File& f, std::size_t offset, const unsigned char* buf, std::size_t len) {
  std::size_t done = 0;
  while (done < len) {
    const ssize_t n = ::pwrite(f.fd(), buf + done, len - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return SysError(RecordError::Kind::Write, f.path(), errno);
    }
    // A zero-byte pwrite would make the loop spin forever, so it is reported as a full disk.
    if (n == 0) return SysError(RecordError::Kind::Write, f.path(), ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  return {};
}

// Visits every whole slot in order, reading up to perBlock slots per call, and returns the number
// of the last record visited. Bytes past the last whole slot are ignored. Example: slot 100 gives
// perBlock 655, and a 150000-byte file gives count 1500, read as blocks of 655, 655 and 190
// records into one 65500-byte buffer. slot must be non-zero; the public scans check this before
// calling.
RecordResult<std::size_t> ScanOpen(const File& f, std::size_t slot, const SlotVisitor& visit) {
  std::size_t size = 0;
  if (auto e = CheckRegular(f, &size); e.failed()) return RecordResult<std::size_t>::Fail(e);
  const std::size_t count = size / slot;
  // A slot larger than 64 KiB would make the quotient 0, so at least one slot is read per call.
  const std::size_t perBlock = std::max<std::size_t>(1, kBlockBytes / slot);
  // The buffer is sized for the smaller of the whole file and one block, so an empty file
  // allocates nothing and the loop returns 0.
  std::vector<unsigned char> block(std::min(count, perBlock) * slot);
  std::size_t k = 0;
  while (k < count) {
    const std::size_t n = std::min(perBlock, count - k);
    if (auto e = ReadAt(f, k * slot, block.data(), n * slot); e.failed())
      return RecordResult<std::size_t>::Fail(e);
    for (std::size_t i = 0; i < n; ++i) {
      // k is advanced before the call, so the visitor sees 1-based numbers, and a stop returns the
      // number of the record it stopped on.
      ++k;
      if (!visit(k, std::span<const unsigned char>(block.data() + i * slot, slot))) return {k, {}};
    }
  }
  return {k, {}};
}

// The slot width is taken from the encoded bytes. The record is written at count*slot, not at end
// of file, so a partial tail is overwritten: with size 250 and slot 100, count is 2 and the write
// covers bytes 200..299.
RecordResult<std::size_t> AppendOpen(File& f, std::span<const unsigned char> bytes) {
  const std::size_t slot = bytes.size();
  std::size_t size = 0;
  if (auto e = CheckRegular(f, &size); e.failed()) return RecordResult<std::size_t>::Fail(e);
  const std::size_t count = size / slot;
  // Refuses once the file holds kMaxAppendRecords, so after a successful append the count never
  // exceeds the limit.
  if (count >= kMaxAppendRecords)
    return RecordResult<std::size_t>::Fail(PlainError(
        RecordError::Kind::TooManyRecords, f.path(),
        "文件已有 " + std::to_string(count) + " 个记录，最多只能有 " +
            std::to_string(kMaxAppendRecords) + " 个记录"));
  if (auto e = WriteAt(f, count * slot, bytes.data(), slot); e.failed()) {
    // Take back a partly written slot so the file is as it was.
    if (::ftruncate(f.fd(), static_cast<off_t>(size)) != 0) {
      // Nothing more to do: a partial slot is not a record.
    }
    return RecordResult<std::size_t>::Fail(e);
  }
  // The new record's 1-based number.
  return {count + 1, {}};
}

// Per-record-type traits: slot width, codec and key builder. They let the templates below serve
// shafts and bearings with one body.
template <class Record>
struct Layout;

template <>
struct Layout<ShaftRecord> {
  static constexpr std::size_t slot = kShaftSlot;
  static ShaftSlot Encode(const ShaftRecord& r) { return EncodeShaft(r); }
  static ShaftRecord Decode(std::span<const unsigned char> b) { return DecodeShaft(b); }
  // The key text is turned into the stored field form, so LocateOpen can compare it byte for byte
  // with the start of each slot.
  static std::string Key(std::string_view k) { return NumberKey(k); }
};

template <>
struct Layout<BearingRecord> {
  static constexpr std::size_t slot = kBearingSlot;
  static BearingSlot Encode(const BearingRecord& r) { return EncodeBearing(r); }
  static BearingRecord Decode(std::span<const unsigned char> b) { return DecodeBearing(b); }
  static std::string Key(std::string_view k) { return ModelKey(k); }
};

// Finishes an operation: a failure to close matters only when all else went well.
template <class T>
RecordResult<T> Finish(File& f, RecordResult<T> r) {
  // Close runs even when r failed, so the descriptor is released. A close error replaces only a
  // success; an earlier error wins.
  RecordError closeError = f.Close();
  if (r.ok() && closeError.failed()) return RecordResult<T>::Fail(closeError);
  return r;
}

template <class Record>
RecordResult<Record> ReadOne(const fs::path& path, std::size_t k) {
  constexpr std::size_t slot = Layout<Record>::slot;
  auto f = OpenForReading(path);
  if (!f) return RecordResult<Record>::Fail(f.error);
  std::size_t size = 0;
  if (auto e = CheckRegular(f.value, &size); e.failed()) return RecordResult<Record>::Fail(e);
  const std::size_t count = size / slot;
  // Numbers are 1-based: k == 0 and anything past the last whole slot are refused before any read.
  // On these early returns the File destructor closes the descriptor.
  if (k < 1 || k > count)
    return RecordResult<Record>::Fail(PlainError(
        RecordError::Kind::NoSuchRecord, path,
        "没有第 " + std::to_string(k) + " 个记录，文件中共有 " + std::to_string(count) + " 个记录"));
  // The slot size is a compile-time constant, so the buffer lives on the stack.
  std::array<unsigned char, slot> buf;
  if (auto e = ReadAt(f.value, (k - 1) * slot, buf.data(), slot); e.failed())
    return RecordResult<Record>::Fail(e);
  return Finish(f.value, RecordResult<Record>{Layout<Record>::Decode(buf), {}});
}

template <class Record>
RecordResult<std::vector<Record>> ReadAll(const fs::path& path) {
  using Out = RecordResult<std::vector<Record>>;
  auto f = OpenForReading(path);
  if (!f) return Out::Fail(f.error);
  std::vector<Record> records;
  std::size_t size = 0;
  if (auto e = CheckRegular(f.value, &size); e.failed()) return Out::Fail(e);
  // One allocation: growing a vector of 32767 records step by step costs
  // more than reading them.
  records.reserve(size / Layout<Record>::slot);
  // The visitor always returns true, so every whole slot is decoded in file order. The record
  // numbers are not needed.
  auto scan = ScanOpen(f.value, Layout<Record>::slot, [&](std::size_t, std::span<const unsigned char> s) {
    records.push_back(Layout<Record>::Decode(s));
    return true;
  });
  if (!scan) return Out::Fail(scan.error);
  return Finish(f.value, Out{std::move(records), {}});
}

template <class Record>
RecordResult<std::size_t> Append(const fs::path& path, const Record& r) {
  // OpenForUpdate creates a missing file, so the first append to a new path returns 1.
  auto f = OpenForUpdate(path);
  if (!f) return RecordResult<std::size_t>::Fail(f.error);
  const auto bytes = Layout<Record>::Encode(r);
  return Finish(f.value, AppendOpen(f.value, bytes));
}

template <class Record>
RecordResult<std::size_t> Replace(const fs::path& path, std::size_t k, const Record& r) {
  constexpr std::size_t slot = Layout<Record>::slot;
  using Out = RecordResult<std::size_t>;
  auto f = OpenForUpdate(path);
  if (!f) return Out::Fail(f.error);
  std::size_t size = 0;
  if (auto e = CheckRegular(f.value, &size); e.failed()) return Out::Fail(e);
  const std::size_t count = size / slot;
  // Only an existing slot may be overwritten, so the file length never changes here; the result is
  // k itself.
  if (k < 1 || k > count)
    return Out::Fail(PlainError(
        RecordError::Kind::NoSuchRecord, path,
        "没有第 " + std::to_string(k) + " 个记录，文件中共有 " + std::to_string(count) + " 个记录"));
  const auto bytes = Layout<Record>::Encode(r);
  if (auto e = WriteAt(f.value, (k - 1) * slot, bytes.data(), slot); e.failed()) return Out::Fail(e);
  return Finish(f.value, Out{k, {}});
}

// Number of the record whose leading key field matches `key` (see KeyMatch),
// with a copy of it; 0 when none does.
template <class Record>
RecordResult<std::size_t> LocateOpen(const File& f, std::string_view keyText, KeyMatch match, Record* found) {
  // In Folded mode the key is folded once, up front, and both tests below compare against that
  // folded form.
  std::string key = Layout<Record>::Key(keyText);
  if (match == KeyMatch::Folded) key = FoldKeyGbk(key);
  std::size_t hit = 0;
  std::size_t foldedHit = 0;  // the first field that folds alike, while no exact one is seen
  Record foldedRecord;
  auto scan = ScanOpen(f, Layout<Record>::slot, [&](std::size_t k, std::span<const unsigned char> s) {
    // A slot whose leading bytes equal the key stops the scan at once. Example: the folded key is
    // "6204ZZ", record 3 holds "6204zz" and record 7 holds "6204ZZ". Record 3 only folds alike, so
    // it becomes foldedHit; record 7 matches exactly and is returned.
    if (std::memcmp(s.data(), key.data(), key.size()) == 0) {
      hit = k;
      if (found) *found = Layout<Record>::Decode(s);
      return false;
    }
    if (match == KeyMatch::Folded && foldedHit == 0 &&
        FoldKeyGbk(std::string_view(reinterpret_cast<const char*>(s.data()), key.size())) == key) {
      foldedHit = k;
      if (found) foldedRecord = Layout<Record>::Decode(s);
    }
    return true;
  });
  // A scan error already has this result type, so it is passed on unchanged.
  if (!scan) return scan;
  // A fold-alike match is used only when no exact one turned up anywhere in the file.
  if (hit == 0 && foldedHit != 0) {
    hit = foldedHit;
    if (found) *found = foldedRecord;
  }
  return {hit, {}};
}

template <class Record>
RecordResult<std::size_t> Locate(const fs::path& path, std::string_view key, KeyMatch match) {
  auto f = OpenForReading(path);
  if (!f) return RecordResult<std::size_t>::Fail(f.error);
  // nullptr skips decoding records that are only counted.
  return Finish(f.value, LocateOpen<Record>(f.value, key, match, nullptr));
}

template <class Record>
RecordResult<Record> Find(const fs::path& path, std::string_view key, KeyMatch match) {
  auto f = OpenForReading(path);
  if (!f) return RecordResult<Record>::Fail(f.error);
  Record found;  // all numbers zero, blank texts
  auto hit = LocateOpen<Record>(f.value, key, match, &found);
  if (!hit) return RecordResult<Record>::Fail(hit.error);
  // A miss is not an error: the caller gets a value-initialized record with no error set.
  return Finish(f.value, RecordResult<Record>{hit.value ? found : Record{}, {}});
}

// Runs one operation so that no exception leaves the library: running out of
// memory on a huge file, or a code-page converter that cannot be opened,
// comes back as an error of the operation like any file-system failure.
template <class F>
auto Guarded(const fs::path& path, RecordError::Kind kind, F&& body) noexcept -> decltype(body()) {
  using Out = decltype(body());
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Out::Fail(PlainError(kind, path, "内存不足"));
  } catch (const std::exception& e) {
    try {
      return Out::Fail(PlainError(kind, path, e.what()));
    } catch (...) {
      Out out;  // the error text itself could not be made
      out.error.kind = kind;
      return out;
    }
  }
}

}  // namespace

// None gives an empty message. The line after the switch covers kind values outside the
// enumerators.
std::string RecordError::Message() const {
  switch (kind) {
    case Kind::None: return {};
    case Kind::Open: return "无法打开文件 " + path + "：" + cause;
    case Kind::Read: return "无法读取文件 " + path + "：" + cause;
    case Kind::Write: return "无法写入文件 " + path + "：" + cause;
    case Kind::Replace: return "无法替换文件 " + path + "：" + cause;
    case Kind::TooManyRecords: return "无法增加记录 " + path + "：" + cause;
    case Kind::NoSuchRecord: return "文件 " + path + "：" + cause;
  }
  return path + "：" + cause;
}

fs::path GearPath(const fs::path& folder) { return folder / "gear.sav"; }
fs::path BearingPath(const fs::path& folder) { return folder / "bearing.sav"; }
fs::path TempPath(const fs::path& folder) { return folder / "temp.sav"; }

// slot 0 yields 0 instead of dividing. As with every OpenForReading caller, a missing file is
// created empty.
RecordResult<std::size_t> CountRecords(const fs::path& path, std::size_t slot) {
  return Guarded(path, RecordError::Kind::Read, [&]() -> RecordResult<std::size_t> {
    auto f = OpenForReading(path);
    if (!f) return RecordResult<std::size_t>::Fail(f.error);
    std::size_t size = 0;
    if (auto e = CheckRegular(f.value, &size); e.failed()) return RecordResult<std::size_t>::Fail(e);
    return Finish(f.value, RecordResult<std::size_t>{slot ? size / slot : 0, {}});
  });
}

RecordResult<std::size_t> RecordScan(const fs::path& path, std::size_t slot, const SlotVisitor& visit) {
  // The visitor is the caller's code: whatever it throws comes back as an error.
  return Guarded(path, RecordError::Kind::Read, [&]() -> RecordResult<std::size_t> {
    auto f = OpenForReading(path);
    if (!f) return RecordResult<std::size_t>::Fail(f.error);
    // ScanOpen divides by slot, so 0 is answered here with no records, after the file is opened.
    if (slot == 0) return Finish(f.value, RecordResult<std::size_t>{0, {}});
    return Finish(f.value, ScanOpen(f.value, slot, visit));
  });
}

RecordResult<std::size_t> ScanExisting(const fs::path& path, std::size_t slot, const SlotVisitor& visit) {
  return Guarded(path, RecordError::Kind::Read, [&]() -> RecordResult<std::size_t> {
    // Plain read-only open without O_CREAT: unlike RecordScan, a missing or unreadable file is an
    // Open error and nothing is created.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return RecordResult<std::size_t>::Fail(SysError(RecordError::Kind::Open, path, errno));
    File f(fd, path);
    if (slot == 0) return Finish(f, RecordResult<std::size_t>{0, {}});
    return Finish(f, ScanOpen(f, slot, visit));
  });
}

namespace {

// slots holds bearing slots laid end to end; bytes past the last whole slot are dropped.
// Everything is written by one WriteAt at count*kBearingSlot, and on failure the file is cut back
// to its old size, so no added slot survives.
RecordResult<std::size_t> AppendSlots(const fs::path& path, std::string_view slots) {
  using Out = RecordResult<std::size_t>;
  auto f = OpenForUpdate(path);
  if (!f) return Out::Fail(f.error);
  std::size_t size = 0;
  if (auto e = CheckRegular(f.value, &size); e.failed()) return Out::Fail(e);
  const std::size_t count = size / kBearingSlot;
  const std::size_t adding = slots.size() / kBearingSlot;
  // With nothing to add, nothing is written and the current count is returned.
  if (adding == 0) return Finish(f.value, Out{count, {}});
  // Example: if the file holds max-2 records, adding 2 passes and adding 3 fails. The result may
  // equal the limit, as with AppendOpen.
  if (count + adding > kMaxAppendRecords)
    return Out::Fail(PlainError(RecordError::Kind::TooManyRecords, path,
                                "文件已有 " + std::to_string(count) + " 个记录，最多只能有 " +
                                    std::to_string(kMaxAppendRecords) + " 个记录"));
  const auto* bytes = reinterpret_cast<const unsigned char*>(slots.data());
  if (auto e = WriteAt(f.value, count * kBearingSlot, bytes, adding * kBearingSlot); e.failed()) {
    if (::ftruncate(f.value.fd(), static_cast<off_t>(size)) != 0) {
      // A partial slot left behind is not a record.
    }
    return Out::Fail(e);
  }
  return Finish(f.value, Out{count + adding, {}});
}

}  // namespace

RecordResult<std::size_t> AppendBearingSlots(const fs::path& path, std::string_view slots) {
  return Guarded(path, RecordError::Kind::Write, [&] { return AppendSlots(path, slots); });
}

RecordResult<ShaftRecord> ReadShaft(const fs::path& path, std::size_t k) {
  return Guarded(path, RecordError::Kind::Read, [&] { return ReadOne<ShaftRecord>(path, k); });
}
RecordResult<BearingRecord> ReadBearing(const fs::path& path, std::size_t k) {
  return Guarded(path, RecordError::Kind::Read, [&] { return ReadOne<BearingRecord>(path, k); });
}

RecordResult<std::vector<ShaftRecord>> ReadAllShafts(const fs::path& path) {
  return Guarded(path, RecordError::Kind::Read, [&] { return ReadAll<ShaftRecord>(path); });
}
RecordResult<std::vector<BearingRecord>> ReadAllBearings(const fs::path& path) {
  return Guarded(path, RecordError::Kind::Read, [&] { return ReadAll<BearingRecord>(path); });
}

RecordResult<std::size_t> AppendShaft(const fs::path& path, const ShaftRecord& r) {
  return Guarded(path, RecordError::Kind::Write, [&] { return Append(path, r); });
}
RecordResult<std::size_t> AppendBearing(const fs::path& path, const BearingRecord& r) {
  return Guarded(path, RecordError::Kind::Write, [&] { return Append(path, r); });
}

RecordResult<std::size_t> ReplaceShaft(const fs::path& path, std::size_t k, const ShaftRecord& r) {
  return Guarded(path, RecordError::Kind::Write, [&] { return Replace(path, k, r); });
}
RecordResult<std::size_t> ReplaceBearing(const fs::path& path, std::size_t k, const BearingRecord& r) {
  return Guarded(path, RecordError::Kind::Write, [&] { return Replace(path, k, r); });
}

RecordResult<std::size_t> LocateShaft(const fs::path& path, std::string_view number, KeyMatch match) {
  return Guarded(path, RecordError::Kind::Read, [&] { return Locate<ShaftRecord>(path, number, match); });
}
RecordResult<std::size_t> LocateBearing(const fs::path& path, std::string_view model, KeyMatch match) {
  return Guarded(path, RecordError::Kind::Read, [&] { return Locate<BearingRecord>(path, model, match); });
}

namespace {

// Encodes all records into one buffer and hands it to WriteFileAtomicallyThrough with the temp
// path. The reported step picks both the error kind and which path the error names. An empty
// vector gives an empty buffer and a result of 0.
RecordResult<std::size_t> Rewrite(const fs::path& target, const fs::path& temp,
                                  const std::vector<BearingRecord>& records) {
  using Out = RecordResult<std::size_t>;
  std::string bytes;
  bytes.reserve(records.size() * kBearingSlot);
  for (const BearingRecord& r : records) {
    const auto s = EncodeBearing(r);
    bytes.append(reinterpret_cast<const char*>(s.data()), s.size());
  }
  const files::WriteOutcome out = files::WriteFileAtomicallyThrough(target.string(), temp.string(), bytes);
  switch (out.step) {
    case files::WriteStep::None: return {records.size(), {}};
    case files::WriteStep::Create: return Out::Fail(SysError(RecordError::Kind::Open, temp, out.error));
    case files::WriteStep::Write: return Out::Fail(SysError(RecordError::Kind::Write, temp, out.error));
    case files::WriteStep::Replace: return Out::Fail(SysError(RecordError::Kind::Replace, target, out.error));
  }
  // Reached only for a step value outside the enumerators.
  return Out::Fail(SysError(RecordError::Kind::Write, temp, out.error));
}

}  // namespace

RecordResult<std::size_t> RewriteBearingFile(const fs::path& target, const fs::path& temp,
                                             const std::vector<BearingRecord>& records) {
  // Errors raised as exceptions name the temp path.
  return Guarded(temp, RecordError::Kind::Write, [&] { return Rewrite(target, temp, records); });
}

// Takes the folder and resolves bearing.sav inside it; exceptions are reported against the folder
// path.
RecordResult<BearingRecord> FindBearing(const fs::path& folder, std::string_view model, KeyMatch match) {
  return Guarded(folder, RecordError::Kind::Read,
                 [&] { return Find<BearingRecord>(BearingPath(folder), model, match); });
}

RecordResult<ShaftRecord> FindShaft(const fs::path& folder, std::string_view number, KeyMatch match) {
  return Guarded(folder, RecordError::Kind::Read, [&] { return Find<ShaftRecord>(GearPath(folder), number, match); });
}

namespace {

// Fields not set here (d, D, B) keep the record's default values. The search and the append share
// one descriptor. AppendOpen takes the size again after the scan, and the result is true only when
// a record was added.
RecordResult<bool> AddIfMissing(const fs::path& folder, std::string_view model, std::uint8_t type, float e,
                                float Y1, float Y2, float Cr, KeyMatch match) {
  using Out = RecordResult<bool>;
  BearingRecord r;
  r.Model = std::string(model);
  r.Type = type;
  r.e = e;
  r.Y1 = Y1;
  r.Y2 = Y2;
  r.Cr = Cr;
  // One open file for the search and the append.
  auto f = OpenForUpdate(BearingPath(folder));
  if (!f) return Out::Fail(f.error);
  auto hit = LocateOpen<BearingRecord>(f.value, model, match, nullptr);
  if (!hit) return Out::Fail(hit.error);
  // A match under the chosen KeyMatch means nothing is written. In Folded mode "6204zz" is not
  // added when "6204ZZ" exists.
  if (hit.value != 0) return Finish(f.value, Out{false, {}});
  auto added = AppendOpen(f.value, EncodeBearing(r));
  if (!added) return Out::Fail(added.error);
  return Finish(f.value, Out{true, {}});
}

}  // namespace

RecordResult<bool> AddBearingIfMissing(const fs::path& folder, std::string_view model, std::uint8_t type,
                                       float e, float Y1, float Y2, float Cr, KeyMatch match) {
  return Guarded(folder, RecordError::Kind::Write,
                 [&] { return AddIfMissing(folder, model, type, e, Y1, Y2, Cr, match); });
}

// The temp file is temp.sav in the same folder as bearing.sav.
RecordResult<std::size_t> RewriteCatalogue(const fs::path& folder, const std::vector<BearingRecord>& records) {
  return RewriteBearingFile(BearingPath(folder), TempPath(folder), records);
}

}  // namespace taliset::records
