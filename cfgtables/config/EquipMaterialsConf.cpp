#include "cfgtables/config/EquipMaterialsConf.hpp"

namespace cfg {

EquipMaterialsConfTable EquipMaterialsConf;

namespace {

using Row = EquipMaterialsConfRow;
using Stage = EquipMaterialsConfStage;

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

// Every material's `materials` is empty and its cost 0; `level` is the list of stages above
// named after its id.
constexpr Row kRows[] = {
    // The helmet's scrolls, white to orange, and essences, green to orange.
    {.id = 1000, .name = "白色头盔卷轴", .icon = 3101, .level = listOf<kStages1000>},
    {.id = 1001, .name = "绿色头盔卷轴", .icon = 3102, .level = listOf<kStages1001>},
    {.id = 1002, .name = "蓝色头盔卷轴", .icon = 3103, .level = listOf<kStages1002>},
    {.id = 1003, .name = "紫色头盔卷轴", .icon = 3104, .level = listOf<kStages1003>},
    {.id = 1004, .name = "橙色头盔卷轴", .icon = 3105, .level = listOf<kStages1004>},
    {.id = 1005, .name = "绿色头盔精华", .icon = 3202, .level = listOf<kStages1005>},
    {.id = 1006, .name = "蓝色头盔精华", .icon = 3203, .level = listOf<kStages1006>},
    {.id = 1007, .name = "紫色头盔精华", .icon = 3204, .level = listOf<kStages1007>},
    {.id = 1008, .name = "橙色头盔精华", .icon = 3205, .level = listOf<kStages1008>},
    // The shoes' scrolls and essences.
    {.id = 1160, .name = "白色鞋子卷轴", .icon = 3601, .level = listOf<kStages1160>},
    {.id = 1161, .name = "绿色鞋子卷轴", .icon = 3602, .level = listOf<kStages1161>},
    {.id = 1162, .name = "蓝色鞋子卷轴", .icon = 3603, .level = listOf<kStages1162>},
    {.id = 1163, .name = "紫色鞋子卷轴", .icon = 3604, .level = listOf<kStages1163>},
    {.id = 1164, .name = "橙色鞋子卷轴", .icon = 3605, .level = listOf<kStages1164>},
    {.id = 1165, .name = "绿色鞋子精华", .icon = 3702, .level = listOf<kStages1165>},
    {.id = 1166, .name = "蓝色鞋子精华", .icon = 3703, .level = listOf<kStages1166>},
    {.id = 1167, .name = "紫色鞋子精华", .icon = 3704, .level = listOf<kStages1167>},
    {.id = 1168, .name = "橙色鞋子精华", .icon = 3705, .level = listOf<kStages1168>},
};
// clang-format on

}  // namespace

RowSource<Row> EquipMaterialsConfTable::moduleRows() { return rowsInPlace(kRows); }

void EquipMaterialsConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
