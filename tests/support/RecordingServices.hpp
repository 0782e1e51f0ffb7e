#pragma once
// A client-services double that keeps what the tables hand the client: debug-log lines,
// notices and tracebacks, in order; and that answers the player's level, the homophone switch,
// g_MAX_VIP and random draws as a test sets them. Random draws are taken from `draws` in turn
// and handed back as they are, so a draw outside the bounds asked for reaches a caller's
// fall-back (an empty queue gives `lo`); every call's bounds are kept in `randomCalls`.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"

namespace cfg::test {

struct RecordingServices : ClientServices {
  std::vector<std::string> logs;
  std::vector<std::string> notices;
  std::vector<std::string> tracebacks;
  std::vector<std::pair<std::int64_t, std::int64_t>> randomCalls;
  std::deque<std::int64_t> draws;
  int level = 1;
  bool homophones = true;
  std::optional<double> maxVip;

  void debugLog(std::string_view text) override { logs.emplace_back(text); }
  void showNoticeMsg(std::string_view text) override { notices.emplace_back(text); }
  void tracebackHandler(std::string_view error) override { tracebacks.emplace_back(error); }
  int myLevel() override { return level; }
  bool checkTongYinZiOpenFlag() override { return homophones; }
  std::optional<double> g_MAX_VIP() override { return maxVip; }
  std::int64_t mathRandom(std::int64_t lo, std::int64_t hi) override {
    randomCalls.emplace_back(lo, hi);
    if (draws.empty()) return lo;
    const std::int64_t v = draws.front();
    draws.pop_front();
    return v;
  }
};

}  // namespace cfg::test
