#include <benchmark/benchmark.h>

#include <string>

#include "client/ClientServices.hpp"
#include "config/FilterFontConf.hpp"
#include "config/TongYinZiPinYinConf.hpp"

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
