/*
 * Holds the costs, conditions and attribute entries of star nodes, and computes what an attribute
 * entry is worth to its holder. The rows reach the table through moduleRows and build, which files
 * each under a key joined from three of its fields. The value formula reads no row: a caller takes
 * the growth from a property list and passes it in with the level and base.
 */
#include "cfgtables/config/ShengHunConf.hpp"

#include "cfgtables/core/Keys.hpp"

namespace cfg {

ShengHunConfTable ShengHunConf;

namespace {

using Row = StarNodeRow;

// The levels that carry a condition name all eight nodes of the group.
constexpr List<int> kAllAtLevel2 = list<1, 2, 2, 2, 3, 2, 4, 2, 5, 2, 6, 2, 7, 2, 8, 2>;
// Read it in pairs of node id and level: 1 at 4, 2 at 4, up to 8 at 4. Node level 5 carries this
// condition, as level 3 carries the one above, so the required level is two below the level being
// described.
constexpr List<int> kAllAtLevel4 = list<1, 4, 2, 4, 3, 4, 4, 4, 5, 4, 6, 4, 7, 4, 8, 4>;

// Each level gives the cost and attribute entry of the character (item 33256), the summoned
// beast (33257) and the star general (33258); item 33259 joins all three at the levels with a
// condition. An entry is 1, the node's attribute code, the growth per level, 0.
// clang-format off
constexpr Row kRows[] = {
    {.id = 1, .level = 1, .name = "天魁星", .group = 1, .conditionStr = "",
     .roleNeedXn = 500, .roleNeedItem = list<33256, 3>, .roleProperty = list<1, 18, 0.21, 0>,
     .petNeedXn = 500, .petNeedItem = list<33257, 3>, .petProperty = list<1, 18, 0.22, 0>,
     .xjNeedXn = 500, .xjNeedItem = list<33258, 3>, .xjProperty = list<1, 18, 0.22, 0>},
    {.id = 1, .level = 2, .name = "天魁星", .group = 1, .conditionStr = "",
     .roleNeedXn = 1000, .roleNeedItem = list<33256, 6>, .roleProperty = list<1, 18, 0.42, 0>,
     .petNeedXn = 1000, .petNeedItem = list<33257, 6>, .petProperty = list<1, 18, 0.44, 0>,
     .xjNeedXn = 1000, .xjNeedItem = list<33258, 6>, .xjProperty = list<1, 18, 0.44, 0>},
    {.id = 1, .level = 3, .name = "天魁星", .group = 1,
     .conditionTb = kAllAtLevel2, .conditionStr = "全部星节升级到2级",
     .roleNeedXn = 1500, .roleNeedItem = list<33256, 9, 33259, 5>, .roleProperty = list<1, 18, 0.63, 0>,
     .petNeedXn = 1500, .petNeedItem = list<33257, 9, 33259, 5>, .petProperty = list<1, 18, 0.66, 0>,
     .xjNeedXn = 1500, .xjNeedItem = list<33258, 9, 33259, 5>, .xjProperty = list<1, 18, 0.66, 0>},
    {.id = 1, .level = 4, .name = "天魁星", .group = 1, .conditionStr = "",
     .roleNeedXn = 2500, .roleNeedItem = list<33256, 15>, .roleProperty = list<1, 18, 0.84, 0>,
     .petNeedXn = 2500, .petNeedItem = list<33257, 15>, .petProperty = list<1, 18, 0.88, 0>,
     .xjNeedXn = 2500, .xjNeedItem = list<33258, 15>, .xjProperty = list<1, 18, 0.88, 0>},
    {.id = 1, .level = 5, .name = "天魁星", .group = 1,
     .conditionTb = kAllAtLevel4, .conditionStr = "全部星节升级到4级",
     .roleNeedXn = 4000, .roleNeedItem = list<33256, 24, 33259, 10>, .roleProperty = list<1, 18, 1.05, 0>,
     .petNeedXn = 4000, .petNeedItem = list<33257, 24, 33259, 10>, .petProperty = list<1, 18, 1.1, 0>,
     .xjNeedXn = 4000, .xjNeedItem = list<33258, 24, 33259, 10>, .xjProperty = list<1, 18, 1.1, 0>},
    {.id = 2, .level = 1, .name = "天罡星", .group = 1, .conditionStr = "",
     .roleNeedXn = 500, .roleNeedItem = list<33256, 3>, .roleProperty = list<1, 19, 0.27, 0>,
     .petNeedXn = 500, .petNeedItem = list<33257, 3>, .petProperty = list<1, 19, 0.15, 0>,
     .xjNeedXn = 500, .xjNeedItem = list<33258, 3>, .xjProperty = list<1, 19, 0.31, 0>},
};
// clang-format on

}  // namespace

RowSource<Row> ShengHunConfTable::moduleRows() { return rowsInPlace(kRows); }

void ShengHunConfTable::build(const RowSource<Row>& source) {
  // The parts go in as group, id, level, although the row declares id and level first. The lookup
  // by parts passes the same order, and both must change together. Node 2 at level 1 in group 1
  // gets "1_2_1"; with id and group swapped it would be filed as "2_1_1" and missed.
  collectFrom(source, [](const Row& r) { return compositeKey(r.group, r.id, r.level); });
}

double ShengHunConfTable::parsePropertyValue(std::optional<NumberArg> level,
                                             std::optional<NumberArg> base,
                                             std::optional<NumberArg> growth) const {
  // No row is read here, yet the call needs a completed build just as the lookups do.
  requireBuilt();
  // This tests presence, not value, so a zero passes and is computed with.
  if (!level || !base || !growth) return 0;
  // The level is the holder's own, not the node level of the row. With growth 0.21, base 0 and
  // level 10 the result is about 2.1; with base 5 it is about 7.1.
  return base->value() + level->value() * growth->value();
}

}  // namespace cfg
