#include "cfgtables/config/RechargeConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

RechargeConfTable RechargeConf;

namespace {

using Row = RechargeConfTable::Row;

constexpr Row kRows[] = {
    {10010, 1}, {4001, 10}, {101, 5}, {103, 5}, {8000, 2}, {600, 1}, {601, 1}, {5001, 10},
};

}  // namespace

RowSource<Row> RechargeConfTable::moduleRows() { return rowsInPlace(kRows); }

void RechargeConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishList(source, data_);
  markBuilt();
}

const Row* RechargeConfTable::getDataByIdx(NumberArg idx) const {
  requireBuilt();
  return findAt(data_, idx);
}

}  // namespace cfg
