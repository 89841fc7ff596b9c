// The modified life of a 20-condition duty cycle with its 200-point curve:
// the engine alone, and the window's model computing from its texts (what
// 计  算 in the modified-life window costs).  Each condition and each curve
// point runs the whole shaft calculation.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/duty_cycle.h"
#include "taliset/modified_life_model.h"
#include "../tests/test_shaft.h"

namespace {

using namespace taliset;

life::DutyCycle TwentyConditions() {
  life::DutyCycle duty;
  duty.bearings[0] = {70, 14.6, 20, 0.5};
  duty.bearings[1] = {85, 18.3, 20, 0.5};
  for (int k = 0; k < 20; ++k) duty.conditions.push_back({5.0 + k, 5.0 + k, 600.0 + 50 * k, 1.0 / 20});
  return duty;
}

void BM_DutyCycleAndCurveInTheEngine(benchmark::State& state) {
  const ShaftInputs shaft = lifemodel::testing::SpurGearShaft();
  const life::DutyCycle duty = TwentyConditions();
  const life::Condition reference = life::ShaftCondition(shaft);
  for (auto _ : state) {
    auto out = life::EvaluateDutyCycle(shaft, duty);
    auto curve = life::LifeCurve(shaft, duty, life::CurveVariable::Speed, 500, 2000, reference);
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(curve);
  }
}
BENCHMARK(BM_DutyCycleAndCurveInTheEngine)->Unit(benchmark::kMillisecond);

void BM_DutyCycleAndCurveThroughTheWindowsModel(benchmark::State& state) {
  lifemodel::FixedShaftSystem source(lifemodel::testing::SpurGearShaft());
  lifemodel::ModifiedLifeModel model(source, numtext::NumberLocale::FullStop());
  const char* d[2] = {"50", "60"};
  const char* D[2] = {"90", "110"};
  for (int b = 0; b < 2; ++b) {
    model.TypeText({lifemodel::Field::Bore, b}, d[b]);
    model.TypeText({lifemodel::Field::Outside, b}, D[b]);
    model.TypeText({lifemodel::Field::C0, b}, "120");
    model.TypeText({lifemodel::Field::Nu, b}, "20");
  }
  std::string table;
  for (int k = 0; k < 20; ++k)
    table += std::to_string(5 + k) + "\t" + std::to_string(600 + 50 * k) + "\t5\n";
  model.Paste(0, 0, table);
  for (auto _ : state) {
    // A change, so that every round computes afresh.
    model.TypeText({lifemodel::Field::Nu, 0}, state.iterations() % 2 ? "20" : "21");
    if (!model.Compute()) state.SkipWithError("the case did not compute");
  }
}
BENCHMARK(BM_DutyCycleAndCurveThroughTheWindowsModel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
