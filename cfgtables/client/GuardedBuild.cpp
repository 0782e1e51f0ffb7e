/*
 * Turns anything a build step throws into one line, table name first, for the client's handler,
 * and into a false result for the caller.
 */
#include "cfgtables/client/GuardedBuild.hpp"

#include <exception>
#include <string>

#include "cfgtables/client/ClientServices.hpp"

namespace cfg {

bool guardedBuild(std::string_view table, const std::function<void()>& step) {
  std::string error;
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown error";
  }
  client().tracebackHandler(std::string(table) + ": " + error);
  return false;
}

}  // namespace cfg
