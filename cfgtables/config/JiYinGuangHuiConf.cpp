#include "cfgtables/config/JiYinGuangHuiConf.hpp"

namespace cfg {

JiYinGuangHuiConfTable JiYinGuangHuiConf;

namespace {

using Row = GloryRow;

// Fields: id, name, icon, effectId, unlockId, tipsDesc, sxParam.
constexpr Row kRows[] = {
    {1, "雪原圣狮", 33138, {{111916, 111915}}, {{33786}}, "", {{13, 20}}},
    {2, "烈焰凤凰", 33139, {{111918, 111917}}, {{33802}}, "", {{9, 20, 11, 20}}},
    {3, "黄金之龙", 33140, {{111919, 111919}}, {{33803}}, "", {{6, 100}}},
};

}  // namespace

RowSource<Row> JiYinGuangHuiConfTable::moduleRows() { return rowsFrom<Row>(kRows); }

void JiYinGuangHuiConfTable::build(const RowSource<Row>& source) { collectFrom(source, &Row::id); }

}  // namespace cfg
