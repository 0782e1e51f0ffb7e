#pragma once
// Runs one table's build step so that a failure is reported and loading goes on.
#include <functional>
#include <string_view>

#include "cfgtables/core/Export.hpp"

namespace cfg {

// Runs `step`. Any exception it throws is caught and its message handed to the client's
// `tracebackHandler`; the call then returns normally. Returns true when the step completed.
CFGTABLES_API bool guardedBuild(std::string_view table, const std::function<void()>& step);

}  // namespace cfg
