#pragma once
// Loading every configuration table.
#include <span>
#include <string_view>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// Builds every table once per process, in load order, each through guardedBuild: a table whose
// build fails is reported to the client's tracebackHandler and loading goes on with the next.
// Install the client's services (installClientServices) before calling this. A later call does
// nothing, so every row handed out stays valid for the rest of the run.
CFGTABLES_API void loadConfigModules();

// One table's place in the load order: its name and its build step (with the module's own rows).
struct CFGTABLES_API ConfigModule {
  Text name;
  void (*build)();
};

// Every table, in load order. The start-up settings (loadClientSettings) come before them all.
CFGTABLES_API std::span<const ConfigModule> configModules();

// Runs the start-up settings and every build step of configModules() now, whether or not the
// tables were loaded before: for benchmarks of the whole load and tests that load under several
// settings. Rows handed out before a rebuild are gone after it; a client calls
// loadConfigModules().
CFGTABLES_API void rebuildConfigModules();

}  // namespace cfg
