/*
 * Supplies the fallback behaviour of the services and holds `installed`, the one pointer that
 * decides which object client() returns. That pointer is read again at each client() call, so
 * installing another object takes effect at the next call. A reference obtained earlier still
 * names the old object.
 */
#include "cfgtables/client/ClientServices.hpp"

#include <cstdio>

#include "cfgtables/client/Func.hpp"

namespace cfg {

bool g_closeDebugLog = false;

namespace {

ClientServices& defaults() {
  static ClientServices services;
  return services;
}

ClientServices* installed = nullptr;

void writeLine(const char* prefix, std::string_view text) {
  // The text is a view that may lack a closing zero byte, so `%.*s` takes its length, which must
  // be an int.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace

void ClientServices::tracebackHandler(std::string_view error) { writeLine("[traceback] ", error); }
void ClientServices::debugLog(std::string_view text) {
  if (!g_closeDebugLog) writeLine("[debug] ", text);
}
int ClientServices::myLevel() { return 1; }
std::optional<NumberOrText> ClientServices::doFormulaString(std::string_view formula,
                                                            std::string_view variable,
                                                            double level) {
  return Func::doFormulaString(formula, variable, level);
}
void ClientServices::showNoticeMsg(std::string_view text) { writeLine("[notice] ", text); }
bool ClientServices::checkTongYinZiOpenFlag() { return true; }
std::optional<double> ClientServices::g_MAX_VIP() { return std::nullopt; }
std::optional<std::string> ClientServices::g_OtherLogin_kvtm() { return std::nullopt; }

std::int64_t ClientServices::mathRandom(std::int64_t lo, std::int64_t hi) {
  // splitmix64: small, fast and fully determined by the fixed seed.
  randomState_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = randomState_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Tested after the state has moved on, so a draw from a one-value range still uses up one step
  // of the sequence.
  if (hi <= lo) return lo;
  // In unsigned arithmetic, which wraps: hi - lo can pass INT64_MAX, and lo + offset overflow a
  // signed sum, for wide bounds. span is 0 when the bounds take in all 2^64 values.
  const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
  // With lo = -2 and hi = 3 the span is 6; z = 10 gives offset 4 and result 2.
  const std::uint64_t offset = span == 0 ? z : z % span;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + offset);
}

ClientServices& client() { return installed ? *installed : defaults(); }

void installClientServices(ClientServices* services) { installed = services; }

// Saving the earlier pointer lets scopes nest, provided they end in reverse order of creation.
ScopedClientServices::ScopedClientServices(ClientServices& services) : previous_(installed) {
  installed = &services;
}

ScopedClientServices::~ScopedClientServices() { installed = previous_; }

}  // namespace cfg
