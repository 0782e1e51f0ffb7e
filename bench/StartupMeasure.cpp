// Start-up and first use in fresh processes: the time and the growth of the resident set of
// loadConfigModules(), of the filter's first check and first mask, and of the star-upgrade
// table's first lookup (which builds its index).
//
// A benchmark loop measures a step after many runs of it, with the memory it frees taken again
// at once; a client meets each of these steps once, in a process that has touched nothing yet.
// So every figure here comes from a process of its own: the program runs itself `runs` times
// (default 9) with "--once" and prints, for each step, the median and the range.
//
// Usage: cfgtables_startup [runs]
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--once") {
    measureOnce();
    return 0;
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  std::array<std::vector<double>, kSteps.size()> micros;
  std::array<std::vector<long>, kSteps.size()> anonymous, fileBacked;
  // The program's own path (popen runs a shell, for which /proc/self/exe is the shell).
  std::array<char, 4096> path{};
  if (readlink("/proc/self/exe", path.data(), path.size() - 1) <= 0) return 1;
  std::array<char, 4200> command{};
  std::snprintf(command.data(), command.size(), "'%s' --once", path.data());
  for (int r = 0; r < runs; ++r) {
    FILE* child = popen(command.data(), "r");
    if (!child) return 1;
    for (std::size_t k = 0; k < kSteps.size(); ++k) {
      double us = 0;
      long anon = 0, file = 0;
      if (std::fscanf(child, "%lf %ld %ld", &us, &anon, &file) != 3) return 1;
      micros[k].push_back(us);
      anonymous[k].push_back(anon);
      fileBacked[k].push_back(file);
    }
    if (pclose(child) != 0) return 1;
  }
  std::printf("%d fresh processes, %ld cores online\n\n", runs, sysconf(_SC_NPROCESSORS_ONLN));
  std::printf(
      "| step | time: median (min to max) | resident growth, median: all (anonymous + from "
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
