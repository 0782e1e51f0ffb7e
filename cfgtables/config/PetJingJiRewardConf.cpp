/*
 * Lists the pet arena rewards and serves them whole or by reward type. The build keeps the rows in
 * `rows_` and their addresses in `data_`, and both queries read `data_`, so they follow build
 * order. A reader of `items` steps by four: row 7 gives 5 of item 33255, then 1 of item 33280.
 */
#include "cfgtables/config/PetJingJiRewardConf.hpp"

#include <utility>

namespace cfg {

PetJingJiRewardConfTable PetJingJiRewardConf;

namespace {

using Row = PetJingJiRewardConfTable::Row;

// The items in groups of item id, count, the item's own third value (2 for 33255 and 33280, 3 for
// 6334, 33259 and 33140) and 1.
// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .type = 1, .desc = "王者段位：",
     .items = list<33255, 18, 2, 1, 33280, 3, 2, 1, 6334, 3, 3, 1, 33259, 3, 3, 1>},
    {.index = 2, .type = 1, .desc = "星耀段位：",
     .items = list<33255, 16, 2, 1, 33280, 3, 2, 1, 6334, 3, 3, 1, 33259, 2, 3, 1>},
    {.index = 3, .type = 1, .desc = "钻石段位：",
     .items = list<33255, 14, 2, 1, 33280, 3, 2, 1, 6334, 2, 3, 1, 33259, 2, 3, 1>},
    {.index = 4, .type = 1, .desc = "铂金段位：",
     .items = list<33255, 12, 2, 1, 33280, 2, 2, 1, 6334, 2, 3, 1, 33259, 1, 3, 1>},
    {.index = 5, .type = 1, .desc = "黄金段位：",
     .items = list<33255, 10, 2, 1, 33280, 2, 2, 1, 6334, 2, 3, 1, 33259, 1, 3, 1>},
    {.index = 6, .type = 1, .desc = "白银段位：",
     .items = list<33255, 8, 2, 1, 33280, 1, 2, 1, 6334, 1, 3, 1>},
    {.index = 7, .type = 1, .desc = "青铜段位：",
     .items = list<33255, 5, 2, 1, 33280, 1, 2, 1>},
    {.index = 8, .type = 2, .desc = "王者段位：",
     .items = list<33255, 100, 2, 1, 33280, 10, 2, 1, 33259, 10, 3, 1, 33140, 8, 3, 1>},
    {.index = 9, .type = 2, .desc = "星耀段位：",
     .items = list<33255, 70, 2, 1, 33280, 8, 2, 1, 33259, 8, 3, 1, 33140, 7, 3, 1>},
    {.index = 10, .type = 2, .desc = "钻石段位：",
     .items = list<33255, 60, 2, 1, 33280, 7, 2, 1, 33259, 7, 3, 1, 33140, 6, 3, 1>},
    {.index = 11, .type = 2, .desc = "铂金段位：",
     .items = list<33255, 50, 2, 1, 33280, 6, 2, 1, 33259, 6, 3, 1, 33140, 5, 3, 1>},
    {.index = 12, .type = 2, .desc = "黄金段位：",
     .items = list<33255, 40, 2, 1, 33280, 5, 2, 1, 33259, 5, 3, 1, 33140, 4, 3, 1>},
    {.index = 13, .type = 2, .desc = "白银段位：",
     .items = list<33255, 30, 2, 1, 33280, 4, 2, 1, 33259, 4, 3, 1, 33140, 3, 3, 1>},
    {.index = 14, .type = 2, .desc = "青铜段位：",
     .items = list<33255, 20, 2, 1, 33280, 3, 2, 1, 33259, 3, 3, 1>},
};
// clang-format on

}  // namespace

// Each `index` is written by hand and the build does not compare it with the position, so a row
// inserted in the middle means renumbering those after it.
RowSource<Row> PetJingJiRewardConfTable::moduleRows() { return rowsInPlace(kRows); }

void PetJingJiRewardConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  // Both containers are emptied first, so a second build replaces the earlier rows instead of
  // adding to them.
  data_.clear();
  rows_.clear();
  data_.reserve(source.rows().size());
  // The address pushed is that of the row handed to the callback, and callbacks come in build
  // order.
  rows_.take(source, [this](const Row& row) { data_.push_back(&row); });
  // Reached only when every row was taken; after a throw the table stays unmarked while `data_`
  // keeps what was pushed.
  markBuilt();
}

const PetJingJiRewardConfTable::RowList& PetJingJiRewardConfTable::getData() const {
  requireBuilt();
  // Returned by reference, so a later build changes the contents the caller sees.
  return data_;
}

PetJingJiRewardConfTable::RowList PetJingJiRewardConfTable::getListDataByType(
    std::optional<NumberArg> jlType) const {
  requireBuilt();
  RowList rows;
  // A missing type is not a wildcard: it gives an empty list, not all rows.
  if (!jlType) return rows;
  for (const Row* row : data_) {
    // With the module's rows, type 2 gives the seven rows 8 to 14, and type 3 gives none.
    if (row->type == *jlType) rows.push_back(row);
  }
  return rows;
}

}  // namespace cfg
