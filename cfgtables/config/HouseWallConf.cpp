/*
 * Publishes the wall ornaments of four house maps, one flat number list per map, read in steps of
 * three: the 12 numbers of map 2049 are four ornaments.
 */
#include "cfgtables/config/HouseWallConf.hpp"

namespace cfg {

HouseWallConfTable HouseWallConf;

namespace {

using Row = HouseWallRow;

// clang-format off
constexpr Row kRows[] = {
    {.mapid = 2049, .info = list<9901, 283, 570, 9902, 545, 700, 9903, 783, 719, 9904, 1010, 604>},
    {.mapid = 2051,
     .info = list<9905, 313, 545, 9906, 579, 684, 9908, 833, 815, 9908, 1017, 903, 9909, 1318, 834>},
    {.mapid = 2053, .info = list<9910, 268, 558, 9912, 778, 814, 9912, 965, 912, 9913, 1248, 860>},
    {.mapid = 2054, .info = list<9910, 281, 528, 9910, 550, 660, 9913, 862, 645>},
};
// clang-format on

}  // namespace

RowSource<Row> HouseWallConfTable::moduleRows() { return rowsInPlace(kRows); }

// Map ids have gaps, so 2052 finds nullptr. Ornament ids can repeat within a map (9908 hangs twice
// in 2051) and can't serve as a key there.
void HouseWallConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::mapid); }

}  // namespace cfg
