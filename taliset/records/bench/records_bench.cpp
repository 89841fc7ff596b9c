// Look-ups in full-size files: 32767 catalogue bearings and 32767 shaft
// systems, the key at the very end, so every routine walks the whole file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "records/catalogue.h"
#include "records/record_files.h"
#include "records/viewer.h"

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

// ------------------------------------------------------------ catalogue --

// A catalogue of n bearings in random order: twenty model beginnings in mixed
// case, types 0..4, bores 10..500.
std::vector<BearingRecord> RandomCatalogue(std::size_t n, unsigned seed, const char* tag = "") {
  static const char* const kBeginnings[] = {"SKF", "skf", "NSK", "nsk", "FAG", "NTN", "ZWZ", "HRB", "LYC", "TIM",
                                            "KOY", "INA", "NAC", "C3G", "230", "222", "NU2", "7",   "轴承", "Ina"};
  std::mt19937 rng(seed);
  std::vector<BearingRecord> list;
  list.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    BearingRecord b;
    b.Model = std::string(kBeginnings[rng() % 20]) + tag + std::to_string(i);
    b.Type = static_cast<std::uint8_t>(rng() % 5);
    b.d = static_cast<std::int16_t>(10 + rng() % 491);
    b.D = static_cast<std::int16_t>(b.d * 2);
    b.B = static_cast<std::int16_t>(b.d / 3);
    b.e = 0.3456789f;
    b.Y1 = 1.9f;
    b.Y2 = 2.9f;
    b.Cr = 100.0f + static_cast<float>(i);
    list.push_back(std::move(b));
  }
  return list;
}

