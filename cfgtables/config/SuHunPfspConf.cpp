/*
 * Holds ten literal item rows and fills a table keyed by item id from them. `build` takes its rows
 * from `moduleRows` unless the caller hands it another source, and the lookups in the header then
 * read the resulting map.
 */
#include "cfgtables/config/SuHunPfspConf.hpp"

namespace cfg {

SuHunPfspConfTable SuHunPfspConf;

namespace {

using Row = ExchangeItemRow;

// clang-format off
constexpr Row kRows[] = {
    {.id = 32829, .name = "青瑶扇", .type = 1, .subType = 1, .weight = 1, .kinds = 1, .sellNum = 50,
     .buyNum = 100},
    {.id = 32830, .name = "玄天塔", .type = 1, .subType = 1, .weight = 2, .kinds = 1, .sellNum = 50,
     .buyNum = 100},
    {.id = 33013, .name = "跃龙门", .type = 1, .subType = 2, .weight = 2, .kinds = 2, .sellNum = 50,
     .buyNum = 100},
    {.id = 33179, .name = "粽子精灵", .type = 1, .subType = 2, .weight = 3, .kinds = 2,
     .sellNum = 50, .buyNum = 100},
    {.id = 33265, .name = "月饼精灵", .type = 1, .subType = 2, .weight = 4, .kinds = 2,
     .sellNum = 50, .buyNum = 100},
    {.id = 33341, .name = "Q萌雪人", .type = 1, .subType = 1, .weight = 5, .kinds = 2,
     .sellNum = 50, .buyNum = 100},
    {.id = 33432, .name = "幸运风铃碎片", .type = 1, .subType = 1, .weight = 6, .kinds = 2,
     .sellNum = 50, .buyNum = 100},
    {.id = 33545, .name = "呆毛雀", .type = 1, .subType = 1, .weight = 7, .kinds = 2, .sellNum = 50,
     .buyNum = 100},
    {.id = 33710, .name = "月精灵碎片", .type = 1, .subType = 1, .weight = 8, .kinds = 2,
     .sellNum = 50, .buyNum = 100},
    {.id = 33804, .name = "聚宝盒碎片", .type = 1, .subType = 2, .weight = 9, .kinds = 2,
     .sellNum = 50, .buyNum = 100},
};
// clang-format on

}  // namespace

RowSource<Row> SuHunPfspConfTable::moduleRows() { return rowsInPlace(kRows); }

// `&Row::id` picks the key, so the first row is found under 32829 and not under its place in the
// list. Rows go in one at a time: after a throw at the third row, the first two stay.
void SuHunPfspConfTable::build(const RowSource<Row>& source) { collectFrom(source, &Row::id); }

}  // namespace cfg
