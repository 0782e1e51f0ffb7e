#pragma once
// Test helpers: a deployment of obviously fake values, made at run time, and a client double
// that captures every text the library hands to the client.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/DeploymentSettings.hpp"

namespace cfg::testing {

inline std::string fakeHost(std::string_view role) {
  return "https://" + std::string(role) + ".fake.invalid";
}

// Every value in its form; the keys and ids are runs of one character.
inline DeploymentSettings fakeDeployment() {
  DeploymentSettings d;
  d.loginHost = fakeHost("login");
  d.loginBackupHost = "http://192.0.2." + std::to_string(7) + ":8" + std::to_string(80);
  d.payHost = fakeHost("pay");
  d.manageHost = fakeHost("manage");
  d.imageHost = fakeHost("image");
  d.localImageHost = "http://10.0.0." + std::to_string(9);
  d.analyticsAppId = Secret(std::string(32, 'E'));
  d.attributionAppId = Secret(std::string(32, 'd'));
  d.signKey = Secret(std::string(12, 'Q'));
  d.loginValidityKey = Secret(std::string(8, 'k') + std::string(8, '7'));
  return d;
}

// The values of `d` that must never reach a log line, a notice or an exception message.
inline std::vector<std::string> secretTexts(const DeploymentSettings& d) {
  std::vector<std::string> texts{d.loginHost,
                                 d.loginBackupHost,
                                 d.payHost,
                                 d.manageHost,
                                 d.imageHost,
                                 d.localImageHost,
                                 d.analyticsAppId.reveal(),
                                 d.attributionAppId.reveal(),
                                 d.signKey.reveal(),
                                 d.loginValidityKey.reveal()};
  for (const auto& c : d.channels) texts.push_back(c.photourl);
  std::erase(texts, std::string());
  return texts;
}

struct CapturingClient : ClientServices {
  std::vector<std::string> logs, notices, tracebacks;
  std::optional<std::string> kvtm;

  void debugLog(std::string_view text) override { logs.emplace_back(text); }
  void showNoticeMsg(std::string_view text) override { notices.emplace_back(text); }
  void tracebackHandler(std::string_view error) override { tracebacks.emplace_back(error); }
  std::optional<std::string> g_OtherLogin_kvtm() override { return kvtm; }

  std::vector<std::string> everything() const {
    std::vector<std::string> all = logs;
    all.insert(all.end(), notices.begin(), notices.end());
    all.insert(all.end(), tracebacks.begin(), tracebacks.end());
    return all;
  }
};

}  // namespace cfg::testing
