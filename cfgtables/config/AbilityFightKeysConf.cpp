/*
 * Supplies the percentage fight abilities as constant rows and converts stored values for display.
 * The build step keys the rows by their own index; changeDataByIndex then finds a row by that key
 * and leaves the arithmetic to formatAbilityValue, which the attribute table uses too.
 */
#include "cfgtables/config/AbilityFightKeysConf.hpp"

#include "cfgtables/config/AbilityKeysConf.hpp"

namespace cfg {

AbilityFightKeysConfTable AbilityFightKeys;

namespace {

using Row = AbilityFightKeysConfRow;

// Every row keeps the row type's unit (1), scale (10) and show (0).
constexpr Row kRows[] = {
    {.index = 1, .name = "法术命中", .desc = "百分比提高命中的作用"},
    {.index = 2, .name = "躲闪", .desc = "百分比提高躲闪的作用"},
    {.index = 3, .name = "全体吸血", .desc = "百分比提高全体吸血的作用"},
    {.index = 4, .name = "物理穿透", .desc = "百分比提高物理穿透的作用"},
    {.index = 5, .name = "法术穿透", .desc = "百分比提高法术穿透的作用"},
    {.index = 6, .name = "重伤效果", .desc = "百分比降低回血效果的作用"},
    {.index = 7, .name = "法术吸血", .desc = "百分比提高法术吸血的作用"},
    {.index = 8, .name = "耗蓝提高", .desc = "百分比提高技能值消耗的作用"},
    {.index = 9, .name = "回血效果", .desc = "百分比提高回血效果的作用"},
    {.index = 10, .name = "封印抗性削弱", .desc = "百分比降低目标封印抗性的作用"},
    {.index = 11, .name = "重击抵抗削弱", .desc = "百分比降低目标重击抵抗的作用"},
    {.index = 12, .name = "物伤减免削弱", .desc = "百分比降低目标物伤减免的作用"},
    {.index = 13, .name = "魔伤减免削弱", .desc = "百分比降低目标魔伤减免的作用"},
    {.index = 14, .name = "重伤效果削减", .desc = "百分比降低目标重伤效果的作用"},
    {.index = 15, .name = "反伤削减", .desc = "百分比降低受到目标反伤伤害作用"},
    {.index = 16, .name = "耗蓝降低", .desc = "百分比降低技能值消耗的作用"},
    {.index = 17, .name = "固定伤害修正", .desc = "百分比降低自身受到的固定伤害"},
};

}  // namespace

RowSource<Row> AbilityFightKeysConfTable::moduleRows() { return rowsInPlace(kRows); }

void AbilityFightKeysConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::index);
}

NumberOrText AbilityFightKeysConfTable::changeDataByIndex(std::optional<NumberArg> index,
                                                          NumberArg value) const {
  const Row* row = rowByNumber(index);
  // An index without a row has no scale to apply, so 25 comes back as the number 25, not as a
  // percentage.
  if (!row) return value.value();
  // With scale 10 and unit 1, a value of 25 becomes 2.5 and is returned as text with "%". The
  // round-up flag matters only for rows whose unit is not 1.
  return formatAbilityValue(value, row->scale, row->unit, true);
}

}  // namespace cfg
