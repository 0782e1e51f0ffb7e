/*
 * Holds the literal bands of seven attributes and loads them into the global table under their
 * attribute number. build takes its rows from moduleRows unless the caller passes another source,
 * and lookups by number then read the published map.
 */
#include "cfgtables/config/MingHunShuXingConf.hpp"

namespace cfg {

MingHunShuXingConfTable MingHunShuXingConf;

namespace {

using Row = LifeSoulAttributeRow;

// clang-format off
constexpr Row kRows[] = {
    {.index = 6, .name = "生命值", .paramA = list<161, 215>, .paramB = list<100, 100>,
     .paramC = list<12, 26>},
    {.index = 8, .name = "技能值", .paramA = list<80, 110>, .paramB = list<100, 100>,
     .paramC = list<6, 15>},
    {.index = 9, .name = "攻击力", .paramA = list<39, 53>, .paramB = list<100, 100>,
     .paramC = list<3, 7>},
    {.index = 10, .name = "防御力", .paramA = list<64, 86>, .paramB = list<100, 100>,
     .paramC = list<5, 11>},
    {.index = 11, .name = "精神力", .paramA = list<39, 53>, .paramB = list<100, 100>,
     .paramC = list<3, 7>},
    {.index = 12, .name = "坚韧度", .paramA = list<80, 107>, .paramB = list<100, 100>,
     .paramC = list<6, 13>},
    {.index = 13, .name = "灵巧度", .paramA = list<12, 16>, .paramB = list<100, 100>,
     .paramC = list<1, 3>},
};
// clang-format on

}  // namespace

RowSource<Row> MingHunShuXingConfTable::moduleRows() { return rowsInPlace(kRows); }

void MingHunShuXingConfTable::build(const RowSource<Row>& source) {
  // The key is the row's own index, not its place in the list: the module's numbers go from 6 to
  // 8, so 7 finds no row.
  publishFrom(source, &Row::index);
}

}  // namespace cfg
