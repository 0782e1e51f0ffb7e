#include "cfgtables/config/HouseConf.hpp"

namespace cfg {

HouseConfTable houseConf;

namespace {

using Row = HouseRow;

constexpr Row kRows[] = {
    {1, "小型房屋", 40, 1000000, 20, 500000, 1400, 7,
     "一间宽敞明亮的大屋，起居会客都在其中，虽然小巧，却也五脏俱全（附送一套家具）"},
    {2, "中型房屋", 50, 5000000, 40, 7000000, 2300, 7,
     "比小型房屋多出一间屋子，可将卧房与厅堂分开，住得更加舒适（附送一套家具）"},
    {3, "大型房屋", 60, 15000000, 60, 12000000, 3600, 7,
     "上下两层的楼阁，楼下两间屋子，楼上一间大屋，登楼可以远眺（附送一套家具）"},
};

}  // namespace

RowSource<Row> HouseConfTable::moduleRows() { return rowsInPlace(kRows); }

void HouseConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
