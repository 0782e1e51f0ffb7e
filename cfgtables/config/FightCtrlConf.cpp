/*
 * Supplies the mark rows and answers requests by group: a build files the rows by index, and a
 * group request scans that map once, then serves the kept list.
 */
#include "cfgtables/config/FightCtrlConf.hpp"

#include "cfgtables/core/Keys.hpp"

namespace cfg {

FightCtrlConfTable FightCtrlConf;

namespace {

using Row = FightCtrlConfRow;

constexpr Row kRows[] = {
    {.index = 1, .mtype = 0, .desc = "集火"},  {.index = 2, .mtype = 0, .desc = "封印"},
    {.index = 3, .mtype = 0, .desc = "守尸"},  {.index = 4, .mtype = 0, .desc = "物攻"},
    {.index = 5, .mtype = 0, .desc = "法攻"},  {.index = 6, .mtype = 0, .desc = "忽略"},
    {.index = 7, .mtype = 0, .desc = "喷他"},  {.index = 8, .mtype = 1, .desc = "防御"},
    {.index = 9, .mtype = 1, .desc = "解封"},  {.index = 10, .mtype = 1, .desc = "复活"},
    {.index = 11, .mtype = 1, .desc = "加血"}, {.index = 12, .mtype = 1, .desc = "加蓝"},
    {.index = 13, .mtype = 1, .desc = "同心"}, {.index = 14, .mtype = 1, .desc = "召唤"},
};

// Returned by reference for a group without a usable key, so it must outlive the call.
const FightCtrlConfTable::RowList kNoRows;

}  // namespace

RowSource<Row> FightCtrlConfTable::moduleRows() { return rowsInPlace(kRows); }

void FightCtrlConfTable::build(const RowSource<Row>& source) {
  // The cached lists point at rows of the previous build, so they go before new rows are
  // published.
  mdata_.reset();
  publishFrom(source, &Row::index);
}

const FightCtrlConfTable::RowList& FightCtrlConfTable::getInfoByType(
    std::optional<NumberArg> mtype) const {
  requireBuilt();
  const auto group = mtype ? wholeKey(*mtype) : std::nullopt;
  if (!group) return kNoRows;
  if (!mdata_) mdata_.emplace();
  // Map nodes stay put, so a list handed out earlier survives the adding of other groups, until
  // the next build.
  const auto [it, added] = mdata_->try_emplace(*group);
  if (added) {
    for (const auto& [index, row] : data_) {
      if (row->mtype == *group) it->second.push_back(row);
    }
  }
  return it->second;
}

// Counting also fills the cache; module group 1 (marks 8 to 14) gives 7.
std::size_t FightCtrlConfTable::getCountByType(std::optional<NumberArg> mtype) const {
  return getInfoByType(mtype).size();
}

}  // namespace cfg
