#include "cfgtables/config/SuHunPfspConf.hpp"

namespace cfg {

SuHunPfspConfTable SuHunPfspConf;

namespace {

using Row = ExchangeItemRow;

// Fields: id, name, type, subType, weight, kinds, sellNum, buyNum.
constexpr Row kRows[] = {
    {32829, "青瑶扇", 1, 1, 1, 1, 50, 100},       {32830, "玄天塔", 1, 1, 2, 1, 50, 100},
    {33013, "跃龙门", 1, 2, 2, 2, 50, 100},       {33179, "粽子精灵", 1, 2, 3, 2, 50, 100},
    {33265, "月饼精灵", 1, 2, 4, 2, 50, 100},     {33341, "Q萌雪人", 1, 1, 5, 2, 50, 100},
    {33432, "幸运风铃碎片", 1, 1, 6, 2, 50, 100}, {33545, "呆毛雀", 1, 1, 7, 2, 50, 100},
    {33710, "月精灵碎片", 1, 1, 8, 2, 50, 100},   {33804, "聚宝盒碎片", 1, 2, 9, 2, 50, 100},
};

}  // namespace

RowSource<Row> SuHunPfspConfTable::moduleRows() { return rowsInPlace(kRows); }

void SuHunPfspConfTable::build(const RowSource<Row>& source) { collectFrom(source, &Row::id); }

}  // namespace cfg
