/*
 * Supplies the rows of the treasure runs as constant data and publishes them through the shared
 * keyed table. `build` takes the rows of `moduleRows` unless the caller passes another source.
 */
#include "cfgtables/config/TianGangMiZangConf.hpp"

namespace cfg {

TianGangMiZangConfTable TianGangMiZangConf;

namespace {

using Row = TianGangMiZangConfRow;

// Every kind costs 10 of item 6277 and shows item 200004 first.
// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .type = 0, .name = "神兵秘藏", .weight = 1, .icon = 1, .level = "90", .team = 5,
     .costItem = 6277, .costNum = 10, .rewardItem = list<200004, 609, 619, 604, 617, 6334>},
    {.index = 2, .type = 1, .name = "珍兽秘藏", .weight = 2, .icon = 2, .level = "90", .team = 5,
     .costItem = 6277, .costNum = 10, .rewardItem = list<200004, 6127, 18009, 104, 105, 6335>},
    {.index = 3, .type = 2, .name = "灵宝秘藏", .weight = 3, .icon = 3, .level = "90", .team = 5,
     .costItem = 6277, .costNum = 10, .rewardItem = list<200004, 6225, 6181, 735>},
};
// clang-format on

}  // namespace

RowSource<Row> TianGangMiZangConfTable::moduleRows() { return rowsInPlace(kRows); }

void TianGangMiZangConfTable::build(const RowSource<Row>& source) {
  // The key is `type`, not `index`: getDataByType(0) finds the row with index 1, while keying by
  // `index` would answer type 1 with that row.
  publishFrom(source, &Row::type);
}

}  // namespace cfg
