#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/config/TongYinZiPinYinConf.hpp"

namespace {

// Notices are dropped; the homophone switch answers as set.
class QuietServices : public cfg::ClientServices {
 public:
  explicit QuietServices(bool homophones) : homophones_(homophones) {}
  void showNoticeMsg(std::string_view) override {}
  bool checkTongYinZiOpenFlag() override { return homophones_; }

 private:
  bool homophones_;
};

const std::string kClean = "今天晚上八点一起去打副本吧，记得带上药水和复活石";
const std::string kTyped = "加我QQ买外挂，官方GM发福利，席进瓶也来了";

void buildTables() {
  cfg::TongYinZiPinYinConf.build();
  cfg::FilterFontConf.build();
}

}  // namespace

// A player's first line after start: a fresh word list's build, then its first check and its
// first mask (homophone switch on) of one line, with everything that they build on first use
// (the prefilter, the patterns of the entries walked, the homophone pass's patterns).
static void BM_FilterFirstUse(benchmark::State& state, const std::string& text) {
  QuietServices services(true);
  cfg::ScopedClientServices scoped(services);
  for (auto _ : state) {
    cfg::TongYinZiPinYinConfTable homophones;
    homophones.build();
    cfg::FilterFontConfTable table(homophones);
    table.build();
    benchmark::DoNotOptimize(table.checkFilterByWord(text));
    benchmark::DoNotOptimize(table.replaceFilterByWord(text));
  }
}
BENCHMARK_CAPTURE(BM_FilterFirstUse, Clean, kClean)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FilterFirstUse, Typed, kTyped)->Unit(benchmark::kMicrosecond);

// The first check alone, on a table just built: the prefilter's build and the walk.
static void BM_FilterFirstCheck(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<cfg::FilterFontConfTable>();
    table->build();
    state.ResumeTiming();
    benchmark::DoNotOptimize(table->checkFilterByWord(kTyped));
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FilterFirstCheck)->Unit(benchmark::kMicrosecond);

static void BM_FilterCheckClean(benchmark::State& state) {
  buildTables();
  for (auto _ : state) benchmark::DoNotOptimize(cfg::FilterFontConf.checkFilterByWord(kClean));
}
BENCHMARK(BM_FilterCheckClean);

// The mask of `text` with the homophone switch on.
static void BM_FilterMask(benchmark::State& state, const std::string& text) {
  buildTables();
  QuietServices services(true);
  cfg::ScopedClientServices scoped(services);
  for (auto _ : state) benchmark::DoNotOptimize(cfg::FilterFontConf.replaceFilterByWord(text));
}
BENCHMARK_CAPTURE(BM_FilterMask, Clean, kClean);
BENCHMARK_CAPTURE(BM_FilterMask, Typed, kTyped);

static void BM_HomophonePass(benchmark::State& state) {
  buildTables();
  for (auto _ : state)
    benchmark::DoNotOptimize(cfg::TongYinZiPinYinConf.replaceFilterByWord(kTyped));
}
BENCHMARK(BM_HomophonePass);

// The prefiltered check and mask against the plain walk over all 6,295 entries, on chat lines
// of about 10 to 200 bytes: clean ones, and ones with a listed word.
namespace {

std::string cleanLine(std::size_t bytes) {
  static const std::string kWords[] = {"今天", "晚上", "一起", "打副本", "吧",   "，",   "记得",
                                       "带上", "药水", "ok",   "8点",    "门口", "集合", "！"};
  std::string line;
  for (std::size_t i = 0; line.size() < bytes; ++i) line += kWords[(i * 7 + 3) % std::size(kWords)];
  return line;
}

std::string lineWithHit(std::size_t bytes) {
  std::string line = cleanLine(bytes / 2) + "买外挂" + cleanLine(bytes / 2);
  return line;
}

void BM_Check(benchmark::State& state, bool reference, std::string (*make)(std::size_t)) {
  buildTables();
  const std::string line = make(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    if (reference) {
      benchmark::DoNotOptimize(cfg::FilterFontConf.checkFilterByWordReference(line));
    } else {
      benchmark::DoNotOptimize(cfg::FilterFontConf.checkFilterByWord(line));
    }
  }
  state.SetLabel(std::to_string(line.size()) + " bytes");
}

void BM_Mask(benchmark::State& state, bool reference, std::string (*make)(std::size_t)) {
  buildTables();
  QuietServices services(false);
  cfg::ScopedClientServices scoped(services);
  const std::string line = make(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    if (reference) {
      benchmark::DoNotOptimize(cfg::FilterFontConf.replaceFilterByWordReference(line));
    } else {
      benchmark::DoNotOptimize(cfg::FilterFontConf.replaceFilterByWord(line));
    }
  }
  state.SetLabel(std::to_string(line.size()) + " bytes");
}

}  // namespace

BENCHMARK_CAPTURE(BM_Check, ReferenceClean, true, cleanLine)->Arg(10)->Arg(60)->Arg(200);
BENCHMARK_CAPTURE(BM_Check, FastClean, false, cleanLine)->Arg(10)->Arg(60)->Arg(200);
BENCHMARK_CAPTURE(BM_Mask, ReferenceClean, true, cleanLine)->Arg(10)->Arg(60)->Arg(200);
BENCHMARK_CAPTURE(BM_Mask, FastClean, false, cleanLine)->Arg(10)->Arg(60)->Arg(200);
BENCHMARK_CAPTURE(BM_Check, ReferenceHit, true, lineWithHit)->Arg(10)->Arg(60)->Arg(200);
BENCHMARK_CAPTURE(BM_Check, FastHit, false, lineWithHit)->Arg(10)->Arg(60)->Arg(200);
BENCHMARK_CAPTURE(BM_Mask, ReferenceHit, true, lineWithHit)->Arg(10)->Arg(60)->Arg(200);
BENCHMARK_CAPTURE(BM_Mask, FastHit, false, lineWithHit)->Arg(10)->Arg(60)->Arg(200);
