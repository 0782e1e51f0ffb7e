#include "cfgtables/config/BabyEnergyConf.hpp"

namespace cfg {

BabyEnergyConfTable BabyEnergyConf;

namespace {

using Row = BabyElementRow;

// Fields: id, name, icon, desc. Every focus may give moon dew; the other two items
// belong to its element.
constexpr Row kRows[] = {
    {1, "金", 5122, "【专精效果】：\n宝贝制造时，随机获得：月华露*10、金精石*5、庚金砂*3"},
    {2, "木", 5123, "【专精效果】：\n宝贝制造时，随机获得：月华露*10、青木灵芝*5、千年古藤*3"},
    {3, "水", 5124, "【专精效果】：\n宝贝制造时，随机获得：月华露*10、玄冰晶*5、天一真水*3"},
    {4, "火", 5125, "【专精效果】：\n宝贝制造时，随机获得：月华露*10、赤炎石*5、朱雀羽*3"},
    {5, "土", 5126, "【专精效果】：\n宝贝制造时，随机获得：月华露*10、戊土精华*5、五色息壤*3"},
};

}  // namespace

RowSource<Row> BabyEnergyConfTable::moduleRows() { return rowsInPlace(kRows); }

void BabyEnergyConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
