/*
 * Holds the making terms of four pieces as literal rows and loads them into one global table that
 * is read by id or by build position. Lists that do not differ between pieces are named constants,
 * so an edit to one changes every row that uses it. Each piece's own bounds stand in quality_0 to
 * quality_4, where one quality's upper bound is the next one's lower bound: attribute 9 of piece
 * 210000 runs 12 to 60, then 60 to 105.
 */
#include "cfgtables/config/MountEquipRecipeConf.hpp"

namespace cfg {

MountEquipRecipeConfTable MountEquipRecipeConf;

namespace {

using Row = MountEquipRecipeConfTable::Row;

// The lists that every piece shares.
constexpr List<int> kNone = list<0>;              // no material, no spirit stone
// The other three material slots hold kNone, which is a list with one 0 in it. A test for an empty
// list therefore does not detect a slot without material; the first entry has to be compared with
// 0.
constexpr List<int> kMaterial = list<210005, 1>;  // item 210005, one of it
// The special attributes' bounds by quality, the same on every piece: from 0.5% at quality 1 to
// 3% at quality 4, each quality going on from the one below.
// clang-format off
constexpr List<int> kSpecial1 = list<16, 5, 10,  17, 5, 10,  18, 5, 10,  19, 5, 10,  20, 5, 10,  21, 5, 10,
    23, 5, 10,  24, 5, 10,  25, 5, 10,  26, 5, 10,  30, 5, 10>;
// The bounds count tenths of a percent: the triple 17, 10, 16 gives attribute 17 a range from 1%
// to 1.6%.
constexpr List<int> kSpecial2 = list<16, 10, 16,  17, 10, 16,  18, 10, 16,  19, 10, 16,  20, 10, 16,  21, 10, 16,
    23, 10, 16,  24, 10, 16,  25, 10, 16,  26, 10, 16,  30, 10, 16>;
// The lower bound 16 repeats the upper bound of kSpecial2, so the number 16 alone does not tell
// the quality.
constexpr List<int> kSpecial3 = list<16, 16, 23,  17, 16, 23,  18, 16, 23,  19, 16, 23,  20, 16, 23,  21, 16, 23,
    23, 16, 23,  24, 16, 23,  25, 16, 23,  26, 16, 23,  30, 16, 23>;
// The lists are flat, so the eleven attributes take 33 numbers, and a dropped or extra number
// shifts every triple after it.
constexpr List<int> kSpecial4 = list<16, 23, 30,  17, 23, 30,  18, 23, 30,  19, 23, 30,  20, 23, 30,  21, 23, 30,
    23, 23, 30,  24, 23, 30,  25, 23, 30,  26, 23, 30,  30, 23, 30>;
// clang-format on

// Two attributes per piece, their bounds rising with the quality.
constexpr Row kRows[] = {
    {.id = 210000,
     .name = "鎏金马冠",
     .sortIndex = 0,
     .stuffId_1 = kNone,
     .stuffId_2 = kNone,
     .stuffId_3 = kNone,
     .stuffId_4 = kMaterial,
     .cost = 35000,
     .quality_0 = list<9, 12, 60, 11, 12, 60>,
     .quality_1 = list<9, 60, 105, 11, 60, 105>,
     .quality_2 = list<9, 105, 160, 11, 105, 160>,
     .quality_3 = list<9, 160, 219, 11, 160, 219>,
     .quality_4 = list<9, 219, 300, 11, 219, 300>,
     .qualityTs_0 = {},
     .qualityTs_1 = kSpecial1,
     .qualityTs_2 = kSpecial2,
     .qualityTs_3 = kSpecial3,
     .qualityTs_4 = kSpecial4,
     .lingShiSubType = kNone,
     .lingShiTypeId = kNone,
     .maxLingShiLv = 0,
     .lingShiXqDesc = "0"},
    {.id = 210001,
     .name = "鸾铃项圈",
     .sortIndex = 0,
     .stuffId_1 = kNone,
     .stuffId_2 = kNone,
     .stuffId_3 = kNone,
     .stuffId_4 = kMaterial,
     .cost = 35000,
     .quality_0 = list<6, 60, 300, 8, 60, 300>,
     .quality_1 = list<6, 300, 525, 8, 300, 525>,
     .quality_2 = list<6, 525, 800, 8, 525, 800>,
     .quality_3 = list<6, 800, 1095, 8, 800, 1095>,
     .quality_4 = list<6, 1095, 1500, 8, 1095, 1500>,
     .qualityTs_0 = {},
     .qualityTs_1 = kSpecial1,
     .qualityTs_2 = kSpecial2,
     .qualityTs_3 = kSpecial3,
     .qualityTs_4 = kSpecial4,
     .lingShiSubType = kNone,
     .lingShiTypeId = kNone,
     .maxLingShiLv = 0,
     .lingShiXqDesc = "0"},
    {.id = 210002,
     .name = "玄甲马铠",
     .sortIndex = 0,
     .stuffId_1 = kNone,
     .stuffId_2 = kNone,
     .stuffId_3 = kNone,
     .stuffId_4 = kMaterial,
     .cost = 35000,
     .quality_0 = list<10, 12, 60, 12, 12, 60>,
     .quality_1 = list<10, 60, 105, 12, 60, 105>,
     .quality_2 = list<10, 105, 160, 12, 105, 160>,
     .quality_3 = list<10, 160, 219, 12, 160, 219>,
     .quality_4 = list<10, 219, 300, 12, 219, 300>,
     .qualityTs_0 = {},
     .qualityTs_1 = kSpecial1,
     .qualityTs_2 = kSpecial2,
     .qualityTs_3 = kSpecial3,
     .qualityTs_4 = kSpecial4,
     .lingShiSubType = kNone,
     .lingShiTypeId = kNone,
     .maxLingShiLv = 0,
     .lingShiXqDesc = "0"},
    {.id = 210003,
     .name = "追风蹄铁",
     .sortIndex = 0,
     .stuffId_1 = kNone,
     .stuffId_2 = kNone,
     .stuffId_3 = kNone,
     .stuffId_4 = kMaterial,
     .cost = 35000,
     .quality_0 = list<13, 6, 30, 14, 12, 60>,
     .quality_1 = list<13, 30, 52, 14, 60, 105>,
     .quality_2 = list<13, 52, 80, 14, 105, 160>,
     .quality_3 = list<13, 80, 109, 14, 160, 219>,
     .quality_4 = list<13, 109, 150, 14, 219, 300>,
     .qualityTs_0 = {},
     .qualityTs_1 = kSpecial1,
     .qualityTs_2 = kSpecial2,
     .qualityTs_3 = kSpecial3,
     .qualityTs_4 = kSpecial4,
     .lingShiSubType = kNone,
     .lingShiTypeId = kNone,
     .maxLingShiLv = 0,
     .lingShiXqDesc = "0"},
};

}  // namespace

RowSource<Row> MountEquipRecipeConfTable::moduleRows() { return rowsInPlace(kRows); }

void MountEquipRecipeConfTable::build(const RowSource<Row>& source) {
  // The order of the source's rows is visible to callers: with the module's rows, position 1 is
  // 210000 and position 4 is 210003. A row put in between moves the positions after it, while
  // lookups by id stay the same.
  collectListed(source, &Row::id);
}

}  // namespace cfg
