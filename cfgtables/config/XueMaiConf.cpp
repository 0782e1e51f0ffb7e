/*
 * Holds the bloodline rows of group 1, position 1 as compile-time data and feeds them to the keyed
 * table. moduleRows wraps the array as a row source, and build hands a source to collectFrom with
 * a function that makes the key of a row. The header's lookups then read the collected map,
 * getDataByLevel by the same three key parts in the same order, so build has to run before them.
 */
#include "cfgtables/config/XueMaiConf.hpp"

#include "cfgtables/core/Keys.hpp"

namespace cfg {

// The constructor passes on just the table's name; the rows arrive with build.
XueMaiConfTable XueMaiConf;

namespace {

using Row = BloodlineRow;

// Group 1, position 1: every level costs three of item 33781 and two of 33782 and is tied to
// skill 810000. At level L the two attribute entries are (6, -2.5 L, 0.25 L, 1) and
// (8, 0.5 L, 0.15 L, 1), written out as the decimals they are.
// clang-format off
constexpr Row kRows[] = {
    {.id = 1, .groupId = 1, .posId = 1, .level = 1, .name = "1层血脉", .icon = 10, .maxLv = 10,
     .skillId = 810000, .sxParam = list<6, -2.5, 0.25, 1, 8, 0.5, 0.15, 1>,
     .sxPercent = list<20, 30>, .stuff = list<33781, 3, 33782, 2>},
    {.id = 2, .groupId = 1, .posId = 1, .level = 2, .name = "1层血脉", .icon = 10, .maxLv = 10,
     .skillId = 810000, .sxParam = list<6, -5, 0.5, 1, 8, 1, 0.3, 1>,
     .sxPercent = list<20, 30>, .stuff = list<33781, 3, 33782, 2>},
    {.id = 3, .groupId = 1, .posId = 1, .level = 3, .name = "1层血脉", .icon = 10, .maxLv = 10,
     .skillId = 810000, .sxParam = list<6, -7.5, 0.75, 1, 8, 1.5, 0.45, 1>,
     .sxPercent = list<20, 30>, .stuff = list<33781, 3, 33782, 2>},
    {.id = 4, .groupId = 1, .posId = 1, .level = 4, .name = "1层血脉", .icon = 10, .maxLv = 10,
     .skillId = 810000, .sxParam = list<6, -10, 1, 1, 8, 2, 0.6, 1>,
     .sxPercent = list<20, 30>, .stuff = list<33781, 3, 33782, 2>},
    {.id = 5, .groupId = 1, .posId = 1, .level = 5, .name = "1层血脉", .icon = 10, .maxLv = 10,
     .skillId = 810000, .sxParam = list<6, -12.5, 1.25, 1, 8, 2.5, 0.75, 1>,
     .sxPercent = list<20, 30>, .stuff = list<33781, 3, 33782, 2>},
    {.id = 6, .groupId = 1, .posId = 1, .level = 6, .name = "1层血脉", .icon = 10, .maxLv = 10,
     .skillId = 810000, .sxParam = list<6, -15, 1.5, 1, 8, 3, 0.9, 1>,
     .sxPercent = list<20, 30>, .stuff = list<33781, 3, 33782, 2>},
    {.id = 7, .groupId = 1, .posId = 1, .level = 7, .name = "1层血脉", .icon = 10, .maxLv = 10,
     .skillId = 810000, .sxParam = list<6, -17.5, 1.75, 1, 8, 3.5, 1.05, 1>,
     .sxPercent = list<20, 30>, .stuff = list<33781, 3, 33782, 2>},
    {.id = 8, .groupId = 1, .posId = 1, .level = 8, .name = "1层血脉", .icon = 10, .maxLv = 10,
     .skillId = 810000, .sxParam = list<6, -20, 2, 1, 8, 4, 1.2, 1>,
     .sxPercent = list<20, 30>, .stuff = list<33781, 3, 33782, 2>},
    {.id = 9, .groupId = 1, .posId = 1, .level = 9, .name = "1层血脉", .icon = 10, .maxLv = 10,
     .skillId = 810000, .sxParam = list<6, -22.5, 2.25, 1, 8, 4.5, 1.35, 1>,
     .sxPercent = list<20, 30>, .stuff = list<33781, 3, 33782, 2>},
};
// clang-format on

}  // namespace

RowSource<Row> XueMaiConfTable::moduleRows() { return rowsInPlace(kRows); }

// The running id stays out of the key, so a row is found by what it describes: the row of group 1,
// position 1, level 9 lies under "1_1_9". The level has to be part of the key, since the nine
// module rows share group and position and differ there alone.
void XueMaiConfTable::build(const RowSource<Row>& source) {
  collectFrom(source, [](const Row& r) { return compositeKey(r.groupId, r.posId, r.level); });
}

}  // namespace cfg
