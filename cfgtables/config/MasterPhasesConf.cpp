#include "cfgtables/config/MasterPhasesConf.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/platform/FormulaTexts.hpp"

namespace cfg {

MasterPhasesConfTable MasterPhasesConf;

namespace {

using Row = MasterPhasesConfTable::Row;
using Entry = MasterPhasesConfTable::Entry;

struct ForgingPhase {
  Text thump;      // required_condition2
  Text attribute;  // required_condition3
  int skills[10];  // skillId for jobClass 1 to 10
};

constexpr ForgingPhase kForgingPhases[] = {
    {"math.floor(level/30)*5+10",
     "math.floor(level/10)*6-10",
     {300921, 300926, 300931, 300936, 300941, 300946, 300951, 301022, 301351, 301787}},
    {"math.floor(level/30)*5+15",
     "math.floor(level/10)*8-18",
     {300922, 300927, 300932, 300937, 300942, 300947, 300952, 301023, 301352, 301788}},
    {"math.floor(level/30)*5+16",
     "math.floor(level/10)*9-16",
     {300924, 300929, 300934, 300939, 300944, 300949, 300954, 301025, 301354, 301789}},
    {"math.floor(level/30)*5+18",
     "math.floor(level/10)*10-10",
     {300982, 300984, 300986, 300988, 300990, 300992, 300994, 301027, 301356, 301790}},
};

// The skill_ids of a forging phase: each jobClass 1 to 10 followed by its skill.
struct SkillPairs {
  int values[20] = {};
};
constexpr auto kSkillPairs = [] {
  std::array<SkillPairs, std::size(kForgingPhases)> all{};
  for (std::size_t p = 0; p < all.size(); ++p) {
    for (int jobClass = 1; jobClass <= 10; ++jobClass) {
      all[p].values[2 * jobClass - 2] = jobClass;
      all[p].values[2 * jobClass - 1] = kForgingPhases[p].skills[jobClass - 1];
    }
  }
  return all;
}();

// Item count of phase p in types 4 and 5; it jumps from 64 to 80 between phases 20 and 21.
constexpr int itemCount(int p) {
  if (p <= 10) return 30 + 5 * ((p - 1) / 2);
  if (p <= 20) return p + 44;
  return p + 59;
}

// Types 4 and 5: one material, money and one extra attribute per phase.
constexpr Entry itemPhase(int type, int item, int phase, List<int> attributes) {
  return {type,
          phase,
          {.required_item_id = item,
           .required_item_count = itemCount(phase),
           .required_coin = 500000 * phase,
           .activated_attributes = attributes}};
}

// The rows of phases 1 to N of one type: phase.template operator()<p>() is the row of phase p.
// The phase number is a template argument so that a row's lists can be list literals.
template <int N, class Phase>
consteval std::array<Entry, N> phasesOf(Phase phase) {
  const auto each = [&]<int... P>(std::integer_sequence<int, P...>) {
    return std::array<Entry, N>{phase.template operator()<P + 1>()...};
  };
  return each(std::make_integer_sequence<int, N>());
}

// The arrays one after the other.
template <std::size_t... N>
consteval std::array<Entry, (N + ...)> joined(const std::array<Entry, N>&... parts) {
  std::array<Entry, (N + ...)> all{};
  std::size_t at = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
  return all;
}

// Type 1 phases 1 to 3, type 2 phases 1 to 4, type 3 phases 1 to 10, types 4 and 5 phases 1 to
// 30, in that order.
constexpr auto kRows = joined(
    phasesOf<3>([]<int P> {
      return Entry{1,
                   P,
                   {.required_condition1 = 4 + 2 * P,
                    .activated_attributes = list<3 * P - 2, 3 * P - 1, 3 * P>}};
    }),
    phasesOf<std::size(kForgingPhases)>([]<int P> {
      const ForgingPhase& f = kForgingPhases[P - 1];
      return Entry{MasterPhasesConfTable::kForging,
                   P,
                   {.required_condition2 = f.thump,
                    .required_condition3 = f.attribute,
                    .skill_ids = listOf<kSkillPairs[P - 1].values>}};
    }),
    phasesOf<10>([]<int P> {
      return Entry{
          3, P, {.required_condition1 = 2 * P, .activated_attributes = list<2 * P + 8, 2 * P + 9>}};
    }),
    phasesOf<30>([]<int P> { return itemPhase(4, 237, P, list<P + 29>); }),
    phasesOf<30>([]<int P> { return itemPhase(5, 238, P, list<P + 59>); }));

}  // namespace

RowSource<Entry> MasterPhasesConfTable::moduleRows() { return rowsInPlace(kRows); }

void MasterPhasesConfTable::build(const RowSource<Entry>& source) {
  publishEntries(source, &Entry::type, &Entry::phase);
}

const MasterPhasesConfTable::PhaseSet* MasterPhasesConfTable::getMasterPhasesSetByType(
    NumberArg type) const {
  const auto key = wholeKey(type);
  if (!key) return nullptr;
  const auto it = data_.find(*key);
  return it == data_.end() ? nullptr : &it->second;
}

const Row* MasterPhasesConfTable::getMasterPhases(NumberArg type, NumberArg phase) const {
  const PhaseSet* set = getMasterPhasesSetByType(type);
  const auto key = wholeKey(phase);
  return set && key ? findRow(*set, *key) : nullptr;
}

std::optional<double> MasterPhasesConfTable::getDuanZaoAttributeValue(NumberArg phase) const {
  const Row* row = getMasterPhases(kForging, phase);
  if (!row) return std::nullopt;
  return evaluateLevelFormula(row->required_condition3, client().myLevel());
}

std::optional<double> MasterPhasesConfTable::getDuanZaoThumpProbability(NumberArg phase) const {
  const Row* row = getMasterPhases(kForging, phase);
  if (!row) return std::nullopt;
  const std::optional<double> tenfold =
      evaluateLevelFormula(row->required_condition2, client().myLevel());
  if (!tenfold) return std::nullopt;
  return *tenfold / 10;
}

}  // namespace cfg
