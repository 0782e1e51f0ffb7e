// The name check: the first check on a list just built (the prefilter's build and the walk), and
// later checks of a clean name and of one that holds a listed word.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "cfgtables/config/NameFiltersConf.hpp"

namespace {

const std::string kClean = "云中鹤";
const std::string kListed = "官方GM小助手";

}  // namespace

static void BM_NameFirstCheck(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<cfg::NameFiltersConfTable>();
    table->build();
    state.ResumeTiming();
    benchmark::DoNotOptimize(table->checkFilterByWord(kListed));
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NameFirstCheck)->Unit(benchmark::kMicrosecond);

static void BM_NameCheck(benchmark::State& state, const std::string& name, bool reference) {
  cfg::NameFiltersConf.build();
  for (auto _ : state) {
    benchmark::DoNotOptimize(reference ? cfg::NameFiltersConf.checkFilterByWordReference(name)
                                       : cfg::NameFiltersConf.checkFilterByWord(name));
  }
}
BENCHMARK_CAPTURE(BM_NameCheck, Clean, kClean, false);
BENCHMARK_CAPTURE(BM_NameCheck, Listed, kListed, false);
BENCHMARK_CAPTURE(BM_NameCheck, ReferenceClean, kClean, true);
