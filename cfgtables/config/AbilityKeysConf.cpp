/*
 * Holds the character attributes as constant rows and answers two kinds of question about them:
 * how a stored value is displayed, and which multiplier a job gets. Both can be asked by code or
 * by attribute number, and the two routes meet in one helper each, formatAbilityValue and jobRate,
 * after the row is found. The routes differ only in display rounding. The build step has to run
 * before lookups, and it relies on the rows standing in attribute-number order.
 */
#include "cfgtables/config/AbilityKeysConf.hpp"

#include <cmath>


namespace cfg {

AbilityKeysConfTable AbilityKeysConf;

namespace {

using Row = AbilityKeysConfTable::Row;

// Per-job rates go by job from 1; the derived values give both jobs of a class one rate.
// clang-format off
constexpr Row kRows[] = {
    {.key = "LI", .index = 0, .name = "力量", .abilityType = 1, .show = 1, .add = 1,
     .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "影响攻击力、物理命中率和坚韧度"},
    {.key = "TI", .index = 1, .name = "体力", .abilityType = 1, .show = 1, .add = 1,
     .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "影响生命值和坚韧度"},
    {.key = "MIN", .index = 2, .name = "敏捷", .abilityType = 1, .show = 1, .add = 1,
     .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "影响灵巧度和闪避率"},
    {.key = "NAI", .index = 3, .name = "耐力", .abilityType = 1, .show = 1, .add = 1,
     .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "影响防御力和坚韧度"},
    {.key = "XIN", .index = 4, .name = "心力", .abilityType = 1, .show = 1, .add = 1,
     .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "影响技能值、精神力和坚韧度"},
    {.key = "HP", .index = 5, .name = "生命值", .abilityType = 2, .add = 1,
     .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1>,
     .desc = "又称HP，表示人物的健康状况"},
    {.key = "MHP", .index = 6, .name = "生命值", .abilityType = 2, .show = 1, .add = 1,
     .jobRate = list<1.15, 1.15, 0.75, 0.75, 0.9, 0.9, 1, 1, 1, 1, 1, 1, 1.1, 1.1, 1, 1, 1, 1, 1,
                     1>,
     .desc = "又称HP，表示人物的健康状况"},
    {.key = "JN", .index = 7, .name = "技能值", .abilityType = 2, .show = 1, .add = 1,
     .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1>,
     .desc = "又称为SP，在施展某些法术时，需要消耗一定的技能值"},
    {.key = "MJN", .index = 8, .name = "技能值", .abilityType = 2, .add = 1,
     .jobRate = list<0.8, 0.8, 1.5, 1.5, 0.8, 0.8, 1.2, 1.2, 1.2, 1.2, 0.8, 0.8, 1.1, 1.1, 1.2, 1.2,
                     0.8, 0.8, 1.2, 1.2>,
     .desc = "又称为SP，在施展某些法术时，需要消耗一定的技能值"},
    {.key = "GJ", .index = 9, .name = "攻击力", .abilityType = 2, .show = 1, .add = 1,
     .jobRate = list<1.15, 1.15, 0.7, 0.7, 1.25, 1.25, 0.9, 0.9, 0.95, 0.95, 1.3, 1.3, 0.9, 0.9, 1,
                     1, 1.2, 1.2, 0.9, 0.9>,
     .desc = "物理攻击的伤害能力，此值越高，物理攻击的伤害越大"},
    {.key = "FS", .index = 10, .name = "防御力", .abilityType = 2, .show = 1, .add = 1,
     .jobRate = list<1.8, 1.8, 1.2, 1.2, 1.2, 1.2, 1.5, 1.5, 1.5, 1.5, 1.2, 1.2, 1.5, 1.5, 1.5, 1.5,
                     1.3, 1.3, 1.3, 1.3>,
     .desc = "对物理攻击的抵御能力，此值越高受物理攻击的伤害越小"},
    {.key = "JS", .index = 11, .name = "精神力", .abilityType = 2, .show = 1, .add = 1,
     .jobRate = list<0.7, 0.7, 1.3, 1.3, 1, 1, 1.1, 1.1, 1.2, 1.2, 1, 1, 1, 1, 1.25, 1.25, 1, 1, 1.2,
                     1.2>,
     .desc = "影响到法术的攻击效果"},
    {.key = "JR", .index = 12, .name = "坚韧度", .abilityType = 2, .show = 1, .add = 1,
     .jobRate = list<1.25, 1.25, 1, 1, 1, 1, 1.1, 1.1, 1, 1, 1, 1, 1.2, 1.2, 1.5, 1.5, 1, 1, 1.1,
                     1.1>,
     .desc = "影响到法术的抵御效果"},
    {.key = "LQ", .index = 13, .name = "灵巧度", .abilityType = 2, .show = 1, .add = 1,
     .jobRate = list<0.9, 0.9, 1, 1, 1.05, 1.05, 0.9, 0.9, 1.05, 1.05, 1.15, 1.15, 1.1, 1.1, 1.05,
                     1.05, 1, 1, 1, 1>,
     .desc = "影响到战斗中的行动顺序，灵巧度越高越有可能先出手，同时影响物理重击的概率"},
    {.key = "MZ", .index = 14, .name = "命中率", .abilityType = 2, .show = 1, .add = 1,
     .jobRate = list<1.2, 1.2, 0.8, 0.8, 1.3, 1.3, 1, 1, 1.18, 1.18, 1.1, 1.1, 0.8, 0.8, 1.2, 1.2,
                     1.2, 1.2, 1, 1>,
     .desc = "物理攻击的命中能力，此值越高，物理攻击的准确率越高，同时影响物理重击的概率"},
    {.key = "SB", .index = 15, .name = "闪避率", .abilityType = 2, .show = 1, .add = 1,
     .jobRate = list<0.9, 0.9, 1.2, 1.2, 1, 1, 1, 1, 0.95, 0.95, 1.2, 1.2, 0.8, 0.8, 1.2, 1.2, 1, 1,
                     1, 1>,
     .desc = "避开物理攻击的能力，躲避成功可以免受伤害"},
    {.key = "ZLV", .index = 16, .name = "重击概率", .abilityType = 3, .unit = 1, .scale = 10, .show = 1,
     .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "战斗中伤害出现重击的概率"},
    {.key = "ZK", .index = 17, .name = "重击抵抗", .abilityType = 3, .unit = 1, .scale = 10, .show = 1,
     .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "被攻击时候减少出现重击的概率"},
    {.key = "FL", .index = 18, .name = "封印概率", .abilityType = 3, .unit = 1, .scale = 10, .show = 1,
     .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "施放封印法术命中概率提高"},
    {.key = "FK", .index = 19, .name = "封印抗性", .abilityType = 3, .unit = 1, .scale = 10, .show = 1,
     .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "被封印命中的概率降低"},
    {.key = "BS", .index = 20, .name = "重击伤害", .abilityType = 3, .unit = 1, .scale = 10, .show = 1,
     .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "攻击敌方出现重击时的伤害提高"},
    {.key = "BJ", .index = 21, .name = "重击减免", .abilityType = 3, .unit = 1, .scale = 10, .show = 1,
     .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "被攻击出现重击时的伤害降低"},
    {.key = "ZLIAO", .index = 22, .name = "回血效果", .abilityType = 3, .unit = 1, .scale = 10,
     .show = 1, .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     .desc = "被治疗时、吸血时、回复生命时的效果提高"},
    {.key = "WLA", .index = 23, .name = "物伤加成", .abilityType = 3, .unit = 1, .scale = 10, .show = 1,
     .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "攻击敌方时的物理伤害提高"},
    {.key = "WLS", .index = 24, .name = "物伤减免", .abilityType = 3, .unit = 1, .scale = 10, .show = 1,
     .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "被攻击时的物理伤害降低"},
    {.key = "FSA", .index = 25, .name = "魔伤加成", .abilityType = 3, .unit = 1, .scale = 10, .show = 1,
     .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "攻击敌方时的魔法伤害提高"},
    {.key = "FSS", .index = 26, .name = "魔伤减免", .abilityType = 3, .unit = 1, .scale = 10, .show = 1,
     .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "被攻击时的魔法伤害降低"},
    {.key = "XX", .index = 27, .name = "吸血效果", .abilityType = 3, .unit = 1, .scale = 10, .show = 1,
     .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "吸血时的效果提高"},
    {.key = "WHJL", .index = 28, .name = "物理重击概率加成", .abilityType = 3, .unit = 1, .scale = 10,
     .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = ""},
    {.key = "FZJL", .index = 29, .name = "法术重击概率加成", .abilityType = 3, .unit = 1, .scale = 10,
     .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = ""},
    {.key = "ZLXG", .index = 30, .name = "治疗效果", .abilityType = 3, .unit = 1, .scale = 10,
     .show = 1, .add = 1, .jobRate = list<1, 1, 1, 1, 1, 1, 1, 1, 1>, .desc = "提高使用治疗法术时的治疗能力"},
};
// clang-format on

}  // namespace

// The result is text for a percent unit and a number otherwise, so callers have to handle both.
// The scale is a divisor and must not be zero; the module's rows use 1 or 10.
NumberOrText formatAbilityValue(double value, double scale, int unit, bool roundUp) {
  const double shown = value / scale;
  // Percent values leave here before rounding is considered, so they keep their fraction whatever
  // `roundUp` says: 125 at scale 10 is 12.5 with a "%" after it.
  if (unit == 1) return decimalText(shown) + "%";
  // Rounding goes towards positive infinity, not away from zero: 10.2 becomes 11, while -10.2
  // becomes -10.
  return roundUp ? std::ceil(shown) : shown;
}

// The rows are handed out in place, which works because kRows has static storage; a local array
// here would leave the table pointing at dead rows.
RowSource<Row> AbilityKeysConfTable::moduleRows() { return rowsInPlace(kRows); }

// Only the code is named as a key. Lookup by attribute number goes through the list, so a source
// has to deliver its rows in number order starting from 0; a row inserted in the middle would
// shift the numbers of those after it.
void AbilityKeysConfTable::build(const RowSource<Row>& source) { publishListed(source, &Row::key); }

// Differs from changeDataByIndex in the last argument alone: a plain quotient keeps its fraction
// here. For "MHP", with unit 0 and scale 1, 10.5 stays 10.5, whereas number 6, the same attribute,
// gives 11.
NumberOrText AbilityKeysConfTable::changeDataByKey(TextArg key, NumberArg value) const {
  const Row* row = getDataById(key);
  if (!row) return value.value();
  return formatAbilityValue(value, row->scale, row->unit, false);
}

// An absent index is passed on to the lookup, which finds no row for it, so it takes the same path
// as an unknown number and the value returns unscaled.
NumberOrText AbilityKeysConfTable::changeDataByIndex(std::optional<NumberArg> index,
                                                     NumberArg value) const {
  const Row* row = getTbDataByIndex(index);
  if (!row) return value.value();
  return formatAbilityValue(value, row->scale, row->unit, true);
}

namespace {

// Shared end of both rate lookups. It answers 1, the neutral multiplier, whenever there is no row
// or no entry for the job, so a caller can multiply without testing first.
double jobRate(const Row* row, double job) {
  if (!row) return 1;
  const auto j = wholeKey(job);
  // The lower bound has to be tested separately: job 0 would pass the size test and then index
  // before the first entry. The upper bound is taken from the row itself because the lists differ
  // in length: "LI" has 9 entries and "MHP" has 20, so job 12 gets the fallback 1 for "LI" but a
  // listed rate for "MHP".
  if (!j || *j < 1 || static_cast<std::size_t>(*j) > row->jobRate.size()) return 1;
  // Jobs count from 1 and the list from 0. For "GJ", job 3 reads entry 2, which is 0.7.
  return row->jobRate[static_cast<std::size_t>(*j - 1)];
}

}  // namespace

// An unknown code gives a null row, which jobRate accepts, so no check is needed here.
double AbilityKeysConfTable::getJobRateByKey(TextArg key, NumberArg job) const {
  return jobRate(getDataById(key), job);
}

double AbilityKeysConfTable::getJobRateByIndex(std::optional<NumberArg> index,
                                               NumberArg job) const {
  return jobRate(getTbDataByIndex(index), job);
}

}  // namespace cfg
