#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCount.hpp"
#include "bench/FilterCorpus.hpp"
#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/config/FilterFontConf.hpp"
#include "cfgtables/config/TongYinZiPinYinConf.hpp"
#include "cfgtables/core/TextLines.hpp"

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

// Counts the heap allocations while it lives (the timed loop) and reports them per iteration.
class AllocationsPerCall {
 public:
  explicit AllocationsPerCall(benchmark::State& state) : state_(state) {}
  ~AllocationsPerCall() {
    const auto counted = static_cast<double>(count_.count());
    state_.counters["allocs"] = benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
  }
  AllocationsPerCall(const AllocationsPerCall&) = delete;
  AllocationsPerCall& operator=(const AllocationsPerCall&) = delete;

 private:
  benchmark::State& state_;
  cfg::bench::AllocationCount count_;
};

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
// of about 10 to 200 bytes: clean ones, ones with a listed word, and ones with a hyphen; with
// the heap allocations of each call, once the entries the line reaches are parsed.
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

// A clean line with a hyphen in it, which the check reads with its placeholder in.
std::string lineWithHyphen(std::size_t bytes) {
  return cleanLine(bytes / 2) + "-" + cleanLine(bytes / 2);
}

void BM_Check(benchmark::State& state, bool reference, std::string (*make)(std::size_t)) {
  buildTables();
  const std::string line = make(static_cast<std::size_t>(state.range(0)));
  const auto check = [&] {
    return reference ? cfg::FilterFontConf.checkFilterByWordReference(line)
                     : cfg::FilterFontConf.checkFilterByWord(line);
  };
  benchmark::DoNotOptimize(check());  // the entries it reaches parsed
  {
    const AllocationsPerCall allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(check());
  }
  state.SetLabel(std::to_string(line.size()) + " bytes");
}

