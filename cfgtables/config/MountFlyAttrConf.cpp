#include "cfgtables/config/MountFlyAttrConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

MountFlyAttrConfTable MountFlyAttrConf;

namespace {

// Fields: skillId, skillDesc, descFormula, formulaKey (LI 0, TI 1, NAI 3, XIN 4, GJ 9, FS 10,
// JS 11, JR 12, MZ 14, ZLV 16, ZK 17, FK 19, BS 20, BJ 21, WLA 23, FSA 25).
constexpr FlightAttributeRow kRows[] = {
    {300712, "力量：+Formula", "Level*Level+4*Level", 0},
    {300713, "心力：+Formula", "Level*Level+4*Level", 4},
    {300714, "攻击力：+Formula", "Level*Level+5*Level+5", 9},
    {300715, "精神力：+Formula", "Level*Level+5*Level+5", 11},
    {300716, "命中率：+Formula", "Level*Level+18*Level+7", 14},
    {300717, "重击概率：+Formula%", "(Level*Level*2+10)/10", 16},
    {300718, "重击伤害：+Formula%", "(Level*Level*2+10)/10", 20},
    {300719, "物伤加成：+Formula%", "(Level*Level*2+10)/10", 23},
    {300720, "魔伤加成：+Formula%", "(Level*Level*2+10)/10", 25},
    {300721, "体力：+Formula", "Level*Level+10*Level+6", 1},
    {300722, "耐力：+Formula", "Level*Level+10*Level+6", 3},
    {300723, "防御力：+Formula", "Level*Level+20*Level+5", 10},
    {300724, "坚韧度：+Formula", "Level*Level*2+40*Level+5", 12},
    {300725, "封印抗性：+Formula%", "(Level*Level*2+10)/10", 19},
    {300726, "重击抵抗：+Formula%", "(Level*Level*2+10)/10", 17},
    {300727, "重击减免：+Formula%", "(Level*Level*2+10)/10", 21},
};

}  // namespace

RowSource<FlightAttributeRow> MountFlyAttrConfTable::moduleRows() { return rowsInPlace(kRows); }

void MountFlyAttrConfTable::build(const RowSource<FlightAttributeRow>& source) {
  beginBuild();
  publishRows(source, rows_, data_,
              [](const FlightAttributeRow& r) { return std::int64_t{r.skillId}; });
  markBuilt();
}

const FlightAttributeRow* MountFlyAttrConfTable::getInfo(std::optional<NumberArg> skillId) const {
  requireBuilt();
  return findRowByNumber(data_, skillId);
}

std::string MountFlyAttrConfTable::getDesc(std::optional<NumberArg> skillId,
                                           std::optional<NumberArg> iLevel) const {
  const FlightAttributeRow* row = getInfo(skillId);
  return row ? levelBonusDesc(row->skillDesc, row->descFormula, iLevel) : std::string();
}

FormulaBonus MountFlyAttrConfTable::calValue(std::optional<NumberArg> skillId,
                                             std::optional<NumberArg> iLevel) const {
  const FlightAttributeRow* row = getInfo(skillId);
  return row ? levelBonusValue(row->formulaKey, row->descFormula, iLevel) : FormulaBonus{};
}

}  // namespace cfg
