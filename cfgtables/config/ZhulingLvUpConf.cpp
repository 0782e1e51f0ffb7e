#include "cfgtables/config/ZhulingLvUpConf.hpp"

namespace cfg {

ZhulingLvUpConfTable ZhulingLvUpConf;

namespace {

using Row = InfusionLevelRow;

// Fields: level, rate, fail, itemcount, moneycount, backitem, backmoney, costcount. The rate is
// ten times the star-upgrade rate of the same level, the money its money, and a failure drops
// no level at levels 3, 6 and 9.
constexpr Row kRows[] = {
    {1, 1000, 1, 1, 20000, 750, 750, 1}, {2, 750, 1, 1, 35000, 750, 750, 2},
    {3, 580, 0, 1, 50000, 750, 750, 3},  {4, 450, 1, 1, 65000, 750, 750, 4},
    {5, 350, 1, 2, 80000, 750, 750, 5},  {6, 260, 0, 2, 95000, 750, 750, 6},
    {7, 200, 1, 2, 110000, 750, 750, 8}, {8, 130, 1, 3, 125000, 750, 750, 10},
    {9, 80, 0, 3, 140000, 750, 750, 12}, {10, 30, 1, 3, 155000, 750, 750, 14},
};

}  // namespace

RowSource<Row> ZhulingLvUpConfTable::moduleRows() { return rowsInPlace(kRows); }

void ZhulingLvUpConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::level); }

}  // namespace cfg
