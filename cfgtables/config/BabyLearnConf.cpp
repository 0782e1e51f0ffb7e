#include "cfgtables/config/BabyLearnConf.hpp"

namespace cfg {

BabyLearnConfTable BabyLearnConf;

namespace {

using Row = BabySubjectRow;

// Fields: id, name, desc. The id is the number of the primary attribute whose aptitude the
// subject raises.
constexpr Row kRows[] = {
    {0, "击剑", "提升宝贝的力量资质"}, {1, "蹴鞠", "提升宝贝的体力资质"},
    {2, "骑术", "提升宝贝的敏捷资质"}, {3, "礼仪", "提升宝贝的耐力资质"},
    {4, "棋弈", "提升宝贝的心力资质"},
};

}  // namespace

RowSource<Row> BabyLearnConfTable::moduleRows() { return rowsInPlace(kRows); }

void BabyLearnConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
