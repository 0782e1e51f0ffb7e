#include "cfgtables/config/EquipMaterialsConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

EquipMaterialsConfTable EquipMaterialsConf;

namespace {

using Row = EquipMaterialsConfTable::Row;
using Stage = EquipMaterialsConfTable::Stage;

// The materials that EquipConf's rows name, and the stages where each drops. The colours white
// to orange belong to the chapters 英灵问世 to 万妖之巢 in turn. A scroll drops in a boss stage of
// its colour's chapter and in that stage's elite form (stage id + 11); an essence only in the
// elite stage, the one where the scroll of its colour drops. Each list of stages is named after
// the id of its material.
// clang-format off

// The helmet's: the sixth stage of each chapter.
constexpr Stage kStages1000[] = {{100006, "英灵问世·酒肉和尚"}, {100017, "英灵问世·酒肉和尚(精英)"}};
constexpr Stage kStages1001[] = {{100106, "群雄逐鹿·铁臂金刚"}, {100117, "群雄逐鹿·铁臂金刚(精英)"}};
constexpr Stage kStages1002[] = {{100206, "烽火连城·镇关大将"}, {100217, "烽火连城·镇关大将(精英)"}};
constexpr Stage kStages1003[] = {{100306, "天门试炼·雷部神将"}, {100317, "天门试炼·雷部神将(精英)"}};
constexpr Stage kStages1004[] = {{100406, "万妖之巢·九头蛇妖"}, {100417, "万妖之巢·九头蛇妖(精英)"}};
constexpr Stage kStages1005[] = {{100117, "群雄逐鹿·铁臂金刚(精英)"}};
constexpr Stage kStages1006[] = {{100217, "烽火连城·镇关大将(精英)"}};
constexpr Stage kStages1007[] = {{100317, "天门试炼·雷部神将(精英)"}};
constexpr Stage kStages1008[] = {{100417, "万妖之巢·九头蛇妖(精英)"}};

// The shoes': the seventh stage of each chapter.
constexpr Stage kStages1160[] = {{100007, "英灵问世·黑风寨主"}, {100018, "英灵问世·黑风寨主(精英)"}};
constexpr Stage kStages1161[] = {{100107, "群雄逐鹿·飞天蜈蚣"}, {100118, "群雄逐鹿·飞天蜈蚣(精英)"}};
constexpr Stage kStages1162[] = {{100207, "烽火连城·夜叉统领"}, {100218, "烽火连城·夜叉统领(精英)"}};
constexpr Stage kStages1163[] = {{100307, "天门试炼·风伯"}, {100318, "天门试炼·风伯(精英)"}};
constexpr Stage kStages1164[] = {{100407, "万妖之巢·万妖之王"}, {100418, "万妖之巢·万妖之王(精英)"}};
constexpr Stage kStages1165[] = {{100118, "群雄逐鹿·飞天蜈蚣(精英)"}};
constexpr Stage kStages1166[] = {{100218, "烽火连城·夜叉统领(精英)"}};
constexpr Stage kStages1167[] = {{100318, "天门试炼·风伯(精英)"}};
constexpr Stage kStages1168[] = {{100418, "万妖之巢·万妖之王(精英)"}};

// Fields: id, name, icon, materials, level (the stages above), cost.
constexpr Row kRows[] = {
    // The helmet's scrolls, white to orange, and essences, green to orange.
    {1000, "白色头盔卷轴", 3101, {}, listOf<kStages1000>, 0},
    {1001, "绿色头盔卷轴", 3102, {}, listOf<kStages1001>, 0},
    {1002, "蓝色头盔卷轴", 3103, {}, listOf<kStages1002>, 0},
    {1003, "紫色头盔卷轴", 3104, {}, listOf<kStages1003>, 0},
    {1004, "橙色头盔卷轴", 3105, {}, listOf<kStages1004>, 0},
    {1005, "绿色头盔精华", 3202, {}, listOf<kStages1005>, 0},
    {1006, "蓝色头盔精华", 3203, {}, listOf<kStages1006>, 0},
    {1007, "紫色头盔精华", 3204, {}, listOf<kStages1007>, 0},
    {1008, "橙色头盔精华", 3205, {}, listOf<kStages1008>, 0},
    // The shoes' scrolls and essences.
    {1160, "白色鞋子卷轴", 3601, {}, listOf<kStages1160>, 0},
    {1161, "绿色鞋子卷轴", 3602, {}, listOf<kStages1161>, 0},
    {1162, "蓝色鞋子卷轴", 3603, {}, listOf<kStages1162>, 0},
    {1163, "紫色鞋子卷轴", 3604, {}, listOf<kStages1163>, 0},
    {1164, "橙色鞋子卷轴", 3605, {}, listOf<kStages1164>, 0},
    {1165, "绿色鞋子精华", 3702, {}, listOf<kStages1165>, 0},
    {1166, "蓝色鞋子精华", 3703, {}, listOf<kStages1166>, 0},
    {1167, "紫色鞋子精华", 3704, {}, listOf<kStages1167>, 0},
    {1168, "橙色鞋子精华", 3705, {}, listOf<kStages1168>, 0},
};
// clang-format on

}  // namespace

RowSource<Row> EquipMaterialsConfTable::moduleRows() { return rowsInPlace(kRows); }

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
