/*
 * Turns a karma set and a level into a two-line text or into two keys with amounts. getDesc works
 * through amountText and calValue through amount, and both send their formulas to the same level
 * service. The shared test evaluated decides for both when a level counts, so text and numbers
 * agree on a missing, negative or NaN level.
 */
#include "cfgtables/config/HeroBookKarmaConf.hpp"

#include "cfgtables/platform/FormulaTexts.hpp"

namespace cfg {

HeroBookKarmaConfTable HeroBookKarmaConf;

namespace {

using Row = HeroBookKarmaRow;

// Each line of a description ends in one blank.
// clang-format off
constexpr Row kRows[] = {
    {.karmaId = 300698, .karmaName = "好汉缘·冲", .heroId = list<300679, 300683, 300689, 300693>,
     .karmaDesc = "攻击力：+Formula1 \n精神力：+Formula2 ", .descFormula1 = "1*Level+0",
     .descFormula2 = "1*Level+0", .formulaKey1 = 9, .formulaKey2 = 11},
    {.karmaId = 300699, .karmaName = "好汉缘·灭", .heroId = list<300680, 300684, 300688, 300694>,
     .karmaDesc = "物伤加成：+Formula1% \n魔伤加成：+Formula2% ", .descFormula1 = "0.1*Level +0",
     .descFormula2 = "0.1*Level +0", .formulaKey1 = 23, .formulaKey2 = 25},
    {.karmaId = 300700, .karmaName = "好汉缘·渡", .heroId = list<300678, 300685, 300692, 300695>,
     .karmaDesc = "回血效果：+Formula1% \n重击抵抗：+Formula2% ", .descFormula1 = "0.1*Level +0",
     .descFormula2 = "0.1*Level +0", .formulaKey1 = 27, .formulaKey2 = 17},
    {.karmaId = 300701, .karmaName = "好汉缘·机", .heroId = list<300682, 300686, 300691, 300696>,
     .karmaDesc = "生命值：+Formula1 \n封印概率：+Formula2% ", .descFormula1 = "8*Level +0",
     .descFormula2 = "0.1*Level +0", .formulaKey1 = 6, .formulaKey2 = 18},
    {.karmaId = 300702, .karmaName = "好汉缘·暴", .heroId = list<300681, 300687, 300690, 300697>,
     .karmaDesc = "重击概率：+Formula1% \n重击伤害：+Formula2% ", .descFormula1 = "0.1*Level +0",
     .descFormula2 = "0.1*Level +0", .formulaKey1 = 16, .formulaKey2 = 20},
};
// clang-format on

// Level 0 counts; NaN is no level, like a negative one.
bool evaluated(std::optional<NumberArg> level) { return level && *level >= 0; }

// The empty formula is tested first, so its placeholder becomes blank even without a level. The
// level is read only after evaluated has confirmed that there is one.
std::string amountText(std::string_view formula, std::optional<NumberArg> level) {
  if (formula.empty()) return {};
  if (!evaluated(level)) return "0";
  return serviceResultText(evaluateLevelService(formula, *level));
}

// Takes a plain number, so the caller must have tested the level already.
double amount(std::string_view formula, double level) {
  return formula.empty() ? 0 : serviceResultNumber(evaluateLevelService(formula, level));
}

}  // namespace

RowSource<Row> HeroBookKarmaConfTable::moduleRows() { return rowsInPlace(kRows); }

void HeroBookKarmaConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::karmaId);
}

std::string HeroBookKarmaConfTable::getDesc(std::optional<NumberArg> karmaId,
                                            std::optional<NumberArg> iLevel) const {
  const Row* row = getInfo(karmaId);
  if (!row) return {};
  const std::string first = amountText(row->descFormula1, iLevel);
  const std::string second = amountText(row->descFormula2, iLevel);
  // The inner call fills "Formula1" and the outer one then searches its result for "Formula2". The
  // two names differ in their last character, so neither replacement touches the other's
  // placeholder.
  return fillPlaceholder(fillPlaceholder(row->karmaDesc, "Formula1", first), "Formula2", second);
}

KarmaBonus HeroBookKarmaConfTable::calValue(std::optional<NumberArg> karmaId,
                                            std::optional<NumberArg> iLevel) const {
  const Row* row = getInfo(karmaId);
  if (!row) return {};
  // Keeps both keys with amount 0, and also guards the two reads of *iLevel below.
  if (!evaluated(iLevel)) return {{row->formulaKey1, 0}, {row->formulaKey2, 0}};
  // Set 300701 at level 10 gives 8 * 10 = 80 under key 6 and 0.1 * 10 = 1 under key 18.
  return {{row->formulaKey1, amount(row->descFormula1, *iLevel)},
          {row->formulaKey2, amount(row->descFormula2, *iLevel)}};
}

}  // namespace cfg
