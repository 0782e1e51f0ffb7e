#include "cfgtables/config/MingHunShuXingConf.hpp"

namespace cfg {

MingHunShuXingConfTable MingHunShuXingConf;

namespace {

using Row = LifeSoulAttributeRow;

// Fields: index, name, paramA, paramB, paramC.
constexpr Row kRows[] = {
    {6, "生命值", list<161, 215>, list<100, 100>, list<12, 26>},
    {8, "技能值", list<80, 110>, list<100, 100>, list<6, 15>},
    {9, "攻击力", list<39, 53>, list<100, 100>, list<3, 7>},
    {10, "防御力", list<64, 86>, list<100, 100>, list<5, 11>},
    {11, "精神力", list<39, 53>, list<100, 100>, list<3, 7>},
    {12, "坚韧度", list<80, 107>, list<100, 100>, list<6, 13>},
    {13, "灵巧度", list<12, 16>, list<100, 100>, list<1, 3>},
};

}  // namespace

RowSource<Row> MingHunShuXingConfTable::moduleRows() { return rowsInPlace(kRows); }

void MingHunShuXingConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::index);
}

}  // namespace cfg
