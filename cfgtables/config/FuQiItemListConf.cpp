#include "cfgtables/config/FuQiItemListConf.hpp"

namespace cfg {

FuQiItemListConfTable FuQiItemListConf;

namespace {

using Row = FuQiItemRow;

// Fields: id, name, weight, price, iconType, point, sId.
constexpr Row kRows[] = {
    {5104, "鲜花", 1, 2000, 2, 12, 1},        {5105, "蛋糕", 2, 5000, 2, 25, 2},
    {5106, "名牌包包", 3, 50000, 2, 125, 3},  {5107, "名牌手表", 4, 50000, 2, 125, 4},
    {5108, "钻石戒指", 5, 100000, 2, 250, 5}, {5109, "钻石项链", 6, 100000, 2, 250, 6},
    {5110, "跑车", 7, 1000, 3, 400, 7},       {5111, "游艇", 8, 1000, 3, 400, 8},
    {5112, "飞机", 9, 2000, 3, 700, 9},       {5113, "火箭", 10, 5000, 3, 1300, 10},
};

}  // namespace

RowSource<Row> FuQiItemListConfTable::moduleRows() { return rowsInPlace(kRows); }

void FuQiItemListConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
