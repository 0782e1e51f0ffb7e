#pragma once
// Loading every configuration table.

#include "cfgtables/core/Export.hpp"
namespace cfg {

// Builds every table once, in load order, each through guardedBuild: a table whose build fails
// is reported to the client's tracebackHandler and loading goes on with the next. Install the
// client's services (installClientServices) before calling this.
CFGTABLES_API void loadConfigModules();

}  // namespace cfg
