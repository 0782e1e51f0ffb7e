// The star-upgrade table: loading its rows, the first lookup (which publishes the index that the
// build wrote for the module's rows, or builds one over rows supplied at run time), steady
// full-key lookups, which must not allocate, and the maps of the index made on first need.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "bench/AllocationCount.hpp"
#include "cfgtables/config/EquipShengXingConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "cfgtables/shared/EquipShengXingData.hpp"

namespace {

// Taking every row of the table, as loading does; no index is built.
void BM_StarUpgradeBuild(benchmark::State& state) {
  cfg::EquipShengXingConfTable table;
  for (auto _ : state) table.build();
  state.counters["rows"] = static_cast<double>(table.confData().size());
}
BENCHMARK(BM_StarUpgradeBuild)->Unit(benchmark::kMicrosecond);

// The first lookup after loading the module's rows: it publishes the index written for them,
// then looks one up.
void BM_StarUpgradeFirstLookup(benchmark::State& state) {
  cfg::EquipShengXingConfTable table;
  for (auto _ : state) {
    state.PauseTiming();
    table.build();
    state.ResumeTiming();
    benchmark::DoNotOptimize(table.getDataByType(100005, 1, 1));
  }
  state.counters["rows"] = static_cast<double>(table.confData().size());
}
BENCHMARK(BM_StarUpgradeFirstLookup)->Unit(benchmark::kMicrosecond);

// The first lookup over the same rows supplied at run time (a copy of them): it builds the index
// from every row, then looks one up.
void BM_StarUpgradeFirstLookupOverSuppliedRows(benchmark::State& state) {
  const auto module = cfg::starup::rowGroups().rows();
  const cfg::RowSource<cfg::StarUpgradeRow> supplied =
      cfg::rowsFrom(std::vector<cfg::StarUpgradeRow>(module.begin(), module.end()));
  cfg::EquipShengXingConfTable table;
  for (auto _ : state) {
    state.PauseTiming();
    table.build(supplied);
    state.ResumeTiming();
    benchmark::DoNotOptimize(table.getDataByType(100005, 1, 1));
  }
  state.counters["rows"] = static_cast<double>(table.confData().size());
}
BENCHMARK(BM_StarUpgradeFirstLookupOverSuppliedRows)->Unit(benchmark::kMicrosecond);

// The first lookup of a quality map after the index stands: the maps of every id are made then.
void BM_StarUpgradeFirstMapLookup(benchmark::State& state) {
  cfg::EquipShengXingConfTable table;
  for (auto _ : state) {
    state.PauseTiming();
    table.build();
    benchmark::DoNotOptimize(table.getDataByType(100005, 1, 1));
    state.ResumeTiming();
    benchmark::DoNotOptimize(table.getDataByType(100005));
  }
}
BENCHMARK(BM_StarUpgradeFirstMapLookup)->Unit(benchmark::kMicrosecond);

// Lookups of (id, quality, star level) once the index stands, over the keys of every row in a
// shuffled order.
void BM_StarUpgradeFullKeyLookup(benchmark::State& state) {
  cfg::EquipShengXingConfTable table;
  table.build();
  struct Key {
    int id, quality, starLv;
  };
  std::vector<Key> keys;
  for (const cfg::StarUpgradeRow& row : table.confData()) {
    keys.push_back({row.id, row.quality, row.starLv});
  }
  std::shuffle(keys.begin(), keys.end(), std::mt19937(12345));
  benchmark::DoNotOptimize(table.getData());
  std::size_t i = 0;
  std::optional<cfg::bench::AllocationCount> allocations(std::in_place);
  for (auto _ : state) {
    const Key& k = keys[i];
    benchmark::DoNotOptimize(table.getDataByType(k.id, k.quality, k.starLv));
    if (++i == keys.size()) i = 0;
  }
  state.counters["allocs/lookup"] = benchmark::Counter(static_cast<double>(allocations->count()),
                                                       benchmark::Counter::kAvgIterations);
  allocations.reset();
}
BENCHMARK(BM_StarUpgradeFullKeyLookup);

}  // namespace
