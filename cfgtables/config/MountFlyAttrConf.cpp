/*
 * Holds sixteen flight skills as literal rows and turns a skill id and a level into a text or a
 * number. Both getDesc and calValue find the row through getInfo, then pass its formula text and
 * the level to the shared helpers, so the table itself keeps no result. build has to run before
 * either can find a row.
 */
#include "cfgtables/config/MountFlyAttrConf.hpp"

namespace cfg {

MountFlyAttrConfTable MountFlyAttrConf;

namespace {

using Row = MountFlyAttrConfTable::Row;

// The attributes by formulaKey: LI 0, TI 1, NAI 3, XIN 4, GJ 9, FS 10, JS 11, JR 12, MZ 14, ZLV 16,
// ZK 17, FK 19, BS 20, BJ 21, WLA 23, FSA 25.
// clang-format off
constexpr Row kRows[] = {
    {.skillId = 300712, .skillDesc = "力量：+Formula", .descFormula = "Level*Level+4*Level",
     .formulaKey = 0},
    {.skillId = 300713, .skillDesc = "心力：+Formula", .descFormula = "Level*Level+4*Level",
     .formulaKey = 4},
    {.skillId = 300714, .skillDesc = "攻击力：+Formula", .descFormula = "Level*Level+5*Level+5",
     .formulaKey = 9},
    {.skillId = 300715, .skillDesc = "精神力：+Formula", .descFormula = "Level*Level+5*Level+5",
     .formulaKey = 11},
    {.skillId = 300716, .skillDesc = "命中率：+Formula", .descFormula = "Level*Level+18*Level+7",
     .formulaKey = 14},
    {.skillId = 300717, .skillDesc = "重击概率：+Formula%", .descFormula = "(Level*Level*2+10)/10",
     .formulaKey = 16},
    {.skillId = 300718, .skillDesc = "重击伤害：+Formula%", .descFormula = "(Level*Level*2+10)/10",
     .formulaKey = 20},
    {.skillId = 300719, .skillDesc = "物伤加成：+Formula%", .descFormula = "(Level*Level*2+10)/10",
     .formulaKey = 23},
    {.skillId = 300720, .skillDesc = "魔伤加成：+Formula%", .descFormula = "(Level*Level*2+10)/10",
     .formulaKey = 25},
    {.skillId = 300721, .skillDesc = "体力：+Formula", .descFormula = "Level*Level+10*Level+6",
     .formulaKey = 1},
    {.skillId = 300722, .skillDesc = "耐力：+Formula", .descFormula = "Level*Level+10*Level+6",
     .formulaKey = 3},
    {.skillId = 300723, .skillDesc = "防御力：+Formula", .descFormula = "Level*Level+20*Level+5",
     .formulaKey = 10},
    {.skillId = 300724, .skillDesc = "坚韧度：+Formula", .descFormula = "Level*Level*2+40*Level+5",
     .formulaKey = 12},
    {.skillId = 300725, .skillDesc = "封印抗性：+Formula%", .descFormula = "(Level*Level*2+10)/10",
     .formulaKey = 19},
    {.skillId = 300726, .skillDesc = "重击抵抗：+Formula%", .descFormula = "(Level*Level*2+10)/10",
     .formulaKey = 17},
    {.skillId = 300727, .skillDesc = "重击减免：+Formula%", .descFormula = "(Level*Level*2+10)/10",
     .formulaKey = 21},
};
// clang-format on

}  // namespace

RowSource<Row> MountFlyAttrConfTable::moduleRows() { return rowsInPlace(kRows); }

void MountFlyAttrConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::skillId);
}

std::string MountFlyAttrConfTable::getDesc(std::optional<NumberArg> skillId,
                                           std::optional<NumberArg> iLevel) const {
  // getInfo gives nullptr both for an absent id and for an id without a row, so one test covers
  // the two cases.
  const Row* row = getInfo(skillId);
  // The percent sign is part of skillDesc, not of the formula: for skill 300717 at level 10 the
  // formula comes to (10*10*2+10)/10 = 21, and the text after the placeholder supplies the sign.
  return row ? levelBonusDesc(row->skillDesc, row->descFormula, iLevel) : std::string();
}

FormulaBonus MountFlyAttrConfTable::calValue(std::optional<NumberArg> skillId,
                                             std::optional<NumberArg> iLevel) const {
  const Row* row = getInfo(skillId);
  // The fallback's key 0 is also a real attribute, that of skill 300712, so the key alone does not
  // show that the row was missing; a call to getInfo does.
  return row ? levelBonusValue(row->formulaKey, row->descFormula, iLevel) : FormulaBonus{};
}

}  // namespace cfg
