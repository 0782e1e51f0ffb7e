#include "cfgtables/config/CampDescConf.hpp"

namespace cfg {

CampDescConfTable CampDescConf;

namespace {

// What carries over between fights, the rewards of a fight and of win streaks, the end and its
// ranking rewards, the camp of the day, the grouping by world level.
// clang-format off
constexpr RulesPageTable::Row kRows[] = {
    {.key = "CampDesc",
     .desc = "<color=0XFFF6C8FF><size=20>"
     "1、每场战斗结束后，角色和宠物的生命值与技能值不会恢复，将带入下一场战斗；阵亡后需等待复活才能"
     "继续匹配。\n"
     "2、每场战斗无论胜负都可获得阵营积分和银两，胜利方获得更多；连胜达到3场、5场和10场时，可额外领"
     "取连胜奖励。\n"
     "3、活动时间结束时阵营战结束，每个阵营每个分组积分排名前10的玩家可获得排名奖励，奖励通过邮件发"
     "放。\n"
     "4、每天首次进入阵营战时随机分配阵营，当天之内阵营保持不变。\n"
     "5、玩家按世界等级分组匹配，只与同组的玩家交战。"},
};
// clang-format on

}  // namespace

RowSource<RulesPageTable::Row> CampDescConfTable::moduleRows() { return rowsInPlace(kRows); }

void CampDescConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
