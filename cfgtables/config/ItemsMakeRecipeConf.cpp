/*
 * Holds the mooncake and rice dumpling recipes and hands them to the shared recipe table, which
 * keeps them by item id and in build order. Each material is an item id followed by a count, so
 * list<6090, 2> asks for two of item 6090. Plain mooncakes use two flour and one sugar, the
 * snow-skin kinds one powder and two sugar. A yolk dumpling repeats the plain recipe and adds a
 * fourth material: 6273 is 6269 plus one 6263.
 */
#include "cfgtables/config/ItemsMakeRecipeConf.hpp"

namespace cfg {

ItemsMakeRecipeConfTable ItemsMakeRecipeConf;

namespace {

using Row = FestivalRecipeRow;

// Mooncakes take flour (6090) or, for the snow-skin kinds, snow-skin powder (6096), a filling
// (6091 lotus paste, 6092 red bean, 6093 five kernels, 6094 jujube paste) and sugar (6095); rice
// dumplings take glutinous rice (6262), a filling (6265 candied jujube, 6266 red bean, 6267 pork,
// 6268 chestnut) and reed leaves (6264), and the yolk kinds a salted yolk (6263).
// clang-format off
constexpr Row kRows[] = {
    {.id = 6097, .name = "莲蓉月饼", .actType = 1, .sortIndex = 1, .stuffId_1 = list<6090, 2>,
     .stuffId_2 = list<6091, 1>, .stuffId_3 = list<6095, 1>},
    {.id = 6098, .name = "豆沙月饼", .actType = 1, .sortIndex = 2, .stuffId_1 = list<6090, 2>,
     .stuffId_2 = list<6092, 1>, .stuffId_3 = list<6095, 1>},
    {.id = 6099, .name = "五仁月饼", .actType = 1, .sortIndex = 3, .stuffId_1 = list<6090, 2>,
     .stuffId_2 = list<6093, 1>, .stuffId_3 = list<6095, 1>},
    {.id = 6100, .name = "枣泥月饼", .actType = 1, .sortIndex = 4, .stuffId_1 = list<6090, 2>,
     .stuffId_2 = list<6094, 1>, .stuffId_3 = list<6095, 1>},
    {.id = 6101, .name = "冰皮莲蓉月饼", .actType = 1, .sortIndex = 5, .stuffId_1 = list<6096, 1>,
     .stuffId_2 = list<6091, 1>, .stuffId_3 = list<6095, 2>},
    {.id = 6102, .name = "冰皮豆沙月饼", .actType = 1, .sortIndex = 6, .stuffId_1 = list<6096, 1>,
     .stuffId_2 = list<6092, 1>, .stuffId_3 = list<6095, 2>},
    {.id = 6103, .name = "冰皮五仁月饼", .actType = 1, .sortIndex = 7, .stuffId_1 = list<6096, 1>,
     .stuffId_2 = list<6093, 1>, .stuffId_3 = list<6095, 2>},
    {.id = 6104, .name = "冰皮枣泥月饼", .actType = 1, .sortIndex = 8, .stuffId_1 = list<6096, 1>,
     .stuffId_2 = list<6094, 1>, .stuffId_3 = list<6095, 2>},
    {.id = 6269, .name = "蜜枣粽", .actType = 2, .sortIndex = 9, .stuffId_1 = list<6262, 2>,
     .stuffId_2 = list<6265, 1>, .stuffId_3 = list<6264, 1>},
    {.id = 6270, .name = "豆沙粽", .actType = 2, .sortIndex = 10, .stuffId_1 = list<6262, 2>,
     .stuffId_2 = list<6266, 1>, .stuffId_3 = list<6264, 1>},
    {.id = 6271, .name = "鲜肉粽", .actType = 2, .sortIndex = 11, .stuffId_1 = list<6262, 2>,
     .stuffId_2 = list<6267, 1>, .stuffId_3 = list<6264, 1>},
    {.id = 6272, .name = "板栗粽", .actType = 2, .sortIndex = 12, .stuffId_1 = list<6262, 2>,
     .stuffId_2 = list<6268, 1>, .stuffId_3 = list<6264, 1>},
    {.id = 6273, .name = "蛋黄蜜枣粽", .actType = 2, .sortIndex = 13, .stuffId_1 = list<6262, 2>,
     .stuffId_2 = list<6265, 1>, .stuffId_3 = list<6264, 1>, .stuffId_4 = list<6263, 1>},
    {.id = 6274, .name = "蛋黄豆沙粽", .actType = 2, .sortIndex = 14, .stuffId_1 = list<6262, 2>,
     .stuffId_2 = list<6266, 1>, .stuffId_3 = list<6264, 1>, .stuffId_4 = list<6263, 1>},
    {.id = 6275, .name = "蛋黄鲜肉粽", .actType = 2, .sortIndex = 15, .stuffId_1 = list<6262, 2>,
     .stuffId_2 = list<6267, 1>, .stuffId_3 = list<6264, 1>, .stuffId_4 = list<6263, 1>},
    {.id = 6276, .name = "蛋黄板栗粽", .actType = 2, .sortIndex = 16, .stuffId_1 = list<6262, 2>,
     .stuffId_2 = list<6268, 1>, .stuffId_3 = list<6264, 1>, .stuffId_4 = list<6263, 1>},
};
// clang-format on

}  // namespace

// Rows that don't set stuffId_4 leave it an empty list, as recipes 6097 to 6104 and 6269 to 6272
// do. Code that reads a material's id and count has to check for an empty list first.
RowSource<Row> ItemsMakeRecipeConfTable::moduleRows() { return rowsInPlace(kRows); }

// The order of the source becomes the order of tbData, and nothing sorts it by sortIndex
// afterwards. Recipe 6269 is the ninth row and has sortIndex 9; a row inserted before it would
// need the later sortIndex values raised by one to keep the two equal.
void ItemsMakeRecipeConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
