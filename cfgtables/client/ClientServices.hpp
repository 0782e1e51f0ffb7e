#pragma once
// The client services that the tables call and that need the client's state or screen.
//
// The embedding client derives from ClientServices, overrides what it provides, and installs
// its object with installClientServices() before loadConfigModules(). Tests install a double
// for one scope with ScopedClientServices. Without either, the default services are used: the
// debug log, error handler and notices go to stderr, the player's level is 1, the homophone
// switch is on, random integers come from a fixed-seed generator, and formulas are evaluated by
// the library's own evaluator (Func::doFormulaString). The default debug log is silent while
// g_closeDebugLog is set, as it is once the start-up settings are loaded.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/Keys.hpp"

namespace cfg {

class CFGTABLES_API ClientServices {
 public:
  virtual ~ClientServices() = default;

  // Error handler of the guarded call that runs each build step; receives the error message.
  virtual void tracebackHandler(std::string_view error);
  // Writes one text to the client's debug log.
  virtual void debugLog(std::string_view text);
  // ObjectManager:myLevel(): the player's own level, asked anew at every use.
  virtual int myLevel();
  // Func.doFormulaString(formula, variable, level): the formula service the tables call. Gives
  // the value of `formula` with `variable` set to `level`, as a number or as a text holding a
  // number, or nothing when it cannot evaluate the text.
  virtual std::optional<NumberOrText> doFormulaString(std::string_view formula,
                                                      std::string_view variable, double level);
  // TipsLayer:Instance():showNoticeMsg(text): shows a short notice to the player.
  virtual void showNoticeMsg(std::string_view text);
  // baseFunc.checkTongYinZiOpenFlag(): the homophone switch, asked on every masking call.
  virtual bool checkTongYinZiOpenFlag();
  // Func.mathRandom(lo, hi): an integer from lo to hi, both included (lo <= hi).
  virtual std::int64_t mathRandom(std::int64_t lo, std::int64_t hi);
  // g_MAX_VIP: the highest VIP level, or unset.
  virtual std::optional<double> g_MAX_VIP();
  // g_OtherLogin_kvtm: the channel code of the platform-login channel, or unset.
  virtual std::optional<std::string> g_OtherLogin_kvtm();

 private:
  std::uint64_t randomState_ = 0x9E3779B97F4A7C15ull;
};

// The debug-log switch, one of the client's start-up settings: while it is true, the default
// services' debugLog writes nothing (a client's own debugLog decides for itself). False until
// the settings are loaded, which set it to true.
extern CFGTABLES_API bool g_closeDebugLog;

// The installed services (the defaults when none are installed).
CFGTABLES_API ClientServices& client();
// Installs `services` (not owned; must outlive its use). nullptr restores the defaults.
CFGTABLES_API void installClientServices(ClientServices* services);

// Installs a test double for the lifetime of this object, then restores what was installed.
class CFGTABLES_API ScopedClientServices {
 public:
  explicit ScopedClientServices(ClientServices& services);
  ~ScopedClientServices();
  ScopedClientServices(const ScopedClientServices&) = delete;
  ScopedClientServices& operator=(const ScopedClientServices&) = delete;

 private:
  ClientServices* previous_;
};

}  // namespace cfg
