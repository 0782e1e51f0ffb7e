/*
 * Gathers deployment values from environment variables or an installed object, and filters them by
 * form. deployment() picks the source and hands out the settings unchecked; usableDeployment()
 * works on a copy, emptying each host, id or key that fails its check and listing its name. Host
 * checks run through isOrigin(), which splits off scheme and port before testing the host, while
 * ids and keys go through allOf(). Code that needs well-formed values must therefore call
 * usableDeployment() first.
 */
#include "cfgtables/client/DeploymentSettings.hpp"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "cfgtables/client/Func.hpp"

namespace cfg {
namespace {

const DeploymentSettings* installed = nullptr;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

template <class Pred>
bool allOf(std::string_view text, std::size_t length, Pred pred) {
  return text.size() == length && std::all_of(text.begin(), text.end(), pred);
}

// A decimal number from `min` to `max`, at most `maxDigits` digits, no sign.
bool isNumberIn(std::string_view text, std::size_t maxDigits, unsigned min, unsigned max) {
  // The digit limit comes before the conversion and keeps it from overflowing: five digits give at
  // most 99999, so the result of from_chars needs no check. Leading zeros pass, so `007` counts as
  // 7.
  if (text.empty() || text.size() > maxDigits || !std::all_of(text.begin(), text.end(), isDigit))
    return false;
  unsigned value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value >= min && value <= max;
}

bool isIpv4(std::string_view host) {
  // string_split keeps empty pieces, so `1..2.3` does give four parts, and the empty one is then
  // refused by isNumberIn.
  const auto parts = Func::string_split(host, ".");
  return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), [](const std::string& p) {
           return isNumberIn(p, 3, 0, 255);
         });
}

// Labels of letters, digits and inner hyphens, 1 to 63 bytes each, joined by dots.
bool isHostName(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  for (const std::string& label : Func::string_split(host, ".")) {
    // A doubled or trailing dot yields an empty label and fails here. The empty test must stay
    // first, because front() and back() need at least one character.
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
      return false;
    for (char c : label)
      if (!(isDigit(c) || isLower(c) || isUpper(c) || c == '-')) return false;
  }
  return true;
}

// Empties `value` and records its name unless it is in its form.
template <class Value>
void keepIfInForm(Value& value, bool inForm, std::string_view name,
                  std::vector<std::string_view>& missing) {
  if (inForm) return;
  value = Value();
  // Stores a view, not a copy, so `name` must refer to text that outlives `missing`;
  // usableDeployment passes string literals.
  missing.push_back(name);
}

bool isHexDigit(char c, char firstLetter) {
  // Five letters past the first covers `A` to `F` or `a` to `f`, so one call accepts one case
  // only.
  return isDigit(c) || (c >= firstLetter && c <= firstLetter + 5);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Secret&) { return out << Secret::kMask; }
void PrintTo(const Secret&, std::ostream* out) { *out << Secret::kMask; }

bool isOrigin(std::string_view text, bool numericHost) {
  std::string_view rest;
  if (text.starts_with("https://")) {
    rest = text.substr(8);
  } else if (text.starts_with("http://")) {
    rest = text.substr(7);
  } else {
    return false;
  }
  std::string_view host = rest;
  if (const auto colon = rest.find(':'); colon != std::string_view::npos) {
    host = rest.substr(0, colon);
    // Everything after the first colon must be the port, so `host:`, `host:80/x` and `host:80:90`
    // all fail.
    if (!isNumberIn(rest.substr(colon + 1), 5, 1, 65535)) return false;
  }
  return numericHost ? isIpv4(host) : isHostName(host);
}

DeploymentSettings DeploymentSettings::fromEnvironment(
    const std::function<const char*(const char*)>& getenv) {
  const auto read = [&](const char* name) {
    const char* value = getenv(name);
    return std::string(value ? value : "");
  };
  DeploymentSettings s;
  s.loginHost = read("CFGTABLES_LOGIN_HOST");
  s.loginBackupHost = read("CFGTABLES_LOGIN_BACKUP_HOST");
  s.payHost = read("CFGTABLES_PAY_HOST");
  s.manageHost = read("CFGTABLES_MANAGE_HOST");
  s.imageHost = read("CFGTABLES_IMAGE_HOST");
  s.localImageHost = read("CFGTABLES_LOCAL_IMAGE_HOST");
  s.analyticsAppId = Secret(read("CFGTABLES_ANALYTICS_APP_ID"));
  s.attributionAppId = Secret(read("CFGTABLES_ATTRIBUTION_APP_ID"));
  s.signKey = Secret(read("CFGTABLES_SIGN_KEY"));
  s.loginValidityKey = Secret(read("CFGTABLES_LOGIN_VALIDITY_KEY"));
  // Rows separated by ";", fields by "|": id|photourl|spversion; absent fields are empty.
  for (const std::string& row : Func::string_split(read("CFGTABLES_CHANNELS"), ";")) {
    // Splitting an unset or empty list still yields one empty piece, as does a trailing `;`;
    // neither may become a channel.
    if (row.empty()) continue;
    auto fields = Func::string_split(row, "|");
    // Pads short rows and never shrinks long ones: `7|a` becomes `7`, `a` and an empty text.
    // Without this, fields[2] would lie past the end. A fourth field is ignored.
    fields.resize(std::max<std::size_t>(fields.size(), 3));
    s.channels.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2])});
  }
  return s;
}

const DeploymentSettings& deployment() {
  // Tested first, so this function does not read the environment while settings are installed. The
  // static is filled once; later changes to the environment go unnoticed.
  if (installed) return *installed;
  static const DeploymentSettings fromEnv = DeploymentSettings::fromEnvironment();
  return fromEnv;
}

void installDeploymentSettings(const DeploymentSettings* settings) { installed = settings; }

DeploymentSettings usableDeployment(const DeploymentSettings& settings,
                                    std::vector<std::string_view>& missing) {
  DeploymentSettings s = settings;
  keepIfInForm(s.loginHost, isOrigin(s.loginHost), "loginHost", missing);
  keepIfInForm(s.loginBackupHost, isOrigin(s.loginBackupHost, true), "loginBackupHost", missing);
  keepIfInForm(s.payHost, isOrigin(s.payHost), "payHost", missing);
  keepIfInForm(s.manageHost, isOrigin(s.manageHost), "manageHost", missing);
  keepIfInForm(s.imageHost, isOrigin(s.imageHost), "imageHost", missing);
  keepIfInForm(s.localImageHost, isOrigin(s.localImageHost), "localImageHost", missing);
  keepIfInForm(s.analyticsAppId,
               allOf(s.analyticsAppId.reveal(), 32, [](char c) { return isHexDigit(c, 'A'); }),
               "analyticsAppId", missing);
  keepIfInForm(s.attributionAppId,
               allOf(s.attributionAppId.reveal(), 32, [](char c) { return isHexDigit(c, 'a'); }),
               "attributionAppId", missing);
  keepIfInForm(s.signKey, allOf(s.signKey.reveal(), 12, isUpper), "signKey", missing);
  keepIfInForm(
      s.loginValidityKey,
      allOf(s.loginValidityKey.reveal(), 16, [](char c) { return isLower(c) || isDigit(c); }),
      "loginValidityKey", missing);
  return s;
}

}  // namespace cfg
