#include "cfgtables/config/LotteryConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

LotteryConfTable LotteryConf;

namespace {

using Row = LotteryConfTable::Row;

// Fields: index, id, mType, mCost, count. Every draw costs 20 of cost type 2.
constexpr Row kRows[] = {
    {1, 605, 2, 20, 1},  {2, 604, 2, 20, 1},    {3, 802, 2, 20, 1},  {4, 18009, 2, 20, 10},
    {5, 6003, 2, 20, 1}, {6, 105, 2, 20, 1},    {7, 4002, 2, 20, 1}, {8, 10025, 2, 20, 1},
    {9, 107, 2, 20, 1},  {10, 18001, 2, 20, 1},
};

}  // namespace

RowSource<Row> LotteryConfTable::moduleRows() { return rowsInPlace(kRows); }

void LotteryConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.index}; });
  markBuilt();
}

const Row* LotteryConfTable::getLotteryInfoByIndex(NumberArg index) const {
  requireBuilt();
  return findRowByNumber(data_, index);
}

}  // namespace cfg
