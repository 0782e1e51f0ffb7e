#include "cfgtables/config/HeroBookHeroConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

HeroBookHeroConfTable HeroBookHeroConf;

namespace {

// Fields: heroId, heroIcon, heroName, starId, heroQuality, heroDesc, descFormula, formulaKey.
// Five heroes of each quality; 300678's name is also the star general of the pet guide.
constexpr HeroBookHeroRow kRows[] = {
    {300678, 101, "秦破军", 10001, 1, "生命值：+Formula", "4*Level+200", 6},
    {300679, 122, "石承岳", 10011, 1, "防御力：+Formula", "2*Level+100", 10},
    {300680, 139, "韩铁衣", 10012, 1, "坚韧度：+Formula", "2*Level+100", 12},
    {300681, 156, "燕飞羽", 10000, 1, "命中率：+Formula", "5*Level", 14},
    {300682, 155, "柳无痕", 10013, 1, "闪避率：+Formula", "5*Level", 15},
    {300683, 151, "沈孤鸿", 10014, 2, "物伤减免：+Formula%", "0.1*Level+5", 24},
    {300684, 133, "云清", 10006, 2, "魔伤减免：+Formula%", "0.1*Level+5", 26},
    {300685, 103, "顾长风", 10015, 2, "重击抵抗：+Formula%", "0.1*Level+5", 17},
    {300686, 159, "苏墨", 10007, 2, "封印抵抗：+Formula%", "0.1*Level+5", 19},
    {300687, 114, "萧断岳", 10005, 2, "重击减免：+Formula%", "0.1*Level+5", 21},
    {300688, 1047, "霍凌霄", 10023, 3, "攻击力：+Formula", "1*Level+50", 9},
    {300689, 124, "叶知秋", 10002, 3, "精神力：+Formula", "1*Level+50", 11},
    {300690, 137, "穆寒锋", 10004, 3, "重击概率：+Formula%", "0.1*Level+5", 16},
    {300691, 158, "白鹞", 10020, 3, "灵巧度：+Formula", "1*Level+20", 13},
    {300692, 154, "楚怀瑾", 10021, 3, "回血效果：+Formula%", "0.1*Level+5", 27},
    {300693, 104, "厉千钧", 10018, 4, "物伤加成：+Formula%", "0.1*Level+5", 23},
    {300694, 130, "谢无涯", 10016, 4, "魔伤加成：+Formula%", "0.1*Level+5", 25},
    {300695, 157, "温如玉", 10003, 4, "治疗效果：+Formula%", "0.1*Level+5", 22},
    {300696, 140, "陆青崖", 10017, 4, "封印概率：+Formula%", "0.1*Level+5", 18},
    {300697, 141, "雷烈", 10022, 4, "重击伤害：+Formula%", "0.1*Level+5", 20},
};

}  // namespace

RowSource<HeroBookHeroRow> HeroBookHeroConfTable::moduleRows() { return rowsInPlace(kRows); }

void HeroBookHeroConfTable::build(const RowSource<HeroBookHeroRow>& source) {
  beginBuild();
  publishRows(source, rows_, data_,
              [](const HeroBookHeroRow& r) { return std::int64_t{r.heroId}; });
  markBuilt();
}

const HeroBookHeroRow* HeroBookHeroConfTable::getInfo(std::optional<NumberArg> heroId) const {
  requireBuilt();
  return findRowByNumber(data_, heroId);
}

std::string HeroBookHeroConfTable::getDesc(std::optional<NumberArg> heroId,
                                           std::optional<NumberArg> iLevel) const {
  const HeroBookHeroRow* row = getInfo(heroId);
  return row ? levelBonusDesc(row->heroDesc, row->descFormula, iLevel) : std::string();
}

FormulaBonus HeroBookHeroConfTable::calValue(std::optional<NumberArg> heroId,
                                             std::optional<NumberArg> iLevel) const {
  const HeroBookHeroRow* row = getInfo(heroId);
  return row ? levelBonusValue(row->formulaKey, row->descFormula, iLevel) : FormulaBonus{};
}

}  // namespace cfg
