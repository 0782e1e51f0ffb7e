#include "cfgtables/config/JiYinGuangHuiConf.hpp"

namespace cfg {

JiYinGuangHuiConfTable JiYinGuangHuiConf;

namespace {

using Row = GloryRow;

// Fields: id, name, icon, effectId, unlockId, tipsDesc, sxParam.
constexpr Row kRows[] = {
    {1, "雪原圣狮", 33138, list<111916, 111915>, list<33786>, "", list<13, 20>},
    {2, "烈焰凤凰", 33139, list<111918, 111917>, list<33802>, "", list<9, 20, 11, 20>},
    {3, "黄金之龙", 33140, list<111919, 111919>, list<33803>, "", list<6, 100>},
};

}  // namespace

RowSource<Row> JiYinGuangHuiConfTable::moduleRows() { return rowsInPlace(kRows); }

void JiYinGuangHuiConfTable::build(const RowSource<Row>& source) { collectFrom(source, &Row::id); }

}  // namespace cfg
