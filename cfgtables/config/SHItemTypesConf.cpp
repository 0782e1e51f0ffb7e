/*
 * Sorts market goods into item types and files each type's row, with its numbered and named
 * subtypes, under the type number. The rows are constants that moduleRows hands to build.
 */
#include "cfgtables/config/SHItemTypesConf.hpp"

namespace cfg {

SHItemTypesConfTable SHItemTypesConf;

namespace {

using Row = SHItemTypesConfRow;

// clang-format off
constexpr Row kRows[] = {
    {.itemType = 1, .typeName = "星石", .subTypes = list<1, 2, 3>,
     .subtypeNames = texts<"1级星石", "2级星石", "3级星石">},
    {.itemType = 2, .typeName = "宠物道具", .subTypes = list<1, 2, 3, 4>,
     .subtypeNames = texts<"星华露", "大星华露", "月华露", "大月华露">},
    {.itemType = 3, .typeName = "阵法书", .subTypes = list<1, 2, 3, 4, 5, 6, 7, 8>,
     .subtypeNames = texts<"鱼鳞阵法书", "锋矢阵法书", "鹤翼阵法书", "偃月阵法书", "方圆阵法书",
                           "雁行阵法书", "长蛇阵法书", "云龙阵法书">},
    {.itemType = 4, .typeName = "生产材料", .subTypes = list<1, 2, 3, 4>,
     .subtypeNames = texts<"药草", "矿石", "皮草", "异品">},
    {.itemType = 6, .typeName = "萌宠", .subTypes = list<1>, .subtypeNames = texts<"萌宠食物">},
    {.itemType = 5, .typeName = "其他", .subTypes = list<1, 2, 3, 4, 5, 6>,
     .subtypeNames = texts<"星将碎片", "小雏菊", "活力丹", "什锦饭团", "工坊用品", "新年鞭炮">},
};
// clang-format on

}  // namespace

RowSource<Row> SHItemTypesConfTable::moduleRows() { return rowsInPlace(kRows); }

// The key is taken from the row's itemType, not from its place in the array: the fifth row is
// found under 6 and the sixth under 5, so reordering kRows does not change what a lookup by type
// returns.
void SHItemTypesConfTable::build(const RowSource<Row>& source) {
  collectFrom(source, &Row::itemType);
}

}  // namespace cfg
