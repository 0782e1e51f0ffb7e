#include "cfgtables/config/AbilityKeysConf.hpp"

#include <cmath>
#include <span>

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

AbilityKeysConfTable AbilityKeysConf;

namespace {

using Row = AbilityKeysConfTable::Row;

// Fields: key, index, name, abilityType, unit, scale, show, add, jobRate, desc. Per-job rates go
// by job from 1; the derived values give both jobs of a class one rate.
constexpr Row kRows[] = {
    {"LI", 0, "力量", 1, 0, 1, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "影响攻击力、物理命中率和坚韧度"},
    {"TI", 1, "体力", 1, 0, 1, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>, "影响生命值和坚韧度"},
    {"MIN", 2, "敏捷", 1, 0, 1, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>, "影响灵巧度和闪避率"},
    {"NAI", 3, "耐力", 1, 0, 1, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>, "影响防御力和坚韧度"},
    {"XIN", 4, "心力", 1, 0, 1, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "影响技能值、精神力和坚韧度"},
    {"HP", 5, "生命值", 2, 0, 1, 0, 1,
     list<1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "又称HP，表示人物的健康状况"},
    {"MHP", 6, "生命值", 2, 0, 1, 1, 1,
     list<1.15, 1.15, 0.75, 0.75, 0.9, 0.9, 1, 1, 1, 1, 1, 1, 1.1, 1.1, 1, 1, 1, 1, 1, 1>,
     "又称HP，表示人物的健康状况"},
    {"JN", 7, "技能值", 2, 0, 1, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "又称为SP，在施展某些法术时，需要消耗一定的技能值"},
    {"MJN", 8, "技能值", 2, 0, 1, 0, 1,
     list<0.8, 0.8, 1.5, 1.5, 0.8, 0.8, 1.2, 1.2, 1.2, 1.2, 0.8, 0.8, 1.1, 1.1, 1.2, 1.2, 0.8, 0.8,
          1.2, 1.2>,
     "又称为SP，在施展某些法术时，需要消耗一定的技能值"},
    {"GJ", 9, "攻击力", 2, 0, 1, 1, 1,
     list<1.15, 1.15, 0.7, 0.7, 1.25, 1.25, 0.9, 0.9, 0.95, 0.95, 1.3, 1.3, 0.9, 0.9, 1, 1, 1.2,
          1.2, 0.9, 0.9>,
     "物理攻击的伤害能力，此值越高，物理攻击的伤害越大"},
    {"FS", 10, "防御力", 2, 0, 1, 1, 1,
     list<1.8, 1.8, 1.2, 1.2, 1.2, 1.2, 1.5, 1.5, 1.5, 1.5, 1.2, 1.2, 1.5, 1.5, 1.5, 1.5, 1.3, 1.3,
          1.3, 1.3>,
     "对物理攻击的抵御能力，此值越高受物理攻击的伤害越小"},
    {"JS", 11, "精神力", 2, 0, 1, 1, 1,
     list<0.7, 0.7, 1.3, 1.3, 1, 1, 1.1, 1.1, 1.2, 1.2, 1, 1, 1, 1, 1.25, 1.25, 1, 1, 1.2, 1.2>,
     "影响到法术的攻击效果"},
    {"JR", 12, "坚韧度", 2, 0, 1, 1, 1,
     list<1.25, 1.25, 1, 1, 1, 1, 1.1, 1.1, 1, 1, 1, 1, 1.2, 1.2, 1.5, 1.5, 1, 1, 1.1, 1.1>,
     "影响到法术的抵御效果"},
    {"LQ", 13, "灵巧度", 2, 0, 1, 1, 1,
     list<0.9, 0.9, 1, 1, 1.05, 1.05, 0.9, 0.9, 1.05, 1.05, 1.15, 1.15, 1.1, 1.1, 1.05, 1.05, 1, 1,
          1, 1>,
     "影响到战斗中的行动顺序，灵巧度越高越有可能先出手，同时影响物理重击的概率"},
    {"MZ", 14, "命中率", 2, 0, 1, 1, 1,
     list<1.2, 1.2, 0.8, 0.8, 1.3, 1.3, 1, 1, 1.18, 1.18, 1.1, 1.1, 0.8, 0.8, 1.2, 1.2, 1.2, 1.2, 1,
          1>,
     "物理攻击的命中能力，此值越高，物理攻击的准确率越高，同时影响物理重击的概率"},
    {"SB", 15, "闪避率", 2, 0, 1, 1, 1,
     list<0.9, 0.9, 1.2, 1.2, 1, 1, 1, 1, 0.95, 0.95, 1.2, 1.2, 0.8, 0.8, 1.2, 1.2, 1, 1, 1, 1>,
     "避开物理攻击的能力，躲避成功可以免受伤害"},
    {"ZLV", 16, "重击概率", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "战斗中伤害出现重击的概率"},
    {"ZK", 17, "重击抵抗", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "被攻击时候减少出现重击的概率"},
    {"FL", 18, "封印概率", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "施放封印法术命中概率提高"},
    {"FK", 19, "封印抗性", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>, "被封印命中的概率降低"},
    {"BS", 20, "重击伤害", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "攻击敌方出现重击时的伤害提高"},
    {"BJ", 21, "重击减免", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "被攻击出现重击时的伤害降低"},
    {"ZLIAO", 22, "回血效果", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "被治疗时、吸血时、回复生命时的效果提高"},
    {"WLA", 23, "物伤加成", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "攻击敌方时的物理伤害提高"},
    {"WLS", 24, "物伤减免", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "被攻击时的物理伤害降低"},
    {"FSA", 25, "魔伤加成", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "攻击敌方时的魔法伤害提高"},
    {"FSS", 26, "魔伤减免", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "被攻击时的魔法伤害降低"},
    {"XX", 27, "吸血效果", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>, "吸血时的效果提高"},
    {"WHJL", 28, "物理重击概率加成", 3, 1, 10, 0, 0, list<1, 1, 1, 1, 1, 1, 1, 1, 1>, ""},
    {"FZJL", 29, "法术重击概率加成", 3, 1, 10, 0, 0, list<1, 1, 1, 1, 1, 1, 1, 1, 1>, ""},
    {"ZLXG", 30, "治疗效果", 3, 1, 10, 1, 1, list<1, 1, 1, 1, 1, 1, 1, 1, 1>,
     "提高使用治疗法术时的治疗能力"},
};

}  // namespace

