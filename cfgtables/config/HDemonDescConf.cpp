#include "cfgtables/config/HDemonDescConf.hpp"

namespace cfg {

HDemonDescConfTable HDemonDescConf;

namespace {

constexpr Text kTexts[] = {
    // The pet inner-demon battle: a heading, seven rules, a closing hint.
    "<20|00>宠物心魔挑战说明："
    "<br><20|00>1.出战宠物等级达到45级后，即可挑战该宠物的心魔。"
    "<br><20|00>2.心魔拥有与宠物相同的技能和资质，属性随挑战层数提升。"
    "<br><20|00>3.战斗中只有被挑战的宠物单独出战，角色不参与战斗。"
    "<br><20|00>4.每只宠物每天可挑战心魔3次，次数在每天0点重置。"
    "<br><20|00>5.战胜心魔可获得宠物经验和心魔结晶，每层首次通关额外获得资质丹。"
    "<br><20|00>6.挑战失败不消耗次数，战斗结束后宠物的生命值自动恢复。"
    "<br><20|00>7.心魔结晶可在心魔商店兑换宠物技能书和成长道具。"
    "<br><20|00>温馨提示：层数越高奖励越丰厚，请量力而行。",
    // The fifteen-stage sky challenge: five rules.
    "<20|00>1.天界挑战共十五关，须逐关挑战，通过前一关才能挑战下一关。"
    "<br><20|00>2.守关首领的实力逐关提升，第五关、第十关和第十五关为精英首领。"
    "<br><20|00>3.每天有一次重置进度的机会，重置后可从第一关重新挑战并再次领取奖励。"
    "<br><20|00>4.每通过一关都可获得银两和经验，首次通过第十五关可获得专属称号。"
    "<br><20|00>5.可组队挑战，队伍中的所有成员都可获得奖励。",
};

}  // namespace

RowSource<Text> HDemonDescConfTable::moduleRows() { return rowsInPlace(kTexts); }

void HDemonDescConfTable::build(const RowSource<Text>& source) { buildFrom(source); }

}  // namespace cfg
