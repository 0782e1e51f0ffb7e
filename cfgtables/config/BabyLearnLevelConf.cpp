#include "cfgtables/config/BabyLearnLevelConf.hpp"

namespace cfg {

BabyLearnLevelConfTable BabyLearnLevelConf;

namespace {

using Row = BabyGradeRow;

// Fields: id, name, count, ts.
constexpr Row kRows[] = {
    {1, "初级", 5, 2},
    {2, "中级", 5, 3},
    {3, "高级", 5, 4},
    {4, "大师", 5, 5},
};

}  // namespace

RowSource<Row> BabyLearnLevelConfTable::moduleRows() { return rowsInPlace(kRows); }

void BabyLearnLevelConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
