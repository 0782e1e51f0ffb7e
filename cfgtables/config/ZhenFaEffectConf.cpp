/*
 * Holds the formation effects as constant rows and answers which of them act on one formation
 * position. build numbers the rows and resets the position cache; the first getInfoByPos call
 * fills that cache from data_, and later calls read and sort its lists. addflag depends on the
 * same cache state, so its answer changes from absent to 0 or 1 once a getInfoByPos call has built
 * the cache.
 */
#include "cfgtables/config/ZhenFaEffectConf.hpp"

#include <algorithm>
#include <cstdint>

#include "cfgtables/core/Keys.hpp"

namespace cfg {

ZhenFaEffectConfTable ZhenFaEffectConf;

namespace {

using namespace std::string_view_literals;
using Row = ZhenFaEffectConfRow;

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
    {.id = 1, .pos = kAllPositions, .desc = "物伤减免", .flag = "+", .value = kBase10},
    {.id = 2, .pos = list<1>, .desc = "伤害加成", .flag = "+", .value = kBase20},
    {.id = 2, .pos = list<3, 5>, .desc = "灵巧", .flag = "+", .value = kBase10},
    {.id = 2, .pos = list<2, 4>, .desc = "伤害加成", .flag = "+", .value = kBase5},
    {.id = 2, .pos = list<2, 4>, .desc = "伤害减免", .flag = "-", .value = kBase10},
    {.id = 3, .pos = list<3>, .desc = "伤害减免", .flag = "-", .value = kBase10},
    {.id = 3, .pos = list<3>, .desc = "伤害加成", .flag = "+", .value = kBase10},
    {.id = 3, .pos = list<2, 4>, .desc = "伤害减免", .flag = "+", .value = kBase5},
    {.id = 3, .pos = list<1>, .desc = "伤害减免", .flag = "+", .value = kBase10},
    {.id = 3, .pos = list<5>, .desc = "灵巧", .flag = "+", .value = kBase10},
    {.id = 3, .pos = list<5>, .desc = "伤害减免", .flag = "-", .value = kBase10},
    {.id = 4, .pos = list<3, 5>, .desc = "伤害加成", .flag = "+", .value = kBase15},
    {.id = 4, .pos = list<2, 4>, .desc = "伤害减免", .flag = "-", .value = kBase10},
    {.id = 4, .pos = list<2, 4>, .desc = "封印抵抗", .flag = "+", .value = kBase10},
    {.id = 4, .pos = list<1>, .desc = "伤害减免", .flag = "+", .value = kBase10},
    {.id = 5, .pos = kAllPositions, .desc = "伤害加成", .flag = "+", .value = kBase15},
    {.id = 5, .pos = kAllPositions, .desc = "灵巧", .flag = "-", .value = kBase10},
    {.id = 6, .pos = kAllPositions, .desc = "灵巧", .flag = "+", .value = kBase10},
    {.id = 7, .pos = kAllPositions, .desc = "魔伤减免", .flag = "+", .value = kBase10},
    {.id = 8, .pos = list<3>, .desc = "伤害加成", .flag = "+", .value = kBase15},
    {.id = 8, .pos = list<4>, .desc = "物伤减免", .flag = "+", .value = kBase15},
    {.id = 8, .pos = list<1>, .desc = "魔伤减免", .flag = "+", .value = kBase15},
    {.id = 8, .pos = list<2>, .desc = "灵巧", .flag = "+", .value = kBase10},
    {.id = 8, .pos = list<5>, .desc = "魔伤加成", .flag = "+", .value = kBase25},
    {.id = 8, .pos = list<5>, .desc = "灵巧", .flag = "-", .value = kBase25},
};
// clang-format on

// What the position cache's first build gives a row as its `addflag`: the rows are constant, so
// the flag is derived from `flag` where it is read rather than stored.
int plusFlag(const Row& row) { return row.flag == "-" ? 0 : 1; }

}  // namespace

RowSource<Row> ZhenFaEffectConfTable::moduleRows() { return rowsInPlace(kRows); }

// The cache holds pointers to rows of the previous build, so it is emptied before new rows come
// in. This also ends the life of every list that getInfoByPos returned earlier, and addflag is
// absent again until the next cache build.
void ZhenFaEffectConfTable::build(const RowSource<Row>& source) {
  positionCache_.clear();
  positionCacheBuilt_ = false;
  // The formation id cannot serve as key because it repeats: formation 2 alone has four rows. The
  // counter is raised before use, so the first row gets 1.
  std::int64_t number = 0;
  publishFrom(source, [&number](const Row&) { return ++number; });
}

// A row is entered once for each position it lists: row 3 (formation 2, positions 3 and 5) goes
// under "2_3" and "2_5". The method can be const because the cache members are mutable.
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
  // Comes before the test for absent arguments, so even a call without arguments builds the cache
  // and makes addflag available.
  if (!positionCacheBuilt_) buildPositionCache();
  if (!id || !pos) return nullptr;
  // The key is made here from two doubles and in buildPositionCache from two ints; both must give
  // the same text for a whole number, or nothing is found.
  const auto it = positionCache_.find(compositeKey(id->value(), pos->value()));
  if (it == positionCache_.end()) return nullptr;
  // A reference, so the sort reorders the cached list itself, and callers holding its pointer from
  // an earlier call see the new order. For formation 3, position 3, row 7 ("+", 1) goes ahead of
  // row 6 ("-", 0).
  RowList& list = it->second;
  std::sort(list.begin(), list.end(),
            [](const Row* a, const Row* b) { return plusFlag(*a) > plusFlag(*b); });
  return &list;
}

}  // namespace cfg
