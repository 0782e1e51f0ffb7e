#pragma once
// The values a deployment supplies with the build: service hosts, application ids, keys and the
// channel rows of the photo-server table.
//
// None of these values is ever written to a log line, a notice, an exception message or any
// output: code that reports a problem with one names it (`loginHost`), never shows it. Keys and
// application ids are held as `Secret`, whose text only `reveal()` gives, so that streaming or
// printing one by accident writes a mask.
//
// The embedding client fills a DeploymentSettings and installs it with
// installDeploymentSettings() before loadConfigModules(); without one, the values are read once
// from the environment (fromEnvironment; docs/deployment.md lists the variables).
#include <cstdlib>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cfgtables/core/Export.hpp"

namespace cfg {

// A key or an application id. Comparison is allowed; every way of printing it writes kMask.
class CFGTABLES_API Secret {
 public:
  static constexpr std::string_view kMask = "******";

  Secret() = default;
  explicit Secret(std::string text) : text_(std::move(text)) {}

  // The secret text, for the code that must send it (login, registration, analytics).
  const std::string& reveal() const noexcept { return text_; }
  bool empty() const noexcept { return text_.empty(); }

  friend bool operator==(const Secret&, const Secret&) = default;

 private:
  std::string text_;
};

// Both write Secret::kMask, whatever the secret holds.
CFGTABLES_API std::ostream& operator<<(std::ostream& out, const Secret& secret);
// GoogleTest's printer for failure messages, found by argument-dependent lookup.
CFGTABLES_API void PrintTo(const Secret& secret, std::ostream* out);

struct CFGTABLES_API DeploymentSettings {
  // One further row of the photo-server table (GameConf), beyond the rows the library carries.
  struct Channel {
    std::string id;
    std::string photourl;
    std::string spversion;
  };

  // Service hosts, each an origin: "http" or "https", "://", a host name or an IPv4 address, an
  // optional ":port"; no path, no trailing slash. loginBackupHost must be an IPv4 address.
  std::string loginHost;
  std::string loginBackupHost;
  std::string payHost;
  std::string manageHost;
  std::string imageHost;
  // The in-house image host, on the local network.
  std::string localImageHost;

  Secret analyticsAppId;    // 32 upper-case hexadecimal digits
  Secret attributionAppId;  // 32 lower-case hexadecimal digits
  Secret signKey;           // 12 upper-case Latin letters
  Secret loginValidityKey;  // 16 lower-case Latin letters or decimal digits

  // In row order, placed after the library's own rows; by custom the last is channel "9999".
  std::vector<Channel> channels;

  // Reads every value from the environment variable that docs/deployment.md names for it,
  // through `getenv` (the process environment by default). An unset variable gives an empty value.
  static DeploymentSettings fromEnvironment(const std::function<const char*(const char*)>& getenv =
                                                [](const char* name) { return std::getenv(name); });
};

// The installed settings; without any, fromEnvironment() read on first use and then kept.
CFGTABLES_API const DeploymentSettings& deployment();
// Installs `settings` (not owned; must outlive its use). nullptr restores the environment's.
CFGTABLES_API void installDeploymentSettings(const DeploymentSettings* settings);

// `settings` with every host, key and application id that does not have its form emptied (an
// absent value stays empty). The name of each emptied or absent value is appended to `missing`,
// in declaration order. Channel rows are taken as given.
CFGTABLES_API DeploymentSettings usableDeployment(const DeploymentSettings& settings,
                                                  std::vector<std::string_view>& missing);

// True when `text` is an origin of the form above; with `numericHost`, only an IPv4 address
// counts as its host.
CFGTABLES_API bool isOrigin(std::string_view text, bool numericHost = false);

}  // namespace cfg
