#include "cfgtables/config/ShengHunConf.hpp"

#include "cfgtables/core/Keys.hpp"

namespace cfg {

ShengHunConfTable ShengHunConf;

namespace {

using Row = StarNodeRow;

// The levels that carry a condition name all eight nodes of the group.
constexpr List<int> kAllAtLevel2 = list<1, 2, 2, 2, 3, 2, 4, 2, 5, 2, 6, 2, 7, 2, 8, 2>;
constexpr List<int> kAllAtLevel4 = list<1, 4, 2, 4, 3, 4, 4, 4, 5, 4, 6, 4, 7, 4, 8, 4>;

// Fields: id, level, name, group, conditionTb, conditionStr, then cost and attribute entry of
// the character (item 33256), the summoned beast (33257) and the star general (33258); item
// 33259 joins all three at the levels with a condition. An entry is 1, the node's attribute
// code, the growth per level, 0.
// clang-format off
constexpr Row kRows[] = {
    {1, 1, "天魁星", 1, {}, "",
     500, list<33256, 3>, list<1, 18, 0.21, 0>,
     500, list<33257, 3>, list<1, 18, 0.22, 0>,
     500, list<33258, 3>, list<1, 18, 0.22, 0>},
    {1, 2, "天魁星", 1, {}, "",
     1000, list<33256, 6>, list<1, 18, 0.42, 0>,
     1000, list<33257, 6>, list<1, 18, 0.44, 0>,
     1000, list<33258, 6>, list<1, 18, 0.44, 0>},
    {1, 3, "天魁星", 1, kAllAtLevel2, "全部星节升级到2级",
     1500, list<33256, 9, 33259, 5>, list<1, 18, 0.63, 0>,
     1500, list<33257, 9, 33259, 5>, list<1, 18, 0.66, 0>,
     1500, list<33258, 9, 33259, 5>, list<1, 18, 0.66, 0>},
    {1, 4, "天魁星", 1, {}, "",
     2500, list<33256, 15>, list<1, 18, 0.84, 0>,
     2500, list<33257, 15>, list<1, 18, 0.88, 0>,
     2500, list<33258, 15>, list<1, 18, 0.88, 0>},
    {1, 5, "天魁星", 1, kAllAtLevel4, "全部星节升级到4级",
     4000, list<33256, 24, 33259, 10>, list<1, 18, 1.05, 0>,
     4000, list<33257, 24, 33259, 10>, list<1, 18, 1.1, 0>,
     4000, list<33258, 24, 33259, 10>, list<1, 18, 1.1, 0>},
    {2, 1, "天罡星", 1, {}, "",
     500, list<33256, 3>, list<1, 19, 0.27, 0>,
     500, list<33257, 3>, list<1, 19, 0.15, 0>,
     500, list<33258, 3>, list<1, 19, 0.31, 0>},
};
// clang-format on

}  // namespace

RowSource<Row> ShengHunConfTable::moduleRows() { return rowsInPlace(kRows); }

void ShengHunConfTable::build(const RowSource<Row>& source) {
  collectFrom(source, [](const Row& r) { return compositeKey(r.group, r.id, r.level); });
}

double ShengHunConfTable::parsePropertyValue(std::optional<NumberArg> level,
                                             std::optional<NumberArg> base,
                                             std::optional<NumberArg> growth) const {
  requireBuilt();
  if (!level || !base || !growth) return 0;
  return base->value() + level->value() * growth->value();
}

}  // namespace cfg
