/*
 * Supplies the battle rules as a list holding one text: the seven literals have no commas between
 * them, so the compiler joins them, and a comma after one would split the text into two list
 * entries.
 */
#include "cfgtables/config/HuoLiPKDescConf.hpp"

namespace cfg {

HuoLiPKDescConfTable HuoLiPKDescConf;

namespace {

// The monthly season battle: seven rules.
constexpr Text kTexts[] = {
    "<20|00>1.活力PK以自然月为赛季，每月1日0点开启新赛季，当月最后一天24点结束。"
    "<br><20|00>2.角色等级达到40级即可参加，每场战斗消耗10点活力。"
    "<br><20|00>3.战斗胜利获得积分，失败扣除少量积分，积分最低为0。"
    "<br><20|00>4.连胜3场及以上时，每场胜利额外获得连胜积分。"
    "<br><20|00>5.赛季中按积分划分段位，段位越高，每日可领取的段位奖励越丰厚。"
    "<br><20|00>6.赛季结束时按积分排名发放赛季奖励，奖励通过邮件发放。"
    "<br><20|00>7.新赛季开始时，每位玩家的积分按上赛季的段位重新计算。",
};

}  // namespace

RowSource<Text> HuoLiPKDescConfTable::moduleRows() { return rowsInPlace(kTexts); }

void HuoLiPKDescConfTable::build(const RowSource<Text>& source) { buildFrom(source); }

}  // namespace cfg
