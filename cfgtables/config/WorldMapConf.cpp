#include "cfgtables/config/WorldMapConf.hpp"

#include "cfgtables/core/ListPositions.hpp"
#include "cfgtables/core/Lookup.hpp"

namespace cfg {

WorldMapConfTable WorldMapConf;

namespace {

using Row = WorldMapConfTable::Row;

constexpr Row kRows[] = {
    {1001, 100, 100},
};

}  // namespace

RowSource<Row> WorldMapConfTable::moduleRows() { return rowsFrom<Row>(kRows); }

void WorldMapConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishList(source, rows_, data_);
  markBuilt();
}

const Row* WorldMapConfTable::getDataById(NumberArg id) const {
  requireBuilt();
  const auto index = listIndex(id, data_.size());
  return index ? data_[*index] : nullptr;
}

}  // namespace cfg
