#include "cfgtables/config/PetJingJiRewardConf.hpp"

#include <utility>

namespace cfg {

PetJingJiRewardConfTable PetJingJiRewardConf;

namespace {

// Fields: index, type, desc, items as groups of item id, count, the item's own third value (2
// for 33255 and 33280, 3 for 6334, 33259 and 33140) and 1.
constexpr PetArenaRewardRow kRows[] = {
    {1, 1, "王者段位：", list<33255, 18, 2, 1, 33280, 3, 2, 1, 6334, 3, 3, 1, 33259, 3, 3, 1>},
    {2, 1, "星耀段位：", list<33255, 16, 2, 1, 33280, 3, 2, 1, 6334, 3, 3, 1, 33259, 2, 3, 1>},
    {3, 1, "钻石段位：", list<33255, 14, 2, 1, 33280, 3, 2, 1, 6334, 2, 3, 1, 33259, 2, 3, 1>},
    {4, 1, "铂金段位：", list<33255, 12, 2, 1, 33280, 2, 2, 1, 6334, 2, 3, 1, 33259, 1, 3, 1>},
    {5, 1, "黄金段位：", list<33255, 10, 2, 1, 33280, 2, 2, 1, 6334, 2, 3, 1, 33259, 1, 3, 1>},
    {6, 1, "白银段位：", list<33255, 8, 2, 1, 33280, 1, 2, 1, 6334, 1, 3, 1>},
    {7, 1, "青铜段位：", list<33255, 5, 2, 1, 33280, 1, 2, 1>},
    {8, 2, "王者段位：", list<33255, 100, 2, 1, 33280, 10, 2, 1, 33259, 10, 3, 1, 33140, 8, 3, 1>},
    {9, 2, "星耀段位：", list<33255, 70, 2, 1, 33280, 8, 2, 1, 33259, 8, 3, 1, 33140, 7, 3, 1>},
    {10, 2, "钻石段位：", list<33255, 60, 2, 1, 33280, 7, 2, 1, 33259, 7, 3, 1, 33140, 6, 3, 1>},
    {11, 2, "铂金段位：", list<33255, 50, 2, 1, 33280, 6, 2, 1, 33259, 6, 3, 1, 33140, 5, 3, 1>},
    {12, 2, "黄金段位：", list<33255, 40, 2, 1, 33280, 5, 2, 1, 33259, 5, 3, 1, 33140, 4, 3, 1>},
    {13, 2, "白银段位：", list<33255, 30, 2, 1, 33280, 4, 2, 1, 33259, 4, 3, 1, 33140, 3, 3, 1>},
    {14, 2, "青铜段位：", list<33255, 20, 2, 1, 33280, 3, 2, 1, 33259, 3, 3, 1>},
};

}  // namespace

RowSource<PetArenaRewardRow> PetJingJiRewardConfTable::moduleRows() { return rowsInPlace(kRows); }

void PetJingJiRewardConfTable::build(const RowSource<PetArenaRewardRow>& source) {
  beginBuild();
  data_.clear();
  rows_.clear();
  data_.reserve(source.rows().size());
  rows_.take(source, [this](const PetArenaRewardRow& row) { data_.push_back(&row); });
  markBuilt();
}

const PetJingJiRewardConfTable::RowList& PetJingJiRewardConfTable::getData() const {
  requireBuilt();
  return data_;
}

PetJingJiRewardConfTable::RowList PetJingJiRewardConfTable::getListDataByType(
    std::optional<NumberArg> jlType) const {
  requireBuilt();
  RowList rows;
  if (!jlType) return rows;
  for (const PetArenaRewardRow* row : data_) {
    if (row->type == *jlType) rows.push_back(row);
  }
  return rows;
}

}  // namespace cfg