NumberOrText formatAbilityValue(double value, double scale, int unit, bool roundUp) {
  const double shown = value / scale;
  if (unit == 1) return decimalText(shown) + "%";
  return roundUp ? std::ceil(shown) : shown;
}

RowSource<Row> AbilityKeysConfTable::moduleRows() { return rowsInPlace(kRows); }

void AbilityKeysConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  tbdata_.clear();
  std::vector<const Row*> list;
  publishRows(
      source, rows_, data_, [](const Row& r) { return r.key; },
      [&](const Row& r) { list.push_back(&r); });
  tbdata_ = std::move(list);
  markBuilt();
}

const Row* AbilityKeysConfTable::getDataById(TextArg key) const {
  requireBuilt();
  return findRow(data_, key.view());
}

const Row* AbilityKeysConfTable::getTbDataByIndex(std::optional<NumberArg> index) const {
  requireBuilt();
  if (!index) return nullptr;
  const auto i = wholeKey(*index);
  if (!i || *i < 0 || static_cast<std::size_t>(*i) >= tbdata_.size()) return nullptr;
  return tbdata_[static_cast<std::size_t>(*i)];
}

const std::vector<const Row*>& AbilityKeysConfTable::getTbData() const {
  requireBuilt();
  return tbdata_;
}

NumberOrText AbilityKeysConfTable::changeDataByKey(TextArg key, NumberArg value) const {
  const Row* row = getDataById(key);
  if (!row) return value.value();
  return formatAbilityValue(value, row->scale, row->unit, false);
}

NumberOrText AbilityKeysConfTable::changeDataByIndex(std::optional<NumberArg> index,
                                                     NumberArg value) const {
  const Row* row = getTbDataByIndex(index);
  if (!row) return value.value();
  return formatAbilityValue(value, row->scale, row->unit, true);
}

namespace {

double jobRate(const Row* row, double job) {
  if (!row) return 1;
  const auto j = wholeKey(job);
  if (!j || *j < 1 || static_cast<std::size_t>(*j) > row->jobRate.size()) return 1;
  return row->jobRate[static_cast<std::size_t>(*j - 1)];
}

}  // namespace

double AbilityKeysConfTable::getJobRateByKey(TextArg key, NumberArg job) const {
  return jobRate(getDataById(key), job);
}

double AbilityKeysConfTable::getJobRateByIndex(std::optional<NumberArg> index,
                                               NumberArg job) const {
  return jobRate(getTbDataByIndex(index), job);
}

}  // namespace cfg
