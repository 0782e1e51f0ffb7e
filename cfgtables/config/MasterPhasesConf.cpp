#include "cfgtables/config/MasterPhasesConf.hpp"

#include <span>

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
  const char* thump;      // required_condition2
  const char* attribute;  // required_condition3
  int skills[10];         // skillId for jobClass 1 to 10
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

// Item count of phase p in types 4 and 5; it jumps from 64 to 80 between phases 20 and 21.
int itemCount(int p) {
  if (p <= 10) return 30 + 5 * ((p - 1) / 2);
  if (p <= 20) return p + 44;
  return p + 59;
}

// Types 4 and 5: one material, money and one extra attribute per phase.
Row itemPhase(int item, int phase, int firstAttribute) {
  return {.required_item_id = item,
          .required_item_count = itemCount(phase),
          .required_coin = 500000 * phase,
          .activated_attributes = {firstAttribute + phase - 1}};
}

const std::vector<Entry>& moduleRowList() {
  static const std::vector<Entry> rows = [] {
    std::vector<Entry> list;
    for (int p = 1; p <= 3; ++p)
      list.push_back({1,
                      p,
                      {.required_condition1 = 4 + 2 * p,
                       .activated_attributes = {3 * p - 2, 3 * p - 1, 3 * p}}});
    int p = 0;
    for (const ForgingPhase& f : kForgingPhases) {
      Row row{.required_condition2 = f.thump, .required_condition3 = f.attribute};
      for (int jobClass = 1; jobClass <= 10; ++jobClass)
        row.skill_ids.insert(row.skill_ids.end(), {jobClass, f.skills[jobClass - 1]});
      list.push_back({MasterPhasesConfTable::kForging, ++p, std::move(row)});
    }
    for (p = 1; p <= 10; ++p)
      list.push_back(
          {3, p, {.required_condition1 = 2 * p, .activated_attributes = {2 * p + 8, 2 * p + 9}}});
    for (p = 1; p <= 30; ++p) list.push_back({4, p, itemPhase(237, p, 30)});
    for (p = 1; p <= 30; ++p) list.push_back({5, p, itemPhase(238, p, 60)});
    return list;
  }();
  return rows;
}

}  // namespace

RowSource<Entry> MasterPhasesConfTable::moduleRows() {
  return rowsFrom(std::span<const Entry>(moduleRowList()));
}

void MasterPhasesConfTable::build(const RowSource<Entry>& source) {
  beginBuild();
  data_.clear();
  rows_.clear();
  RowStore<Entry> rows;
  Map sets;
  rows.take(source, [&](const Entry& entry) {
    sets[entry.type].insert_or_assign(entry.phase, &entry.row);
  });
  rows_ = std::move(rows);
  data_ = std::move(sets);
  markBuilt();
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
