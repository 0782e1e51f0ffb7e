#pragma once
// A client-services double that keeps every error handed to tracebackHandler.
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"

namespace cfg::test {

struct TracebackRecorder : ClientServices {
  std::vector<std::string> tracebacks;
  void tracebackHandler(std::string_view error) override { tracebacks.emplace_back(error); }
};

}  // namespace cfg::test
