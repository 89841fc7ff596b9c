// Batch throughput of designcalc: cases per second through JSON Lines in
// and JSON Lines out, per program, as `designcalc PROGRAM < cases.jsonl`
// runs them (the same reading, running and writing, without the process).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "corvane/chain_cli.h"
#include "designcalc/driver.h"
#include "mirrow/gear_cli.h"
#include "pellan/cutting_cli.h"
#include "quenby/shaft_cli.h"
#include "taliset/life_cli.h"

namespace {

using designcalc::Calculation;

constexpr int kCases = 1000;

// Standard output as a pipe takes it: the bytes pass and are counted, not
// kept.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t bytes = 0;

 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) ++bytes;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    bytes += static_cast<std::size_t>(n);
    return n;
  }
};

// A sweep of one quantity over `kCases` lines: `head` and `tail` around the
// swept value.
std::string Sweep(const std::string& head, double first, double step, const std::string& tail) {
  std::string lines;
  for (int k = 0; k < kCases; ++k) lines += head + std::to_string(first + step * k) + tail + "\n";
  return lines;
}

void Batch(benchmark::State& state, const Calculation& calculation, const std::string& lines,
           designcalc::Mode mode = designcalc::Mode::Quantities) {
  designcalc::Settings settings;
  settings.mode = mode;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::istringstream in(lines);
    CountingBuffer sink;
    std::ostream out(&sink);
    std::ostringstream err;
    designcalc::CaseWriter writer(out, err, designcalc::Output::JsonLines, designcalc::Document::None, {});
    const int status = designcalc::RunCases(in, writer, calculation, settings);
    if (status != designcalc::kAllComputed) state.SkipWithError("a case failed");
    bytes = sink.bytes;
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kCases);
  state.counters["output_bytes_per_case"] = static_cast<double>(bytes) / kCases;
}

void BM_Taliset(benchmark::State& state) {
  Batch(state, taliset::LifeCalculation(),
        Sweep(R"({"number":"R-001","P1":10,"n":1000,"L":)", 250, 0.1,
              R"(,"L1":80,"d1":200,"BTA1":12,"direction1":"left","L2":70,"d2":100,"BTA2":12,"direction2":"right",)"
              R"("modelA":"30210","typeA":1,"eA":0.4,"Y1A":1.5,"CrA":80,"modelB":"30212","eB":0.4,"Y1B":1.5,"CrB":80})"));
}

void BM_TalisetForm(benchmark::State& state) {
  Batch(state, taliset::LifeCalculation(),
        Sweep(R"({"txtParameter_0":"R-001","txtParameter_1":"10","txtParameter_2":"1000","txtParameter_3":")", 250,
              0.1,
              R"(","txtGear_0":"80","txtGear_1":"200","txtGear_4":"70","txtGear_5":"100","txtBearingA_0":"22210",)"
              R"("txtBearingA_1":"0.3","txtBearingA_2":"2.2","txtBearingA_3":"3.3","txtBearingA_4":"100",)"
              R"("txtBearingB_0":"22212","txtBearingB_1":"0.3","txtBearingB_2":"2.2","txtBearingB_3":"3.3",)"
              R"("txtBearingB_4":"100"})"),
        designcalc::Mode::Form);
}

void BM_Corvane(benchmark::State& state) {
  Batch(state, corvane::ChainCalculation(),
        Sweep(R"({"P":7.5,"n1":970,"n2":330,"ve":2,"z1":21,"A":40,"ka":1,"Kz":1.11,"Km":1,"p":)", 12.7, 0.01,
              R"(,"zp":1,"Q":21800,"q":1,"theta":20,"s":4,"lubrication":"III"})"));
}

void BM_Mirrow(benchmark::State& state) {
  Batch(state, mirrow::GearCalculation(), Sweep(R"({"Mn":2,"Beta":)", 5, 0.02, R"(,"Z1":17,"Z2":40})"));
}

void BM_Quenby(benchmark::State& state) {
  Batch(state, quenby::ShaftCalculation(), Sweep(R"({"L":)", 800, 1, "}"));
}

void BM_Pellan(benchmark::State& state) {
  Batch(state, pellan::CuttingCalculation(), Sweep(R"({"v":)", 50, 0.2, R"(,"d":50,"fz":0.1,"z":4})"));
}

BENCHMARK(BM_Taliset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TalisetForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Corvane)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mirrow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Quenby)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pellan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
