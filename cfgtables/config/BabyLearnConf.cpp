#include "cfgtables/config/BabyLearnConf.hpp"

namespace cfg {

BabyLearnConfTable BabyLearnConf;

namespace {

using Row = BabySubjectRow;

// The id is the number of the primary attribute whose aptitude the subject raises.
constexpr Row kRows[] = {
    {.id = 0, .name = "击剑", .desc = "提升宝贝的力量资质"},
    {.id = 1, .name = "蹴鞠", .desc = "提升宝贝的体力资质"},
    {.id = 2, .name = "骑术", .desc = "提升宝贝的敏捷资质"},
    {.id = 3, .name = "礼仪", .desc = "提升宝贝的耐力资质"},
    {.id = 4, .name = "棋弈", .desc = "提升宝贝的心力资质"},
};

}  // namespace

RowSource<Row> BabyLearnConfTable::moduleRows() { return rowsInPlace(kRows); }

void BabyLearnConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
