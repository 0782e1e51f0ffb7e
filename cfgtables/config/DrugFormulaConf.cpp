/*
 * Supplies the formula rows as constants and passes them to the shared recipe table, which stores
 * them by id and in build order. The order of the rows here is therefore visible to readers of
 * `tbData`: 90015 is its fourteenth entry although its sortIndex, 309, puts it ninth. Code that
 * shows the formulas has to order them by sortIndex itself. Material lists are flat pairs of item
 * id and count, so 90001 takes 10 of 80000, 10 of 80001 and 1 of 80405.
 */
#include "cfgtables/config/DrugFormulaConf.hpp"

namespace cfg {

// Construction passes on only the table's name; the rows arrive with build(), so static
// initialisers elsewhere can't count on them.
DrugFormulaConfTable DrugFormulaConf;

namespace {

using Row = DrugFormulaRow;

// One of item 610. Every row below shares this list, so a change here alters all the formulas; a
// formula with another special material needs its own list.
constexpr List<int> kSpStuff = list<610, 1>;

// Built in this order, which is not the shown order: 90015 (shown ninth) comes after 90014.
// clang-format off
constexpr Row kRows[] = {
    {.id = 90001, .name = "止血剂配方", .sortIndex = 301, .spStuff = kSpStuff, .cost = 10000,
     .stuff = list<80000, 10, 80001, 10, 80405, 1>,
     .desc = "记载止血剂的提炼之法。止血剂药性温和，可回复少量生命值。"},
    {.id = 90002, .name = "蜂王蜜配方", .sortIndex = 302, .spStuff = kSpStuff, .cost = 15000,
     .stuff = list<80002, 10, 80003, 10, 80405, 1>,
     .desc = "记载蜂王蜜的提炼之法。蜂王蜜甘甜润喉，可回复少量技能值。"},
    {.id = 90003, .name = "三花神佑丹配方", .sortIndex = 303, .spStuff = kSpStuff, .cost = 18000,
     .stuff = list<80004, 10, 80005, 10, 80406, 1>,
     .desc = "记载三花神佑丹的提炼之法。丹成之时三花聚顶，可回复大量生命值。"},
    {.id = 90004, .name = "丹溪地灵丸配方", .sortIndex = 304, .spStuff = kSpStuff, .cost = 21000,
     .stuff = list<80006, 10, 80007, 10, 80406, 1>,
     .desc = "记载丹溪地灵丸的提炼之法。此丸采丹溪地脉灵气，可回复大量技能值。"},
    {.id = 90005, .name = "天仙玉露配方", .sortIndex = 305, .spStuff = kSpStuff, .cost = 24000,
     .stuff = list<80008, 10, 80009, 10, 80412, 2>,
     .desc = "记载天仙玉露的提炼之法。玉露清冽甘醇，可同时回复生命值与技能值。"},
    {.id = 90006, .name = "回天再造丸配方", .sortIndex = 306, .spStuff = kSpStuff, .cost = 27000,
     .stuff = list<80010, 10, 80011, 10, 80412, 2>,
     .desc = "记载回天再造丸的提炼之法。此丸有起死回生之效，可令倒地的同伴重新站起。"},
    {.id = 90007, .name = "七巧清心丹配方", .sortIndex = 307, .spStuff = kSpStuff, .cost = 30000,
     .stuff = list<80009, 10, 80010, 10, 80412, 2>,
     .desc = "记载七巧清心丹的提炼之法。服之心神澄明，可解除封印类异常状态。"},
    {.id = 90008, .name = "大还丹配方", .sortIndex = 308, .spStuff = kSpStuff, .cost = 33000,
     .stuff = list<80012, 10, 80013, 10, 80413, 2>,
     .desc = "记载大还丹的提炼之法。大还丹乃丹中极品，可回复全部生命值。"},
    {.id = 90010, .name = "碧水青茗", .sortIndex = 310, .spStuff = kSpStuff, .cost = 36000,
     .stuff = list<80011, 20, 80412, 6, 80415, 1>,
     .desc = "以碧水煎煮的青茗，饮之神清气爽，一段时间内提升精神力。"},
    {.id = 90011, .name = "九阴散", .sortIndex = 311, .spStuff = kSpStuff, .cost = 36000,
     .stuff = list<80012, 20, 80413, 6, 80415, 1>,
     .desc = "取至阴药材研磨而成的药散，战斗中使用可削弱敌人的防御力。"},
    {.id = 90012, .name = "仙灵葫芦", .sortIndex = 312, .spStuff = kSpStuff, .cost = 40000,
     .stuff = list<80412, 10, 80413, 10, 80415, 1>,
     .desc = "仙家灵气凝于葫芦之中，可同时回复召唤兽的生命值与技能值。"},
    {.id = 90013, .name = "软骨散", .sortIndex = 313, .spStuff = kSpStuff, .cost = 40000,
     .stuff = list<80013, 30, 80412, 15, 80415, 2>,
     .desc = "令人筋骨酥软的奇药，战斗中使用可降低敌人的灵巧度。"},
    {.id = 90014, .name = "断魂草", .sortIndex = 314, .spStuff = kSpStuff, .cost = 40000,
     .stuff = list<80014, 30, 80413, 15, 80415, 2>,
     .desc = "生于幽谷的剧毒奇草，可使敌人在数回合内持续损失生命值。"},
    {.id = 90015, .name = "雪莲香散", .sortIndex = 309, .spStuff = kSpStuff, .cost = 33000,
     .stuff = list<80014, 10, 80008, 10, 80413, 2>,
     .desc = "以天山雪莲研磨的香散，可解除中毒状态并回复少量生命值。"},
    {.id = 90020, .name = "冰清露", .sortIndex = 315, .spStuff = kSpStuff, .cost = 33000,
     .stuff = list<80013, 15, 80012, 10, 80409, 2>,
     .desc = "凝结寒冰精华的药露，一段时间内提升魔伤减免。"},
};
// clang-format on

}  // namespace

// kRows has static storage, so the source may refer to the rows after this function returns.
RowSource<Row> DrugFormulaConfTable::moduleRows() { return rowsInPlace(kRows); }

void DrugFormulaConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
