/*
 * Lists the ranked-match sub-tiers with their rewards and finds them by sub-tier and contest kind.
 * build keys the rows by index, but the two lookups here do not use that key: both walk the whole
 * map and compare fields, one stopping at the first match, the other collecting each match. The
 * literal rows follow a pattern that an edit should keep: index is sLevel + 21 x (cType - 1), so
 * sub-tier 5 of kind 2 is row 26. Both lookups hand out pointers to the table's own rows.
 */
#include "cfgtables/config/KuaFuPWSRewardConf.hpp"

#include "cfgtables/core/Lookup.hpp"

namespace cfg {

KuaFuPWSRewardConfTable KuaFuPWSRewardConf;

namespace {

using Row = KuaFuPWSRewardConfTable::Row;

// A tier has three sub-tiers, sLevel = 3 x (bLevel - 1) + 1, 2, 3, sharing one reward item. Kind 1
// rewards an item alone; kind 2 adds money and gold that rise with the sub-tier and the tier.
// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .sLevel = 1, .sName = "英勇黄铜III", .bLevel = 1, .bName = "英勇黄铜", .cType = 1,
     .itemId = 32337},
    {.index = 2, .sLevel = 2, .sName = "英勇黄铜II", .bLevel = 1, .bName = "英勇黄铜", .cType = 1,
     .itemId = 32337},
    {.index = 3, .sLevel = 3, .sName = "英勇黄铜I", .bLevel = 1, .bName = "英勇黄铜", .cType = 1,
     .itemId = 32337},
    {.index = 4, .sLevel = 4, .sName = "不屈白银III", .bLevel = 2, .bName = "不屈白银", .cType = 1,
     .itemId = 32338},
    {.index = 5, .sLevel = 5, .sName = "不屈白银II", .bLevel = 2, .bName = "不屈白银", .cType = 1,
     .itemId = 32338},
    {.index = 6, .sLevel = 6, .sName = "不屈白银I", .bLevel = 2, .bName = "不屈白银", .cType = 1,
     .itemId = 32338},
    {.index = 7, .sLevel = 7, .sName = "荣耀黄金III", .bLevel = 3, .bName = "荣耀黄金", .cType = 1,
     .itemId = 32339},
    {.index = 8, .sLevel = 8, .sName = "荣耀黄金II", .bLevel = 3, .bName = "荣耀黄金", .cType = 1,
     .itemId = 32339},
    {.index = 9, .sLevel = 9, .sName = "荣耀黄金I", .bLevel = 3, .bName = "荣耀黄金", .cType = 1,
     .itemId = 32339},
    {.index = 10, .sLevel = 10, .sName = "华贵铂金III", .bLevel = 4, .bName = "华贵铂金",
     .cType = 1, .itemId = 32340},
    {.index = 11, .sLevel = 11, .sName = "华贵铂金II", .bLevel = 4, .bName = "华贵铂金", .cType = 1,
     .itemId = 32340},
    {.index = 12, .sLevel = 12, .sName = "华贵铂金I", .bLevel = 4, .bName = "华贵铂金", .cType = 1,
     .itemId = 32340},
    {.index = 13, .sLevel = 13, .sName = "闪耀钻石III", .bLevel = 5, .bName = "闪耀钻石",
     .cType = 1, .itemId = 32341},
    {.index = 14, .sLevel = 14, .sName = "闪耀钻石II", .bLevel = 5, .bName = "闪耀钻石", .cType = 1,
     .itemId = 32341},
    {.index = 15, .sLevel = 15, .sName = "闪耀钻石I", .bLevel = 5, .bName = "闪耀钻石", .cType = 1,
     .itemId = 32341},
    {.index = 16, .sLevel = 16, .sName = "超凡星耀III", .bLevel = 6, .bName = "超凡星耀",
     .cType = 1, .itemId = 32342},
    {.index = 17, .sLevel = 17, .sName = "超凡星耀II", .bLevel = 6, .bName = "超凡星耀", .cType = 1,
     .itemId = 32342},
    {.index = 18, .sLevel = 18, .sName = "超凡星耀I", .bLevel = 6, .bName = "超凡星耀", .cType = 1,
     .itemId = 32342},
    {.index = 19, .sLevel = 19, .sName = "梁山霸主III", .bLevel = 7, .bName = "梁山霸主",
     .cType = 1, .itemId = 32343},
    {.index = 20, .sLevel = 20, .sName = "梁山霸主II", .bLevel = 7, .bName = "梁山霸主", .cType = 1,
     .itemId = 32343},
    {.index = 21, .sLevel = 21, .sName = "梁山霸主I", .bLevel = 7, .bName = "梁山霸主", .cType = 1,
     .itemId = 32343},
    {.index = 22, .sLevel = 1, .sName = "英勇黄铜III", .bLevel = 1, .bName = "英勇黄铜", .cType = 2,
     .money = 20000, .gold = 100, .itemId = 32344},
    {.index = 23, .sLevel = 2, .sName = "英勇黄铜II", .bLevel = 1, .bName = "英勇黄铜", .cType = 2,
     .money = 40000, .gold = 100, .itemId = 32344},
    {.index = 24, .sLevel = 3, .sName = "英勇黄铜I", .bLevel = 1, .bName = "英勇黄铜", .cType = 2,
     .money = 60000, .gold = 100, .itemId = 32344},
    {.index = 25, .sLevel = 4, .sName = "不屈白银III", .bLevel = 2, .bName = "不屈白银", .cType = 2,
     .money = 80000, .gold = 200, .itemId = 32345},
    {.index = 26, .sLevel = 5, .sName = "不屈白银II", .bLevel = 2, .bName = "不屈白银", .cType = 2,
     .money = 100000, .gold = 200, .itemId = 32345},
    {.index = 27, .sLevel = 6, .sName = "不屈白银I", .bLevel = 2, .bName = "不屈白银", .cType = 2,
     .money = 120000, .gold = 200, .itemId = 32345},
    {.index = 28, .sLevel = 7, .sName = "荣耀黄金III", .bLevel = 3, .bName = "荣耀黄金", .cType = 2,
     .money = 140000, .gold = 300, .itemId = 32346},
    {.index = 29, .sLevel = 8, .sName = "荣耀黄金II", .bLevel = 3, .bName = "荣耀黄金", .cType = 2,
     .money = 160000, .gold = 300, .itemId = 32346},
    {.index = 30, .sLevel = 9, .sName = "荣耀黄金I", .bLevel = 3, .bName = "荣耀黄金", .cType = 2,
     .money = 180000, .gold = 300, .itemId = 32346},
    {.index = 31, .sLevel = 10, .sName = "华贵铂金III", .bLevel = 4, .bName = "华贵铂金",
     .cType = 2, .money = 200000, .gold = 400, .itemId = 32347},
    {.index = 32, .sLevel = 11, .sName = "华贵铂金II", .bLevel = 4, .bName = "华贵铂金", .cType = 2,
     .money = 220000, .gold = 400, .itemId = 32347},
    {.index = 33, .sLevel = 12, .sName = "华贵铂金I", .bLevel = 4, .bName = "华贵铂金", .cType = 2,
     .money = 240000, .gold = 400, .itemId = 32347},
    {.index = 34, .sLevel = 13, .sName = "闪耀钻石III", .bLevel = 5, .bName = "闪耀钻石",
     .cType = 2, .money = 260000, .gold = 500, .itemId = 32348},
    {.index = 35, .sLevel = 14, .sName = "闪耀钻石II", .bLevel = 5, .bName = "闪耀钻石", .cType = 2,
     .money = 280000, .gold = 500, .itemId = 32348},
    {.index = 36, .sLevel = 15, .sName = "闪耀钻石I", .bLevel = 5, .bName = "闪耀钻石", .cType = 2,
     .money = 300000, .gold = 500, .itemId = 32348},
    {.index = 37, .sLevel = 16, .sName = "超凡星耀III", .bLevel = 6, .bName = "超凡星耀",
     .cType = 2, .money = 320000, .gold = 600, .itemId = 32349},
    {.index = 38, .sLevel = 17, .sName = "超凡星耀II", .bLevel = 6, .bName = "超凡星耀", .cType = 2,
     .money = 340000, .gold = 600, .itemId = 32349},
    {.index = 39, .sLevel = 18, .sName = "超凡星耀I", .bLevel = 6, .bName = "超凡星耀", .cType = 2,
     .money = 360000, .gold = 600, .itemId = 32349},
    {.index = 40, .sLevel = 19, .sName = "梁山霸主III", .bLevel = 7, .bName = "梁山霸主",
     .cType = 2, .money = 380000, .gold = 700, .itemId = 32350},
    {.index = 41, .sLevel = 20, .sName = "梁山霸主II", .bLevel = 7, .bName = "梁山霸主", .cType = 2,
     .money = 400000, .gold = 700, .itemId = 32350},
    {.index = 42, .sLevel = 21, .sName = "梁山霸主I", .bLevel = 7, .bName = "梁山霸主", .cType = 2,
     .money = 420000, .gold = 700, .itemId = 32350},
};
// clang-format on

}  // namespace