void BM_Mask(benchmark::State& state, bool reference, std::string (*make)(std::size_t)) {
  buildTables();
  QuietServices services(false);
  cfg::ScopedClientServices scoped(services);
  const std::string line = make(static_cast<std::size_t>(state.range(0)));
  const auto mask = [&] {
    return reference ? cfg::FilterFontConf.replaceFilterByWordReference(line)
                     : cfg::FilterFontConf.replaceFilterByWord(line);
  };
  benchmark::DoNotOptimize(mask());  // the entries it reaches parsed
  {
    const AllocationsPerCall allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(mask());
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
BENCHMARK_CAPTURE(BM_Check, FastHyphen, false, lineWithHyphen)->Arg(60)->Arg(200);
BENCHMARK_CAPTURE(BM_Mask, FastHyphen, false, lineWithHyphen)->Arg(60)->Arg(200);

// The check and the mask (homophone switch off) over clean lines of ordinary chat text of about
// 100 bytes, 1 KB and 10 KB (bench/FilterCorpus.hpp), with the shipped list of 6,295 entries and
// with made-up lists of 10,000 and 100,000 plain entries that none of the lines holds, built as
// a deployment builds its own list (`build(linesFrom(...))`). The index is built before timing
// starts. Each length has 80 KB of lines, taken in turn, so that no length runs over a text
// short enough for the branch predictor to learn. Reported per byte of the lines, with the heap
// allocations of each call.
namespace {

constexpr std::size_t kBytesPerLength = 80'000;

const std::vector<std::string>& cleanLines(std::size_t bytes) {
  static const auto lines = [] {
    buildTables();
    struct Lines {
      std::vector<std::string> short_, medium, longest, all;
    } out;
    const auto make = [](std::size_t length) {
      return cfg::corpus::chatLines(kBytesPerLength / length, length,
                                    static_cast<std::uint32_t>(length), cfg::FilterFontConf);
    };
    out.short_ = make(100);
    out.medium = make(1000);
    out.longest = make(10000);
    for (const auto* set : {&out.short_, &out.medium, &out.longest})
      out.all.insert(out.all.end(), set->begin(), set->end());
    return out;
  }();
  if (bytes == 0) return lines.all;
  return bytes <= 100 ? lines.short_ : bytes <= 1000 ? lines.medium : lines.longest;
}

// The made-up entries: the first 10,000 of them are the 10k list.
const std::vector<std::string>& madeUpEntries() {
  static const std::vector<std::string> entries = cfg::corpus::madeUpEntries(
      100'000, cfg::corpus::characterPool(cfg::FilterFontConf.getData()), cleanLines(0), 7);
  return entries;
}

const cfg::TextLines& madeUpList(std::size_t entries) {
  static const cfg::TextLines list10k = cfg::linesFrom(
      std::vector<std::string>(madeUpEntries().begin(), madeUpEntries().begin() + 10'000));
  static const cfg::TextLines list100k = cfg::linesFrom(madeUpEntries());
  return entries == 10'000 ? list10k : list100k;
}

// The table of a list: 0 for the shipped one.
const cfg::FilterFontConfTable& tableOf(std::size_t entries) {
  if (entries == 0) {
    buildTables();
    return cfg::FilterFontConf;
  }
  static cfg::FilterFontConfTable table10k, table100k;
  cfg::FilterFontConfTable& table = entries == 10'000 ? table10k : table100k;
  if (table.data().empty()) table.build(madeUpList(entries));
  return table;
}

enum class Op { kCheck, kMask };

void BM_FilterCleanLine(benchmark::State& state, std::size_t entries, Op op) {
  const cfg::FilterFontConfTable& table = tableOf(entries);
  const std::vector<std::string>& lines = cleanLines(static_cast<std::size_t>(state.range(0)));
  QuietServices services(false);
  cfg::ScopedClientServices scoped(services);
  for (const std::string& line : lines) {
    if (table.checkFilterByWord(line).index != 0 || table.replaceFilterByWord(line) != line) {
      state.SkipWithError("a line holds a listed word");
      return;
    }
  }
  std::size_t bytes = 0, i = 0;
  {
    const AllocationsPerCall allocations(state);
    for (auto _ : state) {
      const std::string& line = lines[i];
      if (++i == lines.size()) i = 0;
      if (op == Op::kCheck) {
        benchmark::DoNotOptimize(table.checkFilterByWord(line));
      } else {
        benchmark::DoNotOptimize(table.replaceFilterByWord(line));
      }
      bytes += line.size();
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
  // Time per byte: with an SI prefix, "2.5ns".
  state.counters["per_byte"] = benchmark::Counter(
      static_cast<double>(bytes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The first check after a build of a made-up list: the index built over every entry, then one
// line of about 100 bytes checked.
void BM_FilterFirstCheckOfList(benchmark::State& state) {
  const cfg::TextLines& list = madeUpList(static_cast<std::size_t>(state.range(0)));
  const std::string& line = cleanLines(100).front();
  cfg::FilterFontConfTable table;
  for (auto _ : state) {
    state.PauseTiming();
    table.build(list);
    state.ResumeTiming();
    benchmark::DoNotOptimize(table.checkFilterByWord(line));
  }
}

void lineLengths(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(1000)->Arg(10000); }

}  // namespace

BENCHMARK_CAPTURE(BM_FilterCleanLine, Shipped_Check, 0, Op::kCheck)->Apply(lineLengths);
BENCHMARK_CAPTURE(BM_FilterCleanLine, Shipped_Mask, 0, Op::kMask)->Apply(lineLengths);
BENCHMARK_CAPTURE(BM_FilterCleanLine, List10k_Check, 10'000, Op::kCheck)->Apply(lineLengths);
BENCHMARK_CAPTURE(BM_FilterCleanLine, List10k_Mask, 10'000, Op::kMask)->Apply(lineLengths);
BENCHMARK_CAPTURE(BM_FilterCleanLine, List100k_Check, 100'000, Op::kCheck)->Apply(lineLengths);
BENCHMARK_CAPTURE(BM_FilterCleanLine, List100k_Mask, 100'000, Op::kMask)->Apply(lineLengths);
BENCHMARK(BM_FilterFirstCheckOfList)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
