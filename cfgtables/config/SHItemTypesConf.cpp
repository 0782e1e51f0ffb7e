#include "cfgtables/config/SHItemTypesConf.hpp"

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"

namespace cfg {

SHItemTypesConfTable SHItemTypesConf;

namespace {

using Row = SHItemTypesConfTable::Row;
using namespace std::string_view_literals;

constexpr Row kRows[] = {
    {1, "星石", {{1, 2, 3}}, {{"1级星石"sv, "2级星石"sv, "3级星石"sv}}},
    {2, "宠物道具", {{1, 2, 3, 4}}, {{"星华露"sv, "大星华露"sv, "月华露"sv, "大月华露"sv}}},
    {3,
     "阵法书",
     {{1, 2, 3, 4, 5, 6, 7, 8}},
     {{"鱼鳞阵法书"sv, "锋矢阵法书"sv, "鹤翼阵法书"sv, "偃月阵法书"sv, "方圆阵法书"sv,
       "雁行阵法书"sv, "长蛇阵法书"sv, "云龙阵法书"sv}}},
    {4, "生产材料", {{1, 2, 3, 4}}, {{"药草"sv, "矿石"sv, "皮草"sv, "异品"sv}}},
    {6, "萌宠", {{1}}, {{"萌宠食物"sv}}},
    {5,
     "其他",
     {{1, 2, 3, 4, 5, 6}},
     {{"星将碎片"sv, "小雏菊"sv, "活力丹"sv, "什锦饭团"sv, "工坊用品"sv, "新年鞭炮"sv}}},
};

}  // namespace

RowSource<Row> SHItemTypesConfTable::moduleRows() { return rowsFrom<Row>(kRows); }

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
