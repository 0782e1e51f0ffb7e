#include "cfgtables/config/EquipMaterialsConf.hpp"

#include "cfgtables/core/Lookup.hpp"

namespace cfg {

EquipMaterialsConfTable EquipMaterialsConf;

namespace {

using Row = EquipMaterialsConfTable::Row;
// g++ 12 refuses, in a constant list, a view made from a plain literal; a view literal passes.
using namespace std::string_view_literals;

// The materials that EquipConf's rows name. A scroll drops in a stage of its colour's chapter
// and in the stage's elite form (stage id + 11); an essence only in the elite stage.
// Fields: id, name, icon, materials, level (stage id, stage name), cost.
// clang-format off
constexpr Row kRows[] = {
    // The helmet's scrolls, white to orange, and essences, green to orange.
    {1000, "白色头盔卷轴", 3101, {}, {{{100006, "英灵问世·酒肉和尚"sv}, {100017, "英灵问世·酒肉和尚(精英)"sv}}}, 0},
    {1001, "绿色头盔卷轴", 3102, {}, {{{100106, "群雄逐鹿·铁臂金刚"sv}, {100117, "群雄逐鹿·铁臂金刚(精英)"sv}}}, 0},
    {1002, "蓝色头盔卷轴", 3103, {}, {{{100206, "烽火连城·镇关大将"sv}, {100217, "烽火连城·镇关大将(精英)"sv}}}, 0},
    {1003, "紫色头盔卷轴", 3104, {}, {{{100306, "天门试炼·雷部神将"sv}, {100317, "天门试炼·雷部神将(精英)"sv}}}, 0},
    {1004, "橙色头盔卷轴", 3105, {}, {{{100406, "万妖之巢·九头蛇妖"sv}, {100417, "万妖之巢·九头蛇妖(精英)"sv}}}, 0},
    {1005, "绿色头盔精华", 3202, {}, {{{100117, "群雄逐鹿·铁臂金刚(精英)"sv}}}, 0},
    {1006, "蓝色头盔精华", 3203, {}, {{{100217, "烽火连城·镇关大将(精英)"sv}}}, 0},
    {1007, "紫色头盔精华", 3204, {}, {{{100317, "天门试炼·雷部神将(精英)"sv}}}, 0},
    {1008, "橙色头盔精华", 3205, {}, {{{100417, "万妖之巢·九头蛇妖(精英)"sv}}}, 0},
    // The shoes' scrolls and essences.
    {1160, "白色鞋子卷轴", 3601, {}, {{{100007, "英灵问世·黑风寨主"sv}, {100018, "英灵问世·黑风寨主(精英)"sv}}}, 0},
    {1161, "绿色鞋子卷轴", 3602, {}, {{{100107, "群雄逐鹿·飞天蜈蚣"sv}, {100118, "群雄逐鹿·飞天蜈蚣(精英)"sv}}}, 0},
    {1162, "蓝色鞋子卷轴", 3603, {}, {{{100207, "烽火连城·夜叉统领"sv}, {100218, "烽火连城·夜叉统领(精英)"sv}}}, 0},
    {1163, "紫色鞋子卷轴", 3604, {}, {{{100307, "天门试炼·风伯"sv}, {100318, "天门试炼·风伯(精英)"sv}}}, 0},
    {1164, "橙色鞋子卷轴", 3605, {}, {{{100407, "万妖之巢·万妖之王"sv}, {100418, "万妖之巢·万妖之王(精英)"sv}}}, 0},
    {1165, "绿色鞋子精华", 3702, {}, {{{100118, "群雄逐鹿·飞天蜈蚣(精英)"sv}}}, 0},
    {1166, "蓝色鞋子精华", 3703, {}, {{{100218, "烽火连城·夜叉统领(精英)"sv}}}, 0},
    {1167, "紫色鞋子精华", 3704, {}, {{{100318, "天门试炼·风伯(精英)"sv}}}, 0},
    {1168, "橙色鞋子精华", 3705, {}, {{{100418, "万妖之巢·万妖之王(精英)"sv}}}, 0},
};
// clang-format on

}  // namespace

RowSource<Row> EquipMaterialsConfTable::moduleRows() { return rowsFrom<Row>(kRows); }

void EquipMaterialsConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.id}; });
  markBuilt();
}

const Row* EquipMaterialsConfTable::getEquipMaterialsDataById(NumberArg Id) const {
  requireBuilt();
  return findRowByNumber(data_, Id);
}

}  // namespace cfg
