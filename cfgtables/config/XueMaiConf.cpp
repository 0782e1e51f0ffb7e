#include "cfgtables/config/XueMaiConf.hpp"

#include "cfgtables/core/Keys.hpp"

namespace cfg {

XueMaiConfTable XueMaiConf;

namespace {

using Row = BloodlineRow;

// Fields: id, groupId, posId, level, name, icon, maxLv, skillId, sxParam, sxPercent, stuff,
// roleSxParam. Group 1, position 1: every level costs three of item 33781 and two of 33782 and
// is tied to skill 810000. At level L the two attribute entries are (6, -2.5 L, 0.25 L, 1) and
// (8, 0.5 L, 0.15 L, 1), written out as the decimals they are.
// clang-format off
constexpr Row kRows[] = {
    {1, 1, 1, 1, "1层血脉", 10, 10, 810000, list<6, -2.5, 0.25, 1, 8, 0.5, 0.15, 1>,
     list<20, 30>, list<33781, 3, 33782, 2>, {}},
    {2, 1, 1, 2, "1层血脉", 10, 10, 810000, list<6, -5, 0.5, 1, 8, 1, 0.3, 1>,
     list<20, 30>, list<33781, 3, 33782, 2>, {}},
    {3, 1, 1, 3, "1层血脉", 10, 10, 810000, list<6, -7.5, 0.75, 1, 8, 1.5, 0.45, 1>,
     list<20, 30>, list<33781, 3, 33782, 2>, {}},
    {4, 1, 1, 4, "1层血脉", 10, 10, 810000, list<6, -10, 1, 1, 8, 2, 0.6, 1>,
     list<20, 30>, list<33781, 3, 33782, 2>, {}},
    {5, 1, 1, 5, "1层血脉", 10, 10, 810000, list<6, -12.5, 1.25, 1, 8, 2.5, 0.75, 1>,
     list<20, 30>, list<33781, 3, 33782, 2>, {}},
    {6, 1, 1, 6, "1层血脉", 10, 10, 810000, list<6, -15, 1.5, 1, 8, 3, 0.9, 1>,
     list<20, 30>, list<33781, 3, 33782, 2>, {}},
    {7, 1, 1, 7, "1层血脉", 10, 10, 810000, list<6, -17.5, 1.75, 1, 8, 3.5, 1.05, 1>,
     list<20, 30>, list<33781, 3, 33782, 2>, {}},
    {8, 1, 1, 8, "1层血脉", 10, 10, 810000, list<6, -20, 2, 1, 8, 4, 1.2, 1>,
     list<20, 30>, list<33781, 3, 33782, 2>, {}},
    {9, 1, 1, 9, "1层血脉", 10, 10, 810000, list<6, -22.5, 2.25, 1, 8, 4.5, 1.35, 1>,
     list<20, 30>, list<33781, 3, 33782, 2>, {}},
};
// clang-format on

}  // namespace

RowSource<Row> XueMaiConfTable::moduleRows() { return rowsInPlace(kRows); }

void XueMaiConfTable::build(const RowSource<Row>& source) {
  collectFrom(source, [](const Row& r) { return compositeKey(r.groupId, r.posId, r.level); });
}

}  // namespace cfg
