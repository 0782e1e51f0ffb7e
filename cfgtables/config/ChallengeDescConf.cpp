#include "cfgtables/config/ChallengeDescConf.hpp"

namespace cfg {

ChallengeDescConfTable ChallengeDescConf;

namespace {

// Manual fighting, the turn limit and draws, daily attempts, the daily ranking rewards, the
// reward for a new best rank.
// clang-format off
constexpr RulesPageTable::Row kRows[] = {
    {.key = "challengeRuleDesc",
     .desc = "1.竞技场战斗为手动战斗，由玩家亲自指挥角色和宠物出招。\n"
     "2.每场战斗最多进行30回合，30回合结束仍未分出胜负视为平局，平局算作挑战失败，双方排名不变。\n"
     "3.每天可挑战5次，挑战次数在每天0点重置。\n"
     "4.每天21点按当时的排名结算每日排名奖励，奖励通过邮件发放。\n"
     "5.每次刷新自己的历史最高排名时，可获得一次性元宝奖励，排名提升越多，奖励越多。"},
};
// clang-format on

}  // namespace

RowSource<RulesPageTable::Row> ChallengeDescConfTable::moduleRows() { return rowsInPlace(kRows); }

void ChallengeDescConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