// The reward figures can be checked by formula. In kind 2, money is 20000 x sLevel and gold is 100
// x bLevel: row 26, with sLevel 5 and bLevel 2, has 100000 and 200. The item is 32336 + bLevel in
// kind 1 and 32343 + bLevel in kind 2, so tier 2 gives 32338 or 32345. Kind 1 rows name no money
// or gold and keep the default 0.
RowSource<Row> KuaFuPWSRewardConfTable::moduleRows() { return rowsInPlace(kRows); }

void KuaFuPWSRewardConfTable::build(const RowSource<Row>& source) {
  // The key has to be index because sLevel repeats across the kinds: sub-tier 1 is both row 1 and
  // row 22, and keyed by sLevel the two would collide.
  publishFrom(source, &Row::index);
}

// A linear walk over the map, at most 42 steps with the module's rows. The result points to the
// table's row, so the caller reads it and does not free it.
const Row* KuaFuPWSRewardConfTable::getDataBySLevelType(NumberArg sLevel, NumberArg cType) const {
  for (const auto& [index, row] : builtData()) {
    // Both fields must match, since a sub-tier number alone fits one row of each kind. For
    // sub-tier 5 and kind 2, row 5 agrees on sLevel but has cType 1, so the walk goes on to row
    // 26.
    if (row->sLevel == sLevel && row->cType == cType) return row;
  }
  // Reached when no row has the pair, as for sub-tier 22 or kind 3 with the module's rows; callers
  // must check for nullptr.
  return nullptr;
}

// The vector belongs to the caller, who may sort or trim it without touching the table; the rows
// it points to stay the table's. With the module's rows, kind 2 gives 21 pointers, to rows 22 to
// 42, and kind 3 gives an empty vector.
std::vector<const Row*> KuaFuPWSRewardConfTable::getDataByType(NumberArg cType) const {
  // Capturing cType by reference is enough: the test is needed only while the vector is being
  // filled, and the vector keeps row pointers, not the lambda.
  return rowsWhere(builtData(), [&](const Row& row) { return row.cType == cType; });
}

}  // namespace cfg
