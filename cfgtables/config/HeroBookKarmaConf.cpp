#include "cfgtables/config/HeroBookKarmaConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"
#include "cfgtables/platform/FormulaTexts.hpp"

namespace cfg {

HeroBookKarmaConfTable HeroBookKarmaConf;

namespace {

// Fields: karmaId, karmaName, heroId, karmaDesc, descFormula1, descFormula2, formulaKey1,
// formulaKey2. Each line of a description ends in one blank.
constexpr HeroBookKarmaRow kRows[] = {
    {300698, "好汉缘·冲", list<300679, 300683, 300689, 300693>,
     "攻击力：+Formula1 \n精神力：+Formula2 ", "1*Level+0", "1*Level+0", 9, 11},
    {300699, "好汉缘·灭", list<300680, 300684, 300688, 300694>,
     "物伤加成：+Formula1% \n魔伤加成：+Formula2% ", "0.1*Level +0", "0.1*Level +0", 23, 25},
    {300700, "好汉缘·渡", list<300678, 300685, 300692, 300695>,
     "回血效果：+Formula1% \n重击抵抗：+Formula2% ", "0.1*Level +0", "0.1*Level +0", 27, 17},
    {300701, "好汉缘·机", list<300682, 300686, 300691, 300696>,
     "生命值：+Formula1 \n封印概率：+Formula2% ", "8*Level +0", "0.1*Level +0", 6, 18},
    {300702, "好汉缘·暴", list<300681, 300687, 300690, 300697>,
     "重击概率：+Formula1% \n重击伤害：+Formula2% ", "0.1*Level +0", "0.1*Level +0", 16, 20},
};

// Level 0 counts; NaN is no level, like a negative one.
bool evaluated(std::optional<NumberArg> level) { return level && *level >= 0; }

std::string amountText(std::string_view formula, std::optional<NumberArg> level) {
  if (formula.empty()) return {};
  if (!evaluated(level)) return "0";
  return serviceResultText(evaluateLevelService(formula, *level));
}

double amount(std::string_view formula, double level) {
  return formula.empty() ? 0 : serviceResultNumber(evaluateLevelService(formula, level));
}

}  // namespace

RowSource<HeroBookKarmaRow> HeroBookKarmaConfTable::moduleRows() { return rowsInPlace(kRows); }

void HeroBookKarmaConfTable::build(const RowSource<HeroBookKarmaRow>& source) {
  beginBuild();
  publishRows(source, rows_, data_,
              [](const HeroBookKarmaRow& r) { return std::int64_t{r.karmaId}; });
  markBuilt();
}

const HeroBookKarmaRow* HeroBookKarmaConfTable::getInfo(std::optional<NumberArg> karmaId) const {
  requireBuilt();
  return findRowByNumber(data_, karmaId);
}

std::string HeroBookKarmaConfTable::getDesc(std::optional<NumberArg> karmaId,
                                            std::optional<NumberArg> iLevel) const {
  const HeroBookKarmaRow* row = getInfo(karmaId);
  if (!row) return {};
  const std::string first = amountText(row->descFormula1, iLevel);
  const std::string second = amountText(row->descFormula2, iLevel);
  return fillPlaceholder(fillPlaceholder(row->karmaDesc, "Formula1", first), "Formula2", second);
}

KarmaBonus HeroBookKarmaConfTable::calValue(std::optional<NumberArg> karmaId,
                                            std::optional<NumberArg> iLevel) const {
  const HeroBookKarmaRow* row = getInfo(karmaId);
  if (!row) return {};
  if (!evaluated(iLevel)) return {{row->formulaKey1, 0}, {row->formulaKey2, 0}};
  return {{row->formulaKey1, amount(row->descFormula1, *iLevel)},
          {row->formulaKey2, amount(row->descFormula2, *iLevel)}};
}

}  // namespace cfg
