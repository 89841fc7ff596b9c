// Arbitrary bytes as a combiner source, merged into a fixed catalogue whose
// models overlap the source's in any case: the merge completes, never
// changes a stored record, appends only plausible records whose case-folded
// models are new, each once, with their field bytes unchanged, and never
// writes to the source.  The first input byte picks the catalogue size.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>

#include "records/catalogue.h"
#include "records/record_files.h"

using namespace taliset;
using namespace taliset::records;
namespace fs = std::filesystem;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

const fs::path& Folder() {
  static const fs::path* dir = [] {
    std::string name =
        std::string(fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + "/taliset_merge_fuzz_XXXXXX";
    Check(::mkdtemp(name.data()) != nullptr);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Folder(), ec);
    });
    return new fs::path(name);
  }();
  return *dir;
}

void Put(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const fs::path& dir = Folder();
  const std::string source(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string catalogue;
  for (int i = 0; i < data[0] % 16; ++i) {
    BearingRecord r;
    r.Model = (i % 2 ? "n" : "N") + std::to_string(i);  // mixed case
    r.Cr = 10;
    const auto s = EncodeBearing(r);
    catalogue.append(s.begin(), s.end());
  }
  Put(BearingPath(dir), catalogue);
  Put(dir / "source.sav", source);

  const MergeOutcome out = MergeCatalogue(dir / "source.sav", BearingPath(dir));
  Check(!out.error.failed() && !out.sourceMissing);
  const std::string after = Contents(BearingPath(dir));
  Check(after.size() == catalogue.size() + out.addedCount * kBearingSlot);
  Check(after.compare(0, catalogue.size(), catalogue) == 0);
  Check(Contents(dir / "source.sav") == source);

  std::unordered_set<std::string> seen;
  for (std::size_t at = 0; at < catalogue.size(); at += kBearingSlot)
    seen.insert(FoldKeyGbk(catalogue.substr(at, kModelBytes)));
  for (std::size_t k = 0; k < out.addedCount; ++k) {
    const std::string slot = after.substr(catalogue.size() + k * kBearingSlot, kBearingSlot);
    const BearingRecord r =
        DecodeBearing(std::span(reinterpret_cast<const unsigned char*>(slot.data()), slot.size()));
    Check(IsPlausibleBearing(r));
    Check(seen.insert(FoldKeyGbk(slot.substr(0, kModelBytes))).second);
    bool copied = false;
    for (std::size_t at = 0; at + kBearingSlot <= source.size() && !copied; at += kBearingSlot)
      copied = source.compare(at, kBearingFieldBytes, slot, 0, kBearingFieldBytes) == 0;
    Check(copied);
  }

  // Merging again adds nothing.
  const MergeOutcome again = MergeCatalogue(dir / "source.sav", BearingPath(dir));
  Check(!again.error.failed() && again.addedCount == 0 && Contents(BearingPath(dir)) == after);
  return 0;
}
