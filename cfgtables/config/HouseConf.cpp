/*
 * Supplies three house sizes as compile-time rows and publishes them under their ids for lookup.
 */
#include "cfgtables/config/HouseConf.hpp"

namespace cfg {

HouseConfTable houseConf;

namespace {

using Row = HouseRow;

// clang-format off
constexpr Row kRows[] = {
    {.id = 1, .name = "小型房屋", .buylv = 40, .buymoney = 1000000, .maxjjcnt = 20,
     .maxmoney = 500000, .taskminmoney = 1400, .taskaddss = 7,
     .desc = "一间宽敞明亮的大屋，起居会客都在其中，虽然小巧，却也五脏俱全（附送一套家具）"},
    {.id = 2, .name = "中型房屋", .buylv = 50, .buymoney = 5000000, .maxjjcnt = 40,
     .maxmoney = 7000000, .taskminmoney = 2300, .taskaddss = 7,
     .desc = "比小型房屋多出一间屋子，可将卧房与厅堂分开，住得更加舒适（附送一套家具）"},
    {.id = 3, .name = "大型房屋", .buylv = 60, .buymoney = 15000000, .maxjjcnt = 60,
     .maxmoney = 12000000, .taskminmoney = 3600, .taskaddss = 7,
     .desc = "上下两层的楼阁，楼下两间屋子，楼上一间大屋，登楼可以远眺（附送一套家具）"},
};
// clang-format on

}  // namespace

// kRows has static storage, so a source that refers to it can't outlive the rows.
RowSource<Row> HouseConfTable::moduleRows() { return rowsInPlace(kRows); }

// The key is the row's own id, not its place in kRows: getInfo(2) finds "中型房屋" wherever that row
// stands, and getInfo(4) gives nullptr.
void HouseConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
