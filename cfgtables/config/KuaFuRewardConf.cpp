/*
 * Files the contest's reward packs by index in dataTb_, beside a second map, data_, that gets no
 * rows. build fills the one and clears the other, and getDataTb hands out the filled map after the
 * built check.
 */
#include "cfgtables/config/KuaFuRewardConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

KuaFuRewardConfTable KuaFuRewardConf;

namespace {

using Row = KuaFuRewardConfTable::Row;

// Each item of a pack: item id, count, 0, 0.
// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .title = "跨服赛参与礼包",
     .items = list<18002, 3, 0, 0, 719, 1, 0, 0, 10014, 3, 0, 0, 6225, 3, 0, 0, 617, 5, 0, 0,
              6003, 5, 0, 0, 4003, 20, 0, 0, 10015, 10, 0, 0, 6334, 1, 0, 0, 161, 1, 0, 0,
              18008, 5, 0, 0, 10018, 5, 0, 0, 33534, 3, 0, 0>},
    {.index = 2, .title = "积分淘汰赛礼包",
     .items = list<604, 1, 0, 0, 18002, 3, 0, 0, 719, 2, 0, 0>},
    {.index = 3, .title = "梁山争霸冠军礼包",
     .items = list<32051, 1, 0, 0, 719, 10, 0, 0, 605, 2, 0, 0, 18002, 10, 0, 0, 33534, 10, 0, 0>},
    {.index = 4, .title = "梁山争霸亚军礼包",
     .items = list<32052, 1, 0, 0, 719, 9, 0, 0, 605, 1, 0, 0, 18002, 8, 0, 0, 33534, 8, 0, 0>},
    {.index = 5, .title = "梁山争霸季军礼包",
     .items = list<32053, 1, 0, 0, 719, 8, 0, 0, 605, 1, 0, 0, 18002, 6, 0, 0, 33534, 6, 0, 0>},
    {.index = 6, .title = "梁山争霸四强礼包",
     .items = list<32054, 1, 0, 0, 719, 6, 0, 0, 605, 1, 0, 0, 18002, 5, 0, 0, 33534, 5, 0, 0>},
    {.index = 7, .title = "梁山争霸八强礼包",
     .items = list<32055, 1, 0, 0, 719, 4, 0, 0, 18002, 4, 0, 0, 33534, 4, 0, 0>},
};
// clang-format on

}  // namespace

RowSource<Row> KuaFuRewardConfTable::moduleRows() { return rowsInPlace(kRows); }

// markBuilt comes last, so a source that throws inside publishRows leaves the build unmarked.
void KuaFuRewardConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  data_.clear();
  // The int index is widened to the map's 64-bit key type.
  publishRows(source, rows_, dataTb_, [](const Row& r) { return std::int64_t{r.index}; });
  markBuilt();
}

// Returns the map by reference, without a copy. A pack's items are read in steps of four: the 20
// numbers of pack 3 are five items, the first being one of 32051.
const KuaFuRewardConfTable::Map& KuaFuRewardConfTable::getDataTb() const {
  requireBuilt();
  return dataTb_;
}

}  // namespace cfg
