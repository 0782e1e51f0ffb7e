/*
 * Stores three glory appearances by id, with their effects, unlocking item and attribute pairs;
 * row 2 grants two attributes, 9 and 11, at 20 each.
 */
#include "cfgtables/config/JiYinGuangHuiConf.hpp"

namespace cfg {

JiYinGuangHuiConfTable JiYinGuangHuiConf;

namespace {

using Row = GloryRow;

// clang-format off
constexpr Row kRows[] = {
    {.id = 1, .name = "雪原圣狮", .icon = 33138, .effectId = list<111916, 111915>,
     .unlockId = list<33786>, .tipsDesc = "", .sxParam = list<13, 20>},
    {.id = 2, .name = "烈焰凤凰", .icon = 33139, .effectId = list<111918, 111917>,
     .unlockId = list<33802>, .tipsDesc = "", .sxParam = list<9, 20, 11, 20>},
    {.id = 3, .name = "黄金之龙", .icon = 33140, .effectId = list<111919, 111919>,
     .unlockId = list<33803>, .tipsDesc = "", .sxParam = list<6, 100>},
};
// clang-format on

}  // namespace

RowSource<Row> JiYinGuangHuiConfTable::moduleRows() { return rowsInPlace(kRows); }

// Rows go in one by one, not all at the end: if the source throws after row 2, rows 1 and 2 stay
// in the table.
void JiYinGuangHuiConfTable::build(const RowSource<Row>& source) { collectFrom(source, &Row::id); }

}  // namespace cfg
