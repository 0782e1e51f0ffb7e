#include "cfgtables/config/ItemsMakeRecipeConf.hpp"

namespace cfg {

ItemsMakeRecipeConfTable ItemsMakeRecipeConf;

namespace {

using Row = FestivalRecipeRow;

// Fields: id, name, actType, sortIndex, stuffId_1 to stuffId_4. Mooncakes take flour (6090) or,
// for the snow-skin kinds, snow-skin powder (6096), a filling (6091 lotus paste, 6092 red bean,
// 6093 five kernels, 6094 jujube paste) and sugar (6095); rice dumplings take glutinous rice
// (6262), a filling (6265 candied jujube, 6266 red bean, 6267 pork, 6268 chestnut) and reed
// leaves (6264), and the yolk kinds a salted yolk (6263).
// clang-format off
constexpr Row kRows[] = {
    {6097, "莲蓉月饼", 1, 1, list<6090, 2>, list<6091, 1>, list<6095, 1>, {}},
    {6098, "豆沙月饼", 1, 2, list<6090, 2>, list<6092, 1>, list<6095, 1>, {}},
    {6099, "五仁月饼", 1, 3, list<6090, 2>, list<6093, 1>, list<6095, 1>, {}},
    {6100, "枣泥月饼", 1, 4, list<6090, 2>, list<6094, 1>, list<6095, 1>, {}},
    {6101, "冰皮莲蓉月饼", 1, 5, list<6096, 1>, list<6091, 1>, list<6095, 2>, {}},
    {6102, "冰皮豆沙月饼", 1, 6, list<6096, 1>, list<6092, 1>, list<6095, 2>, {}},
    {6103, "冰皮五仁月饼", 1, 7, list<6096, 1>, list<6093, 1>, list<6095, 2>, {}},
    {6104, "冰皮枣泥月饼", 1, 8, list<6096, 1>, list<6094, 1>, list<6095, 2>, {}},
    {6269, "蜜枣粽", 2, 9, list<6262, 2>, list<6265, 1>, list<6264, 1>, {}},
    {6270, "豆沙粽", 2, 10, list<6262, 2>, list<6266, 1>, list<6264, 1>, {}},
    {6271, "鲜肉粽", 2, 11, list<6262, 2>, list<6267, 1>, list<6264, 1>, {}},
    {6272, "板栗粽", 2, 12, list<6262, 2>, list<6268, 1>, list<6264, 1>, {}},
    {6273, "蛋黄蜜枣粽", 2, 13, list<6262, 2>, list<6265, 1>, list<6264, 1>, list<6263, 1>},
    {6274, "蛋黄豆沙粽", 2, 14, list<6262, 2>, list<6266, 1>, list<6264, 1>, list<6263, 1>},
    {6275, "蛋黄鲜肉粽", 2, 15, list<6262, 2>, list<6267, 1>, list<6264, 1>, list<6263, 1>},
    {6276, "蛋黄板栗粽", 2, 16, list<6262, 2>, list<6268, 1>, list<6264, 1>, list<6263, 1>},
};
// clang-format on

}  // namespace

RowSource<Row> ItemsMakeRecipeConfTable::moduleRows() { return rowsInPlace(kRows); }

void ItemsMakeRecipeConfTable::build(const RowSource<Row>& source) {
  collectListed(source, &Row::id);
}

}  // namespace cfg
