// The star-upgrade table: loading its rows, the first lookup (which builds the index over every
// row), and steady full-key lookups, which must not allocate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "cfgtables/config/EquipShengXingConf.hpp"

namespace {

// Heap allocations are counted while `countAllocations` is set, so that the steady lookup can
// report how many it made.
bool countAllocations = false;
long allocations = 0;

}  // namespace

// Kept out of line: inlined into a caller, GCC would pair free() with that caller's new.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (countAllocations) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Appending every row of the table, as loading does; no index is built.
void BM_StarUpgradeBuild(benchmark::State& state) {
  cfg::EquipShengXingConfTable table;
  for (auto _ : state) table.build();
  state.counters["rows"] = static_cast<double>(table.confData().size());
}
BENCHMARK(BM_StarUpgradeBuild)->Unit(benchmark::kMicrosecond);

// The first lookup after loading: it builds the index from every row, then looks one up.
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
  allocations = 0;
  countAllocations = true;
  for (auto _ : state) {
    const Key& k = keys[i];
    benchmark::DoNotOptimize(table.getDataByType(k.id, k.quality, k.starLv));
    if (++i == keys.size()) i = 0;
  }
  countAllocations = false;
  state.counters["allocs/lookup"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StarUpgradeFullKeyLookup);

}  // namespace
