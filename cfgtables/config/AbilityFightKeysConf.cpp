#include "cfgtables/config/AbilityFightKeysConf.hpp"

#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

AbilityFightKeysConfTable AbilityFightKeys;

namespace {

using Row = AbilityFightKeysConfTable::Row;

constexpr Row kRows[] = {
    {1, "法术命中", 1, 10, 0, "百分比提高命中的作用"},
    {2, "躲闪", 1, 10, 0, "百分比提高躲闪的作用"},
    {3, "全体吸血", 1, 10, 0, "百分比提高全体吸血的作用"},
    {4, "物理穿透", 1, 10, 0, "百分比提高物理穿透的作用"},
    {5, "法术穿透", 1, 10, 0, "百分比提高法术穿透的作用"},
    {6, "重伤效果", 1, 10, 0, "百分比降低回血效果的作用"},
    {7, "法术吸血", 1, 10, 0, "百分比提高法术吸血的作用"},
    {8, "耗蓝提高", 1, 10, 0, "百分比提高技能值消耗的作用"},
    {9, "回血效果", 1, 10, 0, "百分比提高回血效果的作用"},
    {10, "封印抗性削弱", 1, 10, 0, "百分比降低目标封印抗性的作用"},
    {11, "重击抵抗削弱", 1, 10, 0, "百分比降低目标重击抵抗的作用"},
    {12, "物伤减免削弱", 1, 10, 0, "百分比降低目标物伤减免的作用"},
    {13, "魔伤减免削弱", 1, 10, 0, "百分比降低目标魔伤减免的作用"},
    {14, "重伤效果削减", 1, 10, 0, "百分比降低目标重伤效果的作用"},
    {15, "反伤削减", 1, 10, 0, "百分比降低受到目标反伤伤害作用"},
    {16, "耗蓝降低", 1, 10, 0, "百分比降低技能值消耗的作用"},
    {17, "固定伤害修正", 1, 10, 0, "百分比降低自身受到的固定伤害"},
};

}  // namespace

RowSource<Row> AbilityFightKeysConfTable::moduleRows() { return rowsInPlace(kRows); }

void AbilityFightKeysConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.index}; });
  markBuilt();
}

const Row* AbilityFightKeysConfTable::getDataById(NumberArg index) const {
  requireBuilt();
  const auto key = wholeKey(index);
  return key ? findRow(data_, *key) : nullptr;
}

NumberOrText AbilityFightKeysConfTable::changeDataByIndex(std::optional<NumberArg> index,
                                                          NumberArg value) const {
  requireBuilt();
  const Row* row = index ? getDataById(*index) : nullptr;
  if (!row) return value;
  return formatAbilityValue(value, row->scale, row->unit, true);
}

}  // namespace cfg
