#include "cfgtables/config/MingHunShuXingConf.hpp"

namespace cfg {

MingHunShuXingConfTable MingHunShuXingConf;

namespace {

using Row = LifeSoulAttributeRow;

// Fields: index, name, paramA, paramB, paramC.
constexpr Row kRows[] = {
    {6, "生命值", {{161, 215}}, {{100, 100}}, {{12, 26}}},
    {8, "技能值", {{80, 110}}, {{100, 100}}, {{6, 15}}},
    {9, "攻击力", {{39, 53}}, {{100, 100}}, {{3, 7}}},
    {10, "防御力", {{64, 86}}, {{100, 100}}, {{5, 11}}},
    {11, "精神力", {{39, 53}}, {{100, 100}}, {{3, 7}}},
    {12, "坚韧度", {{80, 107}}, {{100, 100}}, {{6, 13}}},
    {13, "灵巧度", {{12, 16}}, {{100, 100}}, {{1, 3}}},
};

}  // namespace

RowSource<Row> MingHunShuXingConfTable::moduleRows() { return rowsFrom<Row>(kRows); }

void MingHunShuXingConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::index);
}

}  // namespace cfg
