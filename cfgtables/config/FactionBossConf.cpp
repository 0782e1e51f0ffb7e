#include "cfgtables/config/FactionBossConf.hpp"

namespace cfg {

FactionBossConfTable FactionBossConf;

namespace {

using Row = FactionBossRow;

// Every boss ends its skills with 30061 and gives the same rewards, money last.
constexpr List<int> kRewards = list<10005, 1, 10006, 1, 10000, 1>;

// clang-format off
constexpr Row kRows[] = {
    {.id = 1, .name = "武狂霸天", .body = 1069, .scale = 100,
     .skill = list<1002, 300166, 300164, 300165, 30061>, .rewards = kRewards},
    {.id = 2, .name = "蟒蛄朱蛤", .body = 1042, .scale = 150,
     .skill = list<300167, 300168, 300169, 30061>, .rewards = kRewards},
    {.id = 3, .name = "黑面邪神", .body = 1066, .scale = 150,
     .skill = list<300170, 300171, 300172, 30061>, .rewards = kRewards},
    {.id = 4, .name = "金甲霜狼", .body = 1064, .scale = 150,
     .skill = list<80400, 300173, 300174, 300175, 30061>, .rewards = kRewards},
    {.id = 5, .name = "骷髅尸王", .body = 1049, .scale = 150,
     .skill = list<1001, 300176, 300177, 1004, 30061>, .rewards = kRewards},
    {.id = 6, .name = "赤焰明尊", .body = 175, .scale = 150,
     .skill = list<300189, 300179, 300178, 300180, 30061>, .rewards = kRewards},
    {.id = 7, .name = "幽冥剑魔", .body = 1074, .scale = 100,
     .skill = list<300181, 300182, 300183, 30061>, .rewards = kRewards},
};
// clang-format on

}  // namespace

RowSource<Row> FactionBossConfTable::moduleRows() { return rowsInPlace(kRows); }

void FactionBossConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
