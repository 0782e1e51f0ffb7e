#include "cfgtables/config/BabyLearnLevelConf.hpp"

namespace cfg {

BabyLearnLevelConfTable BabyLearnLevelConf;

namespace {

using Row = BabyGradeRow;

constexpr Row kRows[] = {
    {.id = 1, .name = "初级", .count = 5, .ts = 2},
    {.id = 2, .name = "中级", .count = 5, .ts = 3},
    {.id = 3, .name = "高级", .count = 5, .ts = 4},
    {.id = 4, .name = "大师", .count = 5, .ts = 5},
};

}  // namespace

RowSource<Row> BabyLearnLevelConfTable::moduleRows() { return rowsInPlace(kRows); }

void BabyLearnLevelConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
