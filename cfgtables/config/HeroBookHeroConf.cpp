/*
 * Holds the twenty heroes and turns a hero id and a level into a text for display or a key with an
 * amount. getDesc and calValue both find the row with getInfo and leave the level rules and the
 * formula to shared helpers. Both pass the same descFormula, so the shown amount and the applied
 * amount come from one formula. Lookups find the rows only after build has published them.
 */
#include "cfgtables/config/HeroBookHeroConf.hpp"

namespace cfg {

HeroBookHeroConfTable HeroBookHeroConf;

namespace {

using Row = HeroBookHeroRow;

// Five heroes of each quality; 300678's name is also the star general of the pet guide.
// clang-format off
constexpr Row kRows[] = {
    {.heroId = 300678, .heroIcon = 101, .heroName = "秦破军", .starId = 10001, .heroQuality = 1,
     .heroDesc = "生命值：+Formula", .descFormula = "4*Level+200", .formulaKey = 6},
    {.heroId = 300679, .heroIcon = 122, .heroName = "石承岳", .starId = 10011, .heroQuality = 1,
     .heroDesc = "防御力：+Formula", .descFormula = "2*Level+100", .formulaKey = 10},
    {.heroId = 300680, .heroIcon = 139, .heroName = "韩铁衣", .starId = 10012, .heroQuality = 1,
     .heroDesc = "坚韧度：+Formula", .descFormula = "2*Level+100", .formulaKey = 12},
    {.heroId = 300681, .heroIcon = 156, .heroName = "燕飞羽", .starId = 10000, .heroQuality = 1,
     .heroDesc = "命中率：+Formula", .descFormula = "5*Level", .formulaKey = 14},
    {.heroId = 300682, .heroIcon = 155, .heroName = "柳无痕", .starId = 10013, .heroQuality = 1,
     .heroDesc = "闪避率：+Formula", .descFormula = "5*Level", .formulaKey = 15},
    {.heroId = 300683, .heroIcon = 151, .heroName = "沈孤鸿", .starId = 10014, .heroQuality = 2,
     .heroDesc = "物伤减免：+Formula%", .descFormula = "0.1*Level+5", .formulaKey = 24},
    {.heroId = 300684, .heroIcon = 133, .heroName = "云清", .starId = 10006, .heroQuality = 2,
     .heroDesc = "魔伤减免：+Formula%", .descFormula = "0.1*Level+5", .formulaKey = 26},
    {.heroId = 300685, .heroIcon = 103, .heroName = "顾长风", .starId = 10015, .heroQuality = 2,
     .heroDesc = "重击抵抗：+Formula%", .descFormula = "0.1*Level+5", .formulaKey = 17},
    {.heroId = 300686, .heroIcon = 159, .heroName = "苏墨", .starId = 10007, .heroQuality = 2,
     .heroDesc = "封印抵抗：+Formula%", .descFormula = "0.1*Level+5", .formulaKey = 19},
    {.heroId = 300687, .heroIcon = 114, .heroName = "萧断岳", .starId = 10005, .heroQuality = 2,
     .heroDesc = "重击减免：+Formula%", .descFormula = "0.1*Level+5", .formulaKey = 21},
    {.heroId = 300688, .heroIcon = 1047, .heroName = "霍凌霄", .starId = 10023, .heroQuality = 3,
     .heroDesc = "攻击力：+Formula", .descFormula = "1*Level+50", .formulaKey = 9},
    {.heroId = 300689, .heroIcon = 124, .heroName = "叶知秋", .starId = 10002, .heroQuality = 3,
     .heroDesc = "精神力：+Formula", .descFormula = "1*Level+50", .formulaKey = 11},
    {.heroId = 300690, .heroIcon = 137, .heroName = "穆寒锋", .starId = 10004, .heroQuality = 3,
     .heroDesc = "重击概率：+Formula%", .descFormula = "0.1*Level+5", .formulaKey = 16},
    {.heroId = 300691, .heroIcon = 158, .heroName = "白鹞", .starId = 10020, .heroQuality = 3,
     .heroDesc = "灵巧度：+Formula", .descFormula = "1*Level+20", .formulaKey = 13},
    {.heroId = 300692, .heroIcon = 154, .heroName = "楚怀瑾", .starId = 10021, .heroQuality = 3,
     .heroDesc = "回血效果：+Formula%", .descFormula = "0.1*Level+5", .formulaKey = 27},
    {.heroId = 300693, .heroIcon = 104, .heroName = "厉千钧", .starId = 10018, .heroQuality = 4,
     .heroDesc = "物伤加成：+Formula%", .descFormula = "0.1*Level+5", .formulaKey = 23},
    {.heroId = 300694, .heroIcon = 130, .heroName = "谢无涯", .starId = 10016, .heroQuality = 4,
     .heroDesc = "魔伤加成：+Formula%", .descFormula = "0.1*Level+5", .formulaKey = 25},
    {.heroId = 300695, .heroIcon = 157, .heroName = "温如玉", .starId = 10003, .heroQuality = 4,
     .heroDesc = "治疗效果：+Formula%", .descFormula = "0.1*Level+5", .formulaKey = 22},
    {.heroId = 300696, .heroIcon = 140, .heroName = "陆青崖", .starId = 10017, .heroQuality = 4,
     .heroDesc = "封印概率：+Formula%", .descFormula = "0.1*Level+5", .formulaKey = 18},
    {.heroId = 300697, .heroIcon = 141, .heroName = "雷烈", .starId = 10022, .heroQuality = 4,
     .heroDesc = "重击伤害：+Formula%", .descFormula = "0.1*Level+5", .formulaKey = 20},
};
// clang-format on

}  // namespace

// kRows is a constant at namespace scope and lives as long as the program, so a pointer to one of
// its rows does not dangle.
RowSource<Row> HeroBookHeroConfTable::moduleRows() { return rowsInPlace(kRows); }

void HeroBookHeroConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::heroId);
}

// Finds the row, then has the amount for iLevel put where "Formula" stands in heroDesc. Hero
// 300678 at level 10 has "4*Level+200", so 240 is shown after the plus sign.
std::string HeroBookHeroConfTable::getDesc(std::optional<NumberArg> heroId,
                                           std::optional<NumberArg> iLevel) const {
  const Row* row = getInfo(heroId);
  // The row is tested before its fields are read, since getInfo gives nullptr for a missing or
  // unknown id. The empty string is no error signal; a caller who must know whether the hero
  // exists should ask getInfo.
  return row ? levelBonusDesc(row->heroDesc, row->descFormula, iLevel) : std::string();
}

// Gives the amount as a bare number with the attribute it belongs to. A percent sign stands only
// in heroDesc: hero 300683 at level 20 has 0.1 * 20 + 5 = 7, which is shown as 7% and returned as
// 7 under key 24. The caller has to know from the key which amounts are percentages.
FormulaBonus HeroBookHeroConfTable::calValue(std::optional<NumberArg> heroId,
                                             std::optional<NumberArg> iLevel) const {
  const Row* row = getInfo(heroId);
  // formulaKey and the attribute named in heroDesc are stored separately and not compared here, so
  // a change to one needs the same change to the other, or the text would promise a different
  // attribute from the one returned.
  return row ? levelBonusValue(row->formulaKey, row->descFormula, iLevel) : FormulaBonus{};
}

}  // namespace cfg
