/*
 * Times formula texts at three stages: compiling one, running one already compiled, and both
 * together for a whole range row. A star formula's run takes no arguments and reads starLv from
 * the shared evaluation context, so the loops write the context before each run. The level formula
 * instead gets its level as an argument of the call.
 */
#include <benchmark/benchmark.h>

#include "cfgtables/platform/FormulaTexts.hpp"

namespace {

// The longest stored star formula: the ten-branch chain of the mount-equipment upgrade rate.
const char* const kUpRate =
    "if starLv < 10 then return 100 elseif starLv < 20 then return 85 "
    "elseif starLv < 30 then return 70 elseif starLv < 40 then return 55 "
    "elseif starLv < 50 then return 40 elseif starLv < 60 then return 30 "
    "elseif starLv < 70 then return 20 elseif starLv < 80 then return 15 "
    "elseif starLv < 90 then return 10 else return 7 end";
const char* const kStuffCnt = "return math.floor(starLv/10) + 5";

void BM_CompileStarFormula(benchmark::State& state) {
  const char* text = state.range(0) ? kUpRate : kStuffCnt;
  for (auto _ : state) benchmark::DoNotOptimize(cfg::compileStarFormula(text));
  state.SetLabel(state.range(0) ? "upRate chain" : "stuffCnt");
}
BENCHMARK(BM_CompileStarFormula)->Arg(0)->Arg(1);

void BM_RunStarFormula(benchmark::State& state) {
  const cfg::StarFormula formula = cfg::compileStarFormula(state.range(0) ? kUpRate : kStuffCnt);
  cfg::EvaluationContext& context = cfg::evaluationContext();
  double lv = 1;
  for (auto _ : state) {
    context.starLv = lv;
    benchmark::DoNotOptimize(formula.formula.run());
    // Cycling through 1 to 99 spreads the runs over every branch of the chain: level 5 returns 100
    // at the first test, while level 95 fails all nine and returns 7.
    lv = lv >= 99 ? 1 : lv + 1;
  }
  state.SetLabel(state.range(0) ? "upRate chain, star levels 1-99" : "stuffCnt");
}
BENCHMARK(BM_RunStarFormula)->Arg(0)->Arg(1);

// One range row of the mount-equipment expansion: four texts compiled once, run at 99 levels.
void BM_ExpandRangeRow(benchmark::State& state) {
  const char* const texts[] = {"return starLv*4+1", kStuffCnt, kUpRate, "return starLv"};
  cfg::EvaluationContext& context = cfg::evaluationContext();
  for (auto _ : state) {
    cfg::StarFormula formulas[4] = {
        cfg::compileStarFormula(texts[0]), cfg::compileStarFormula(texts[1]),
        cfg::compileStarFormula(texts[2]), cfg::compileStarFormula(texts[3])};
    context.starQuality = 4;
    double sum = 0;
    for (int lv = 1; lv <= 99; ++lv) {
      context.starLv = lv;
      // Four formulas at 99 levels make 396 runs for every four compilations; a run that yields no
      // value adds 0 to the sum.
      for (const auto& f : formulas) sum += f.formula.run().value_or(0);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ExpandRangeRow);

// Level substitution compiles on every call.
void BM_EvaluateLevelFormula(benchmark::State& state) {
  int level = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cfg::evaluateLevelFormula("math.floor(level/10)*6-10", level));
    // Levels wrap from 150 back to 1; at level 25, for example, the text gives 2*6-10 = 2.
    level = level >= 150 ? 1 : level + 1;
  }
}
BENCHMARK(BM_EvaluateLevelFormula);

}  // namespace
