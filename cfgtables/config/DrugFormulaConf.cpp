#include "cfgtables/config/DrugFormulaConf.hpp"

namespace cfg {

DrugFormulaConfTable DrugFormulaConf;

namespace {

using Row = DrugFormulaRow;

constexpr List<int> kSpStuff = list<610, 1>;

// Fields: id, name, sortIndex, spStuff, cost, stuff, desc. Built in this order, which is not
// the shown order: 90015 (shown ninth) comes after 90014.
// clang-format off
constexpr Row kRows[] = {
    {90001, "止血剂配方", 301, kSpStuff, 10000, list<80000, 10, 80001, 10, 80405, 1>,
     "记载止血剂的提炼之法。止血剂药性温和，可回复少量生命值。"},
    {90002, "蜂王蜜配方", 302, kSpStuff, 15000, list<80002, 10, 80003, 10, 80405, 1>,
     "记载蜂王蜜的提炼之法。蜂王蜜甘甜润喉，可回复少量技能值。"},
    {90003, "三花神佑丹配方", 303, kSpStuff, 18000, list<80004, 10, 80005, 10, 80406, 1>,
     "记载三花神佑丹的提炼之法。丹成之时三花聚顶，可回复大量生命值。"},
    {90004, "丹溪地灵丸配方", 304, kSpStuff, 21000, list<80006, 10, 80007, 10, 80406, 1>,
     "记载丹溪地灵丸的提炼之法。此丸采丹溪地脉灵气，可回复大量技能值。"},
    {90005, "天仙玉露配方", 305, kSpStuff, 24000, list<80008, 10, 80009, 10, 80412, 2>,
     "记载天仙玉露的提炼之法。玉露清冽甘醇，可同时回复生命值与技能值。"},
    {90006, "回天再造丸配方", 306, kSpStuff, 27000, list<80010, 10, 80011, 10, 80412, 2>,
     "记载回天再造丸的提炼之法。此丸有起死回生之效，可令倒地的同伴重新站起。"},
    {90007, "七巧清心丹配方", 307, kSpStuff, 30000, list<80009, 10, 80010, 10, 80412, 2>,
     "记载七巧清心丹的提炼之法。服之心神澄明，可解除封印类异常状态。"},
    {90008, "大还丹配方", 308, kSpStuff, 33000, list<80012, 10, 80013, 10, 80413, 2>,
     "记载大还丹的提炼之法。大还丹乃丹中极品，可回复全部生命值。"},
    {90010, "碧水青茗", 310, kSpStuff, 36000, list<80011, 20, 80412, 6, 80415, 1>,
     "以碧水煎煮的青茗，饮之神清气爽，一段时间内提升精神力。"},
    {90011, "九阴散", 311, kSpStuff, 36000, list<80012, 20, 80413, 6, 80415, 1>,
     "取至阴药材研磨而成的药散，战斗中使用可削弱敌人的防御力。"},
    {90012, "仙灵葫芦", 312, kSpStuff, 40000, list<80412, 10, 80413, 10, 80415, 1>,
     "仙家灵气凝于葫芦之中，可同时回复召唤兽的生命值与技能值。"},
    {90013, "软骨散", 313, kSpStuff, 40000, list<80013, 30, 80412, 15, 80415, 2>,
     "令人筋骨酥软的奇药，战斗中使用可降低敌人的灵巧度。"},
    {90014, "断魂草", 314, kSpStuff, 40000, list<80014, 30, 80413, 15, 80415, 2>,
     "生于幽谷的剧毒奇草，可使敌人在数回合内持续损失生命值。"},
    {90015, "雪莲香散", 309, kSpStuff, 33000, list<80014, 10, 80008, 10, 80413, 2>,
     "以天山雪莲研磨的香散，可解除中毒状态并回复少量生命值。"},
    {90020, "冰清露", 315, kSpStuff, 33000, list<80013, 15, 80012, 10, 80409, 2>,
     "凝结寒冰精华的药露，一段时间内提升魔伤减免。"},
};
// clang-format on

}  // namespace

RowSource<Row> DrugFormulaConfTable::moduleRows() { return rowsInPlace(kRows); }

void DrugFormulaConfTable::build(const RowSource<Row>& source) { collectListed(source, &Row::id); }

}  // namespace cfg
