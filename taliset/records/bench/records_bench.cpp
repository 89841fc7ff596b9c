// Look-ups in full-size files: 32767 catalogue bearings and 32767 shaft
// systems, the key at the very end, so every routine walks the whole file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "records/record_files.h"

namespace fs = std::filesystem;
using namespace taliset;
using namespace taliset::records;

namespace {

struct Folder {
  fs::path dir;
  std::uintmax_t catalogueBytes = 0;

  Folder() {
    char name[] = "/tmp/taliset_bench_XXXXXX";
    if (!::mkdtemp(name)) std::abort();
    dir = name;
    std::string bearings, shafts;
    for (std::size_t i = 1; i <= kMaxAppendRecords - 1; ++i) {
      BearingRecord b;
      b.Model = "BRG" + std::to_string(i);
      b.Cr = static_cast<float>(i);
      const auto bs = EncodeBearing(b);
      bearings.append(bs.begin(), bs.end());
      ShaftRecord s;
      s.Number = "NO" + std::to_string(i);
      s.P1 = 1;
      const auto ss = EncodeShaft(s);
      shafts.append(ss.begin(), ss.end());
    }
    // The 32767th records: the keys the benchmarks look for.
    BearingRecord last;
    last.Model = "轴承LAST";
    last.Cr = 1;
    const auto lb = EncodeBearing(last);
    bearings.append(lb.begin(), lb.end());
    ShaftRecord lastShaft;
    lastShaft.Number = "编号LAST";
    lastShaft.P1 = 1;
    const auto ls = EncodeShaft(lastShaft);
    shafts.append(ls.begin(), ls.end());
    std::ofstream(BearingPath(dir), std::ios::binary) << bearings;
    std::ofstream(GearPath(dir), std::ios::binary) << shafts;
    catalogueBytes = bearings.size();
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

Folder& Files() {
  static Folder f;
  return f;
}

void BM_FindBearingLast(benchmark::State& state) {
  const fs::path dir = Files().dir;
  for (auto _ : state) {
    auto r = FindBearing(dir, "轴承LAST");
    if (!r.ok() || r.value.Cr != 1) state.SkipWithError("not found");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FindBearingLast)->Unit(benchmark::kMillisecond);

void BM_FindShaftLast(benchmark::State& state) {
  const fs::path dir = Files().dir;
  for (auto _ : state) {
    auto r = FindShaft(dir, "编号LAST");
    if (!r.ok() || r.value.P1 != 1) state.SkipWithError("not found");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FindShaftLast)->Unit(benchmark::kMillisecond);

// A copy of the catalogue holding 32766 records: a new model is appended as
// record 32767, and the copy is cut back to its size between iterations.
void BM_AddBearingIfMissingNew(benchmark::State& state) {
  Folder& f = Files();
  const fs::path copyDir = f.dir / "copy";
  fs::create_directory(copyDir);
  const fs::path catalogue = BearingPath(copyDir);
  fs::copy_file(BearingPath(f.dir), catalogue, fs::copy_options::overwrite_existing);
  const std::uintmax_t base = f.catalogueBytes - kBearingSlot;
  fs::resize_file(catalogue, base);
  for (auto _ : state) {
    auto r = AddBearingIfMissing(copyDir, "NEWMODEL", 0, 0.3f, 2.1f, 3.2f, 150.5f);
    if (!r.ok() || !r.value) state.SkipWithError("not appended");
    state.PauseTiming();
    fs::resize_file(catalogue, base);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddBearingIfMissingNew)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