struct CatalogueFolder {
  fs::path dir;
  explicit CatalogueFolder(const char* name) {
    dir = Files().dir / name;
    fs::create_directories(dir);
  }
  ~CatalogueFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// The data manager's load: read bearing.sav, sort, make every list line.
void BM_CatalogueLoadSortLines(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  CatalogueFolder f("load");
  if (!RewriteCatalogue(f.dir, RandomCatalogue(n, 1))) state.SkipWithError("setup");
  for (auto _ : state) {
    auto list = ReadAllBearings(BearingPath(f.dir));
    if (!list) state.SkipWithError("read");
    SortCatalogue(list.value);
    std::vector<std::string> lines;
    lines.reserve(list.value.size());
    for (const auto& r : list.value) lines.push_back(CatalogueLine(r));
    benchmark::DoNotOptimize(lines);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CatalogueLoadSortLines)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();

// What the data manager must do before it can show the list when the list
// box asks for the lines of the visible rows only (model/view): read and sort.
void BM_CatalogueLoadSort(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  CatalogueFolder f("loadsort");
  if (!RewriteCatalogue(f.dir, RandomCatalogue(n, 1))) state.SkipWithError("setup");
  for (auto _ : state) {
    auto list = ReadAllBearings(BearingPath(f.dir));
    if (!list) state.SkipWithError("read");
    SortCatalogue(list.value);
    benchmark::DoNotOptimize(list);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CatalogueLoadSort)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();

// The two halves of the load on their own: reading and decoding the file, and
// making the list lines.
void BM_CatalogueRead(benchmark::State& state) {
  CatalogueFolder f("read");
  if (!RewriteCatalogue(f.dir, RandomCatalogue(32767, 1))) state.SkipWithError("setup");
  for (auto _ : state) {
    auto list = ReadAllBearings(BearingPath(f.dir));
    if (!list) state.SkipWithError("read");
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_CatalogueRead)->Unit(benchmark::kMillisecond);

void BM_CatalogueLines(benchmark::State& state) {
  const auto list = RandomCatalogue(32767, 1);
  for (auto _ : state) {
    std::vector<std::string> lines;
    lines.reserve(list.size());
    for (const auto& r : list) lines.push_back(CatalogueLine(r));
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_CatalogueLines)->Unit(benchmark::kMillisecond);

void BM_CatalogueSort(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const auto base = RandomCatalogue(n, 2);
  for (auto _ : state) {
    state.PauseTiming();
    auto list = base;
    state.ResumeTiming();
    SortCatalogue(list);
    benchmark::DoNotOptimize(list);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CatalogueSort)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();

// "更新" without an edit: sort, write temp.sav, fsync, rename over bearing.sav.
void BM_CatalogueUpdate(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  CatalogueFolder f("update");
  const auto base = RandomCatalogue(n, 3);
  for (auto _ : state) {
    state.PauseTiming();
    auto list = base;
    state.ResumeTiming();
    if (!SortAndRewrite(f.dir, list)) state.SkipWithError("rewrite");
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CatalogueUpdate)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();

// The combiner: a source of n records (half of them the catalogue's models in
// lower case, half new) merged into a catalogue of n/2 records, which is cut
// back between iterations.
void BM_CombinerMerge(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  CatalogueFolder f("merge");
  const std::size_t half = (n + 1) / 2;
  auto catalogue = RandomCatalogue(half, 4, "X");
  auto source = RandomCatalogue(n - half, 5, "NEW");
  for (const auto& r : catalogue) {
    BearingRecord lower = r;
    for (char& c : lower.Model)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    source.push_back(lower);
  }
  std::shuffle(source.begin(), source.end(), std::mt19937(6));
  if (!RewriteCatalogue(f.dir, catalogue)) state.SkipWithError("setup");
  if (!RewriteBearingFile(f.dir / "source.sav", TempPath(f.dir), source)) state.SkipWithError("setup");
  const std::uintmax_t base = fs::file_size(BearingPath(f.dir));
  for (auto _ : state) {
    const MergeOutcome out = MergeCatalogue(f.dir / "source.sav", BearingPath(f.dir));
    if (out.error.failed() || out.addedCount != n - half) state.SkipWithError("merge");
    state.PauseTiming();
    fs::resize_file(BearingPath(f.dir), base);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CombinerMerge)->Arg(8192)->Arg(16384)->Arg(32767)->Unit(benchmark::kMillisecond)->Complexity();

// ---------------------------------------------------------------- viewer --
// Full files of 32767 records (the catalogue of the look-up benchmarks above).

// The bearing list: every record read and kept (the list view asks for the
// lines of the rows it shows).
void BM_ViewerListBearings(benchmark::State& state) {
  const fs::path file = BearingPath(Files().dir);
  for (auto _ : state) {
    auto list = ListBearings(file);
    if (!list || list.value.size() != kMaxAppendRecords) state.SkipWithError("list");
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_ViewerListBearings)->Unit(benchmark::kMillisecond);

// The same with every line made, as a list of one item per line would need.
void BM_ViewerListBearingsWithLines(benchmark::State& state) {
  const fs::path file = BearingPath(Files().dir);
  const numtext::NumberLocale loc = numtext::NumberLocale::FullStop();
  for (auto _ : state) {
    auto list = ListBearings(file);
    std::vector<std::string> lines;
    lines.reserve(list.value.size());
    for (const auto& r : list.value) lines.push_back(ViewerBearingLine(r, loc));
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_ViewerListBearingsWithLines)->Unit(benchmark::kMillisecond);

// Filtering by bore: only the matching records are decoded.
void BM_ViewerFilterBore(benchmark::State& state) {
  const fs::path file = BearingPath(Files().dir);
  const BearingFilter filter = ParseBearingFilter("120");
  for (auto _ : state) {
    auto list = ListBearings(file, filter);
    if (!list) state.SkipWithError("filter");
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_ViewerFilterBore)->Unit(benchmark::kMillisecond);

void BM_ViewerListShafts(benchmark::State& state) {
  const fs::path file = GearPath(Files().dir);
  for (auto _ : state) {
    auto list = ListShafts(file);
    if (!list || list.value.size() != kMaxAppendRecords) state.SkipWithError("list");
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_ViewerListShafts)->Unit(benchmark::kMillisecond);

void BM_ViewerListShaftsWithLines(benchmark::State& state) {
  const fs::path file = GearPath(Files().dir);
  const numtext::NumberLocale loc = numtext::NumberLocale::FullStop();
  for (auto _ : state) {
    auto list = ListShafts(file);
    std::vector<std::string> lines;
    lines.reserve(list.value.size());
    for (const auto& r : list.value) lines.push_back(ViewerShaftLine(r, loc));
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_ViewerListShaftsWithLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
