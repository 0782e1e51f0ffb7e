/*
 * Times two calls on their own: turning a double into text, and a keyed change on a table built
 * once before the loop.
 */
#include <benchmark/benchmark.h>

#include "cfgtables/core/DecimalText.hpp"

static void BM_DecimalText(benchmark::State& state) {
  double v = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cfg::decimalText(v));
    // Gives each pass a different number to format.
    v += 0.37;
  }
}
BENCHMARK(BM_DecimalText);

#include "cfgtables/config/AbilityKeysConf.hpp"

static void BM_ChangeDataByKey(benchmark::State& state) {
  cfg::AbilityKeysConf.build();
  for (auto _ : state) benchmark::DoNotOptimize(cfg::AbilityKeysConf.changeDataByKey("ZLV", 125));
}
BENCHMARK(BM_ChangeDataByKey);
