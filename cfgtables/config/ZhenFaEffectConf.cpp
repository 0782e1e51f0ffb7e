#include "cfgtables/config/ZhenFaEffectConf.hpp"

#include <algorithm>

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

ZhenFaEffectConfTable ZhenFaEffectConf;

namespace {

using namespace std::string_view_literals;
using Row = ZhenFaEffectConfTable::Row;

// A value list with base B holds B, B + 1, B + 2, B + 3.5 and B + 5 percent.
constexpr List<Text> kBase5 = texts<"5%", "6%", "7%", "8.5%", "10%">;
constexpr List<Text> kBase10 = texts<"10%", "11%", "12%", "13.5%", "15%">;
constexpr List<Text> kBase15 = texts<"15%", "16%", "17%", "18.5%", "20%">;
constexpr List<Text> kBase20 = texts<"20%", "21%", "22%", "23.5%", "25%">;
constexpr List<Text> kBase25 = texts<"25%", "26%", "27%", "28.5%", "30%">;

constexpr List<int> kAllPositions = list<1, 2, 3, 4, 5>;

// Rows 1 to 25, by formation.
// clang-format off
constexpr Row kRows[] = {
    {1, kAllPositions, "物伤减免", "+", kBase10},
    {2, list<1>, "伤害加成", "+", kBase20},
    {2, list<3, 5>, "灵巧", "+", kBase10},
    {2, list<2, 4>, "伤害加成", "+", kBase5},
    {2, list<2, 4>, "伤害减免", "-", kBase10},
    {3, list<3>, "伤害减免", "-", kBase10},
    {3, list<3>, "伤害加成", "+", kBase10},
    {3, list<2, 4>, "伤害减免", "+", kBase5},
    {3, list<1>, "伤害减免", "+", kBase10},
    {3, list<5>, "灵巧", "+", kBase10},
    {3, list<5>, "伤害减免", "-", kBase10},
    {4, list<3, 5>, "伤害加成", "+", kBase15},
    {4, list<2, 4>, "伤害减免", "-", kBase10},
    {4, list<2, 4>, "封印抵抗", "+", kBase10},
    {4, list<1>, "伤害减免", "+", kBase10},
    {5, kAllPositions, "伤害加成", "+", kBase15},
    {5, kAllPositions, "灵巧", "-", kBase10},
    {6, kAllPositions, "灵巧", "+", kBase10},
    {7, kAllPositions, "魔伤减免", "+", kBase10},
    {8, list<3>, "伤害加成", "+", kBase15},
    {8, list<4>, "物伤减免", "+", kBase15},
    {8, list<1>, "魔伤减免", "+", kBase15},
    {8, list<2>, "灵巧", "+", kBase10},
    {8, list<5>, "魔伤加成", "+", kBase25},
    {8, list<5>, "灵巧", "-", kBase25},
};
// clang-format on

// What the position cache's first build gives a row as its `addflag`: the rows are constant, so
// the flag is derived from `flag` where it is read rather than stored.
int plusFlag(const Row& row) { return row.flag == "-" ? 0 : 1; }

}  // namespace

RowSource<Row> ZhenFaEffectConfTable::moduleRows() { return rowsInPlace(kRows); }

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
  }
  positionCacheBuilt_ = true;
}

std::optional<int> ZhenFaEffectConfTable::addflag(const Row& row) const {
  if (!positionCacheBuilt_) return std::nullopt;
  return plusFlag(row);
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
            [](const Row* a, const Row* b) { return plusFlag(*a) > plusFlag(*b); });
  return &list;
}

}  // namespace cfg
