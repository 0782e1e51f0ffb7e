#include "cfgtables/config/WorldBossConf.hpp"

#include "cfgtables/core/Lookup.hpp"

namespace cfg {

WorldBossConfTable WorldBossConf;

namespace {

using Row = WorldBossConfTable::Row;

constexpr Row kRows[] = {
    {.id = 1,
     .name = "魔神蚩尤",
     .body = 1117,
     .scale = 100,
     .bossSkill = {{300166, 300164, 300165, 300228, 300327, 1002}},
     .roleSkill = {{300340, 300341}}},
};

}  // namespace

RowSource<Row> WorldBossConfTable::moduleRows() { return rowsFrom<Row>(kRows); }

void WorldBossConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  maxNum_.reset();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.id}; });
  markBuilt();
}

const Row* WorldBossConfTable::getData(NumberArg id) const {
  requireBuilt();
  return findRowByNumber(data_, id);
}

std::size_t WorldBossConfTable::getMaxNum() const {
  requireBuilt();
  if (!maxNum_) maxNum_ = data_.size();
  return *maxNum_;
}

}  // namespace cfg
