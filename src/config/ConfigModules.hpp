#pragma once
// Loading every configuration table.

namespace cfg {

// Builds every table once, in load order, each through guardedBuild: a table whose build fails
// is reported to the client's tracebackHandler and loading goes on with the next. Install the
// client's services (installClientServices) before calling this.
void loadConfigModules();

}  // namespace cfg
