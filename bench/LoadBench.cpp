// The load: every table's build step on its own, and loadConfigModules() as a whole, each
// iteration rebuilding the process-wide tables from the module's own rows. A table added to the
// load order (configModules()) is measured here as it lands.
//
// Budget on the development machine: the whole load within 2 ms; a small table's build (a few
// hundred rows or fewer) within 20 us.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/config/ClientSettings.hpp"
#include "cfgtables/config/ConfigModules.hpp"

namespace {

// Build steps write to the debug log (missing deployment values, say); keep it out of the
// figures and the output.
struct QuietServices : cfg::ClientServices {
  void debugLog(std::string_view) override {}
  void tracebackHandler(std::string_view) override {}
  void showNoticeMsg(std::string_view) override {}
};
QuietServices quiet;

void BM_LoadConfigModules(benchmark::State& state) {
  cfg::ScopedClientServices scope(quiet);
  for (auto _ : state) cfg::rebuildConfigModules();
}
BENCHMARK(BM_LoadConfigModules)->Unit(benchmark::kMicrosecond);

void BM_Build(benchmark::State& state, const cfg::ConfigModule* module) {
  cfg::ScopedClientServices scope(quiet);
  cfg::loadClientSettings();
  for (auto _ : state) module->build();
}

const bool registered = [] {
  for (const cfg::ConfigModule& module : cfg::configModules()) {
    benchmark::RegisterBenchmark(("BM_Build/" + std::string(module.name)).c_str(), BM_Build,
                                 &module)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
