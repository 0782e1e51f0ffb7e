#include "cfgtables/config/ZhenFaEffectConf.hpp"

#include <algorithm>

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"

namespace cfg {

ZhenFaEffectConfTable ZhenFaEffectConf;

namespace {

using namespace std::string_view_literals;
using Row = ZhenFaEffectConfTable::Row;

// A value list with base B holds B, B + 1, B + 2, B + 3.5 and B + 5 percent.
constexpr List<std::string_view> kBase5 = {{"5%"sv, "6%"sv, "7%"sv, "8.5%"sv, "10%"sv}};
constexpr List<std::string_view> kBase10 = {{"10%"sv, "11%"sv, "12%"sv, "13.5%"sv, "15%"sv}};
constexpr List<std::string_view> kBase15 = {{"15%"sv, "16%"sv, "17%"sv, "18.5%"sv, "20%"sv}};
constexpr List<std::string_view> kBase20 = {{"20%"sv, "21%"sv, "22%"sv, "23.5%"sv, "25%"sv}};
constexpr List<std::string_view> kBase25 = {{"25%"sv, "26%"sv, "27%"sv, "28.5%"sv, "30%"sv}};

constexpr List<int> kAllPositions = {{1, 2, 3, 4, 5}};

// Rows 1 to 25, by formation.
constexpr Row kRows[] = {
    {1, kAllPositions, "物伤减免", "+", kBase10},
    {2, {{1}}, "伤害加成", "+", kBase20},
    {2, {{3, 5}}, "灵巧", "+", kBase10},
    {2, {{2, 4}}, "伤害加成", "+", kBase5},
    {2, {{2, 4}}, "伤害减免", "-", kBase10},
    {3, {{3}}, "伤害减免", "-", kBase10},
    {3, {{3}}, "伤害加成", "+", kBase10},
    {3, {{2, 4}}, "伤害减免", "+", kBase5},
    {3, {{1}}, "伤害减免", "+", kBase10},
    {3, {{5}}, "灵巧", "+", kBase10},
    {3, {{5}}, "伤害减免", "-", kBase10},
    {4, {{3, 5}}, "伤害加成", "+", kBase15},
    {4, {{2, 4}}, "伤害减免", "-", kBase10},
    {4, {{2, 4}}, "封印抵抗", "+", kBase10},
    {4, {{1}}, "伤害减免", "+", kBase10},
    {5, kAllPositions, "伤害加成", "+", kBase15},
    {5, kAllPositions, "灵巧", "-", kBase10},
    {6, kAllPositions, "灵巧", "+", kBase10},
    {7, kAllPositions, "魔伤减免", "+", kBase10},
    {8, {{3}}, "伤害加成", "+", kBase15},
    {8, {{4}}, "物伤减免", "+", kBase15},
    {8, {{1}}, "魔伤减免", "+", kBase15},
    {8, {{2}}, "灵巧", "+", kBase10},
    {8, {{5}}, "魔伤加成", "+", kBase25},
    {8, {{5}}, "灵巧", "-", kBase25},
};

}  // namespace

RowSource<Row> ZhenFaEffectConfTable::moduleRows() { return rowsFrom<Row>(kRows); }

void ZhenFaEffectConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  positionCache_.clear();
  positionCacheBuilt_ = false;
  std::int64_t number = 0;
  publishRows(source, rows_, data_, [&number](const Row&) { return ++number; });
  markBuilt();
}

const Row* ZhenFaEffectConfTable::getInfo(NumberArg index) const {
  requireBuilt();
  return findRowByNumber(data_, index);
}

void ZhenFaEffectConfTable::buildPositionCache() const {
  for (const auto& [number, row] : data_) {
    for (int position : row->pos) positionCache_[compositeKey(row->id, position)].push_back(row);
    row->addflag = row->flag == "-" ? 0 : 1;
  }
  positionCacheBuilt_ = true;
}

const ZhenFaEffectConfTable::RowList* ZhenFaEffectConfTable::getInfoByPos(
    std::optional<NumberArg> id, std::optional<NumberArg> pos) const {
  requireBuilt();
  if (!positionCacheBuilt_) buildPositionCache();
  if (!id || !pos) return nullptr;
  const auto it = positionCache_.find(compositeKey(id->value(), pos->value()));
  if (it == positionCache_.end()) return nullptr;
  RowList& list = it->second;
  std::sort(list.begin(), list.end(),
            [](const Row* a, const Row* b) { return *a->addflag > *b->addflag; });
  return &list;
}

}  // namespace cfg
