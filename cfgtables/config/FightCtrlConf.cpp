#include "cfgtables/config/FightCtrlConf.hpp"

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

FightCtrlConfTable FightCtrlConf;

namespace {

using Row = FightCtrlConfTable::Row;

constexpr Row kRows[] = {
    {1, 0, "集火"},  {2, 0, "封印"},  {3, 0, "守尸"},  {4, 0, "物攻"},  {5, 0, "法攻"},
    {6, 0, "忽略"},  {7, 0, "喷他"},  {8, 1, "防御"},  {9, 1, "解封"},  {10, 1, "复活"},
    {11, 1, "加血"}, {12, 1, "加蓝"}, {13, 1, "同心"}, {14, 1, "召唤"},
};

const FightCtrlConfTable::RowList kNoRows;

}  // namespace

RowSource<Row> FightCtrlConfTable::moduleRows() { return rowsInPlace(kRows); }

void FightCtrlConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  mdata_.reset();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.index}; });
  markBuilt();
}

const Row* FightCtrlConfTable::getInfo(NumberArg index) const {
  requireBuilt();
  return findRowByNumber(data_, index);
}

const FightCtrlConfTable::RowList& FightCtrlConfTable::getInfoByType(
    std::optional<NumberArg> mtype) const {
  requireBuilt();
  const auto group = mtype ? wholeKey(*mtype) : std::nullopt;
  if (!group) return kNoRows;
  if (!mdata_) mdata_.emplace();
  const auto [it, added] = mdata_->try_emplace(*group);
  if (added) {
    for (const auto& [index, row] : data_) {
      if (row->mtype == *group) it->second.push_back(row);
    }
  }
  return it->second;
}

std::size_t FightCtrlConfTable::getCountByType(std::optional<NumberArg> mtype) const {
  return getInfoByType(mtype).size();
}

}  // namespace cfg
