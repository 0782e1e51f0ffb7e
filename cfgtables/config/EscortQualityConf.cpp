#include "cfgtables/config/EscortQualityConf.hpp"

namespace cfg {

EscortQualityConfTable EscortQualityConf;

namespace {

using Row = EscortQualityRow;

// Fields: quality, name, item, gold, safeTime, reward1, reward2 (the same as reward1).
constexpr Row kRows[] = {
    {1, "初级生辰纲", list<10000, 500000, 4003, 5, 5001, 8>, 0, 15,
     list<10000, 15000, 4003, 1, 5001, 1>, list<10000, 15000, 4003, 1, 5001, 1>},
    {2, "中级生辰纲", list<10000, 800000, 4003, 10, 5001, 15>, 10, 15,
     list<10000, 30000, 4003, 1, 5001, 1>, list<10000, 30000, 4003, 1, 5001, 1>},
    {3, "高级生辰纲", list<10000, 1500000, 4003, 20, 5001, 35>, 30, 15,
     list<10000, 80000, 4003, 2, 5001, 2>, list<10000, 80000, 4003, 2, 5001, 2>},
};

}  // namespace

RowSource<Row> EscortQualityConfTable::moduleRows() { return rowsInPlace(kRows); }

void EscortQualityConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::quality);
}

}  // namespace cfg
