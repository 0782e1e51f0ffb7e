// Start-up and first use in fresh processes: the time and the growth of the resident set of
// loadConfigModules(), of the filter's first check and first mask, and of the star-upgrade
// table's first lookup (which builds its index); and, before them, the time from the start of
// the process to main() (the program and its libraries mapped, relocated and initialised) with
// the resident set at main().
//
// A benchmark loop measures a step after many runs of it, with the memory it frees taken again
// at once; a client meets each of these steps once, in a process that has touched nothing yet.
// So every figure here comes from a process of its own: the program runs itself `runs` times
// (default 9) with "--once" and prints, for each step, the median and the range.
//
// Usage: cfgtables_startup [runs]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/config/ConfigModules.hpp"
#include "cfgtables/config/EquipShengXingConf.hpp"
#include "cfgtables/config/FilterFontConf.hpp"

namespace {

struct QuietServices : cfg::ClientServices {
  void debugLog(std::string_view) override {}
  void tracebackHandler(std::string_view) override {}
  void showNoticeMsg(std::string_view) override {}
  bool checkTongYinZiOpenFlag() override { return true; }
};

// The resident set in KiB: its anonymous part (the heap and the data written) and its part
// mapped from files (the program's code and constant data as they are first read).
struct Resident {
  long anonymous = 0, fileBacked = 0;
};
Resident resident() {
  Resident r;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      std::sscanf(line, "RssAnon: %ld", &r.anonymous);
      std::sscanf(line, "RssFile: %ld", &r.fileBacked);
    }
    std::fclose(f);
  }
  return r;
}

constexpr std::array<const char*, 4> kSteps = {
    "loadConfigModules()",
    "first checkFilterByWord (prefilter built)",
    "first replaceFilterByWord (homophone switch on)",
    "first EquipShengXingConf.getDataByType(id, quality, starLv) (index built)",
};

// One process: the time (us) and resident growth (KiB) of each step, on one line.
void measureOnce() {
  const auto atMain = std::chrono::steady_clock::now();
  const Resident initial = resident();
  std::printf(
      "%lld %ld %ld ",
      static_cast<long long>(
          std::chrono::duration_cast<std::chrono::nanoseconds>(atMain.time_since_epoch()).count()),
      initial.anonymous, initial.fileBacked);
  QuietServices services;
  cfg::installClientServices(&services);
  const std::string line = "加我QQ买外挂，官方GM发福利，席进瓶也来了";
  const auto clock = [] { return std::chrono::steady_clock::now(); };
  std::array<double, kSteps.size()> micros{};
  std::array<Resident, kSteps.size()> grown{};
  const auto step = [&](std::size_t k, auto&& run) {
    const Resident before = resident();
    const auto start = clock();
    run();
    micros[k] = std::chrono::duration<double, std::micro>(clock() - start).count();
    const Resident after = resident();
    grown[k] = {after.anonymous - before.anonymous, after.fileBacked - before.fileBacked};
  };
  step(0, [] { cfg::loadConfigModules(); });
  volatile std::size_t sink = 0;
  step(1, [&] { sink = cfg::FilterFontConf.checkFilterByWord(line).index; });
  step(2, [&] { sink = cfg::FilterFontConf.replaceFilterByWord(line).size(); });
  step(3, [&] { sink = cfg::EquipShengXingConf.getDataByType(100005, 1, 1) != nullptr; });
  for (std::size_t k = 0; k < kSteps.size(); ++k) {
    std::printf("%.1f %ld %ld ", micros[k], grown[k].anonymous, grown[k].fileBacked);
  }
  std::printf("\n");
}

template <class T>
T median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One child: "--once" run with its standard output read into `out`. Returns the steady clock
// just before the child was started, or nothing when it could not run.
std::optional<std::chrono::steady_clock::time_point> runChild(const char* path, std::string& out) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  char once[] = "--once";
  char* args[] = {const_cast<char*>(path), once, nullptr};
  pid_t pid = 0;
  const auto started = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, path, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return std::nullopt;
  }
  char buffer[512];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return started;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--once") {
    measureOnce();
    return 0;
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  std::array<std::vector<double>, kSteps.size()> micros;
  std::array<std::vector<long>, kSteps.size()> anonymous, fileBacked;
  std::vector<double> toMain;
  std::vector<long> anonymousAtMain, fileBackedAtMain;
  std::array<char, 4096> path{};
  if (readlink("/proc/self/exe", path.data(), path.size() - 1) <= 0) return 1;
  for (int r = 0; r < runs; ++r) {
    std::string out;
    const auto started = runChild(path.data(), out);
    if (!started) return 1;
    std::istringstream in(out);
    long long mainNs = 0;
    long anonAtMain = 0, fileAtMain = 0;
    if (!(in >> mainNs >> anonAtMain >> fileAtMain)) return 1;
    toMain.push_back(
        (mainNs - std::chrono::duration_cast<std::chrono::nanoseconds>(started->time_since_epoch())
                      .count()) /
        1000.0);
    anonymousAtMain.push_back(anonAtMain);
    fileBackedAtMain.push_back(fileAtMain);
    for (std::size_t k = 0; k < kSteps.size(); ++k) {
      double us = 0;
      long anon = 0, file = 0;
      if (!(in >> us >> anon >> file)) return 1;
      micros[k].push_back(us);
      anonymous[k].push_back(anon);
      fileBacked[k].push_back(file);
    }
  }
  std::printf("%d fresh processes, %ld cores online\n\n", runs, sysconf(_SC_NPROCESSORS_ONLN));
  const auto [minMain, maxMain] = std::minmax_element(toMain.begin(), toMain.end());
  std::printf(
      "| step | time: median (min to max) | resident set, median: all (anonymous + from files) "
      "|\n");
  std::printf("|---|---|---|\n");
  const long anonMain = median(anonymousAtMain), fileMain = median(fileBackedAtMain);
  std::printf(
      "| process start to main() | %.0f us (%.0f to %.0f) | at main(): %ld KiB (%ld + %ld) |\n",
      median(toMain), *minMain, *maxMain, anonMain + fileMain, anonMain, fileMain);
  std::printf(
      "\n| step | time: median (min to max) | resident growth, median: all (anonymous + from "
      "files) |\n");
  std::printf("|---|---|---|\n");
  double totalUs = 0;
  long totalAnon = 0, totalFile = 0;
  for (std::size_t k = 0; k < kSteps.size(); ++k) {
    const auto [minUs, maxUs] = std::minmax_element(micros[k].begin(), micros[k].end());
    const long anon = median(anonymous[k]), file = median(fileBacked[k]);
    std::printf("| %s | %.0f us (%.0f to %.0f) | %ld KiB (%ld + %ld) |\n", kSteps[k],
                median(micros[k]), *minUs, *maxUs, anon + file, anon, file);
    totalUs += median(micros[k]);
    totalAnon += anon;
    totalFile += file;
  }
  std::printf("| all four, medians added | %.0f us | %ld KiB (%ld + %ld) |\n", totalUs,
              totalAnon + totalFile, totalAnon, totalFile);
  return 0;
}
