#include "cfgtables/config/BabyEnergyConf.hpp"

namespace cfg {

BabyEnergyConfTable BabyEnergyConf;

namespace {

using Row = BabyElementRow;

// Every focus may give moon dew; the other two items belong to its element.
// clang-format off
constexpr Row kRows[] = {
    {.id = 1, .name = "金", .icon = 5122,
     .desc = "【专精效果】：\n宝贝制造时，随机获得：月华露*10、金精石*5、庚金砂*3"},
    {.id = 2, .name = "木", .icon = 5123,
     .desc = "【专精效果】：\n宝贝制造时，随机获得：月华露*10、青木灵芝*5、千年古藤*3"},
    {.id = 3, .name = "水", .icon = 5124,
     .desc = "【专精效果】：\n宝贝制造时，随机获得：月华露*10、玄冰晶*5、天一真水*3"},
    {.id = 4, .name = "火", .icon = 5125,
     .desc = "【专精效果】：\n宝贝制造时，随机获得：月华露*10、赤炎石*5、朱雀羽*3"},
    {.id = 5, .name = "土", .icon = 5126,
     .desc = "【专精效果】：\n宝贝制造时，随机获得：月华露*10、戊土精华*5、五色息壤*3"},
};
// clang-format on

}  // namespace

RowSource<Row> BabyEnergyConfTable::moduleRows() { return rowsInPlace(kRows); }

void BabyEnergyConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
