#include "cfgtables/config/HuiJiTssxConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

HuiJiTssxConfTable HuiJiTssxConf;

namespace {

// Fields: index, name, the lower-end triple (the same in every row), the upper-end triple.
constexpr SpecialAttributeParamRow kRows[] = {
    {16, "重击概率", 22, 100, -1, 200, 100, -80}, {17, "重击抵抗", 22, 100, -1, 200, 100, -80},
    {18, "封印概率", 22, 100, -1, 143, 100, -51}, {19, "封印抗性", 22, 100, -1, 200, 100, -80},
    {20, "重击伤害", 22, 100, -1, 143, 100, -51}, {21, "重击减免", 22, 100, -1, 143, 100, -51},
    {22, "回血效果", 22, 100, -1, 143, 100, -51}, {23, "物伤加成", 22, 100, -1, 143, 100, -51},
    {24, "物伤减免", 22, 100, -1, 100, 100, 10},  {25, "魔伤加成", 22, 100, -1, 143, 100, -51},
    {26, "魔伤减免", 22, 100, -1, 143, 100, -51},
};

}  // namespace

RowSource<SpecialAttributeParamRow> HuiJiTssxConfTable::moduleRows() { return rowsInPlace(kRows); }

void HuiJiTssxConfTable::build(const RowSource<SpecialAttributeParamRow>& source) {
  beginBuild();
  publishRows(source, rows_, data_,
              [](const SpecialAttributeParamRow& r) { return std::int64_t{r.index}; });
  markBuilt();
}

const HuiJiTssxConfTable::Map& HuiJiTssxConfTable::getData() const {
  requireBuilt();
  return data_;
}

const SpecialAttributeParamRow* HuiJiTssxConfTable::getDataByIndex(NumberArg index) const {
  requireBuilt();
  return findRowByNumber(data_, index);
}

}  // namespace cfg
