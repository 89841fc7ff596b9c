// Arbitrary bytes as the content of bearing.sav and gear.sav: every routine
// completes, sees exactly the whole slots, finds each record by its stored
// key no later than its own position, appends without touching stored
// records, and a rewrite stores exactly the list it was given.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "records/record_files.h"

using namespace taliset;
using namespace taliset::records;
namespace fs = std::filesystem;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// Created once, removed when the fuzzer exits; never destroyed before that.
const fs::path& Folder() {
  static const fs::path* dir = [] {
    // A memory file system keeps the flush of every rewrite cheap.
    std::string name = std::string(fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + "/taliset_scan_fuzz_XXXXXX";
    Check(::mkdtemp(name.data()) != nullptr);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    return new fs::path(name);
  }();
  return *dir;
}

void Put(const fs::path& p, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = Folder();
  const std::string original(reinterpret_cast<const char*>(data), size);
  Put(BearingPath(dir), data, size);
  Put(GearPath(dir), data, size);
  const std::string key = original.substr(0, std::min<std::size_t>(size, 13));

  Check(FindBearing(dir, key).ok());
  Check(FindShaft(dir, key).ok());

  const auto shafts = ReadAllShafts(GearPath(dir));
  Check(shafts.ok() && shafts.value.size() == size / kShaftSlot);
  const auto bearings = ReadAllBearings(BearingPath(dir));
  Check(bearings.ok() && bearings.value.size() == size / kBearingSlot);

  for (std::size_t k = 0; k < bearings.value.size() && k < 8; ++k) {
    const std::string stored = original.substr(k * kBearingSlot, kModelBytes);
    if (ModelKey(bearings.value[k].Model) != stored) continue;  // text not valid GBK
    const auto at = LocateBearing(BearingPath(dir), bearings.value[k].Model);
    Check(at.ok() && at.value >= 1 && at.value <= k + 1);
    Check(original.compare((at.value - 1) * kBearingSlot, kModelBytes, stored) == 0);
  }

  const auto added = AddBearingIfMissing(dir, "新型号NEW", 1, 0.5f, 1.5f, 0, 33.2f);
  Check(added.ok());
  const std::string after = Contents(BearingPath(dir));
  const std::size_t whole = bearings.value.size() * kBearingSlot;
  if (added.value) {
    Check(after.size() == whole + kBearingSlot && after.compare(0, whole, original, 0, whole) == 0);
    Check(ReadBearing(BearingPath(dir), bearings.value.size() + 1).value.Cr == 33.2f);
  } else {
    Check(after == original);
  }

  const auto rewritten = RewriteCatalogue(dir, bearings.value);
  Check(rewritten.ok() && rewritten.value == bearings.value.size());
  std::string expected;
  for (const auto& b : bearings.value) {
    const auto s = EncodeBearing(b);
    expected.append(s.begin(), s.end());
  }
  Check(Contents(BearingPath(dir)) == expected);
  Check(!fs::exists(TempPath(dir)));
  return 0;
}
