#include "cfgtables/config/SHItemTypesConf.hpp"

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

SHItemTypesConfTable SHItemTypesConf;

namespace {

using Row = SHItemTypesConfTable::Row;

constexpr Row kRows[] = {
    {1, "星石", list<1, 2, 3>, texts<"1级星石", "2级星石", "3级星石">},
    {2, "宠物道具", list<1, 2, 3, 4>, texts<"星华露", "大星华露", "月华露", "大月华露">},
    {3, "阵法书", list<1, 2, 3, 4, 5, 6, 7, 8>,
     texts<"鱼鳞阵法书", "锋矢阵法书", "鹤翼阵法书", "偃月阵法书", "方圆阵法书", "雁行阵法书",
           "长蛇阵法书", "云龙阵法书">},
    {4, "生产材料", list<1, 2, 3, 4>, texts<"药草", "矿石", "皮草", "异品">},
    {6, "萌宠", list<1>, texts<"萌宠食物">},
    {5, "其他", list<1, 2, 3, 4, 5, 6>,
     texts<"星将碎片", "小雏菊", "活力丹", "什锦饭团", "工坊用品", "新年鞭炮">},
};

}  // namespace

RowSource<Row> SHItemTypesConfTable::moduleRows() { return rowsInPlace(kRows); }

void SHItemTypesConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  data_.clear();
  rows_.clear();
  collectRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.itemType}; });
  markBuilt();
}

const Row* SHItemTypesConfTable::getDataByItemType(std::optional<NumberArg> itemType) const {
  requireBuilt();
  if (!itemType) return nullptr;
  const auto key = wholeKey(*itemType);
  return key ? findRow(data_, *key) : nullptr;
}

const Row* SHItemTypesConfTable::getDataByItemType(TextArg) const {
  requireBuilt();
  return nullptr;
}

const SHItemTypesConfTable::Map& SHItemTypesConfTable::getTbData() const {
  requireBuilt();
  return data_;
}

}  // namespace cfg
