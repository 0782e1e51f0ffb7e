#include "cfgtables/config/TianGangMiZangConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

TianGangMiZangConfTable TianGangMiZangConf;

namespace {

using Row = TianGangMiZangConfTable::Row;

// Fields: index, type, name, weight, icon, level, team, costItem, costNum, rewardItem. Every
// kind costs 10 of item 6277 and shows item 200004 first.
constexpr Row kRows[] = {
    {1, 0, "神兵秘藏", 1, 1, "90", 5, 6277, 10, list<200004, 609, 619, 604, 617, 6334>},
    {2, 1, "珍兽秘藏", 2, 2, "90", 5, 6277, 10, list<200004, 6127, 18009, 104, 105, 6335>},
    {3, 2, "灵宝秘藏", 3, 3, "90", 5, 6277, 10, list<200004, 6225, 6181, 735>},
};

}  // namespace

RowSource<Row> TianGangMiZangConfTable::moduleRows() { return rowsInPlace(kRows); }

void TianGangMiZangConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.type}; });
  markBuilt();
}

const TianGangMiZangConfTable::Map& TianGangMiZangConfTable::getData() const {
  requireBuilt();
  return data_;
}

const Row* TianGangMiZangConfTable::getDataByType(NumberArg type) const {
  requireBuilt();
  return findRowByNumber(data_, type);
}

}  // namespace cfg
