/*
 * Publishes ten constant gift rows, or a caller's rows, as a map keyed by item id. The default
 * source reads the constants where they lie, and the build passes its source with the key field to
 * the keyed table, whose lookups then serve the gifts.
 */
#include "cfgtables/config/FuQiItemListConf.hpp"

namespace cfg {

FuQiItemListConfTable FuQiItemListConf;

namespace {

using Row = FuQiItemRow;

// clang-format off
constexpr Row kRows[] = {
    {.id = 5104, .name = "鲜花", .weight = 1, .price = 2000, .iconType = 2, .point = 12, .sId = 1},
    {.id = 5105, .name = "蛋糕", .weight = 2, .price = 5000, .iconType = 2, .point = 25, .sId = 2},
    {.id = 5106, .name = "名牌包包", .weight = 3, .price = 50000, .iconType = 2, .point = 125,
     .sId = 3},
    {.id = 5107, .name = "名牌手表", .weight = 4, .price = 50000, .iconType = 2, .point = 125,
     .sId = 4},
    {.id = 5108, .name = "钻石戒指", .weight = 5, .price = 100000, .iconType = 2, .point = 250,
     .sId = 5},
    {.id = 5109, .name = "钻石项链", .weight = 6, .price = 100000, .iconType = 2, .point = 250,
     .sId = 6},
    {.id = 5110, .name = "跑车", .weight = 7, .price = 1000, .iconType = 3, .point = 400, .sId = 7},
    {.id = 5111, .name = "游艇", .weight = 8, .price = 1000, .iconType = 3, .point = 400, .sId = 8},
    {.id = 5112, .name = "飞机", .weight = 9, .price = 2000, .iconType = 3, .point = 700, .sId = 9},
    {.id = 5113, .name = "火箭", .weight = 10, .price = 5000, .iconType = 3, .point = 1300,
     .sId = 10},
};
// clang-format on

}  // namespace

RowSource<Row> FuQiItemListConfTable::moduleRows() { return rowsInPlace(kRows); }

// The key is the item id, not `weight` or `sId`: the first gift is found by 5104, not by its list
// place 1.
void FuQiItemListConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
