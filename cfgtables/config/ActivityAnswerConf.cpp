/*
 * Provides the quiz questions as constant rows and finds one by its id, given as a number or as
 * text. The build step stores the rows under their ids, and both forms of getDataById end in the
 * same numeric lookup, so "12" and 12 reach the same question. Choices stay in their encoded form,
 * with the right-or-wrong mark still attached; nothing here splits them or checks an answer, which
 * is left to the code that shows the quiz.
 */
#include "cfgtables/config/ActivityAnswerConf.hpp"

#include "cfgtables/client/Func.hpp"

namespace cfg {

// The one shared instance. Its constructor passes on only the table name; the questions arrive
// when the build step is called, so code that runs earlier cannot count on finding a row.
ActivityAnswerConfTable ActivityAnswerConf;

namespace {

using Row = ActivityAnswerConfRow;

// clang-format off
constexpr Row kRows[] = {
    {.id = 1, .question = "下列哪项基础属性会影响人物的生命值？",
     .answer = texts<"体力|1", "心力|0", "敏捷|0", "力量|0">},
    {.id = 2, .question = "提升哪项基础属性可以增加人物的防御力？",
     .answer = texts<"力量|0", "耐力|1", "心力|0", "敏捷|0">},
    {.id = 3, .question = "敏捷主要影响人物的哪两项属性？",
     .answer = texts<"生命值和坚韧度|0", "攻击力和命中率|0", "灵巧度和闪避率|1",
                     "技能值和精神力|0">},
    {.id = 4, .question = "施展某些法术时需要消耗哪项数值？",
     .answer = texts<"灵巧度|0", "精神力|0", "技能值|1", "生命值|0">},
    {.id = 5, .question = "影响法术攻击效果的属性是哪一项？",
     .answer = texts<"坚韧度|0", "命中率|0", "攻击力|0", "精神力|1">},
    {.id = 6, .question = "坚韧度越高，人物在哪方面表现越好？",
     .answer = texts<"抵御法术攻击|1", "物理攻击伤害|0", "躲避物理攻击|0", "行动速度|0">},
    {.id = 7, .question = "战斗中主要决定行动先后顺序的属性是哪一项？",
     .answer = texts<"灵巧度|1", "闪避率|0", "命中率|0", "攻击力|0">},
    {.id = 8, .question = "下列哪项属性会影响物理重击的概率？",
     .answer = texts<"命中率|1", "防御力|0", "坚韧度|0", "精神力|0">},
    {.id = 9, .question = "力量会影响下列哪项属性？",
     .answer = texts<"技能值|0", "闪避率|0", "精神力|0", "攻击力|1">},
    {.id = 10, .question = "心力不会影响下列哪项属性？",
     .answer = texts<"防御力|1", "坚韧度|0", "技能值|0", "精神力|0">},
    {.id = 11, .question = "“重击抵抗”属性有什么作用？",
     .answer = texts<"被攻击时减少出现重击的概率|1", "攻击时提高重击伤害|0", "降低技能值消耗|0",
                     "提高封印命中概率|0">},
    {.id = 12, .question = "提高“封印抗性”有什么效果？",
     .answer = texts<"施放封印法术的命中概率提高|0", "回血效果提高|0", "受到的重击伤害降低|0",
                     "被封印命中的概率降低|1">},
    {.id = 13, .question = "“回血效果”属性会在哪种情况下生效？",
     .answer = texts<"施放封印时|0", "被治疗时|1", "攻击敌方时|0", "闪避攻击时|0">},
    {.id = 14, .question = "“魔伤减免”能降低哪种伤害？",
     .answer = texts<"出现重击时的伤害|0", "被攻击时的魔法伤害|1", "被攻击时的物理伤害|0",
                     "受到的固定伤害|0">},
    {.id = 15, .question = "表示人物健康状况的生命值又称为什么？",
     .answer = texts<"EXP|0", "HP|1", "SP|0", "MP|0">},
    {.id = 16, .question = "技能值又被称为什么？", .answer = texts<"PK|0", "SP|1", "AP|0", "HP|0">},
    {.id = 17, .question = "装备上的“物伤加成”属性有什么作用？",
     .answer = texts<"攻击敌方时的物理伤害提高|1", "被攻击时的物理伤害降低|0", "闪避率提高|0",
                     "技能值上限提高|0">},
    {.id = 18, .question = "被攻击出现重击时，哪项属性可以降低所受的伤害？",
     .answer = texts<"重击减免|1", "重击伤害|0", "物伤加成|0", "重击概率|0">},
    {.id = 19, .question = "想让自己的重击打出更高的伤害，应提升哪项属性？",
     .answer = texts<"重击伤害|1", "重击抵抗|0", "重击减免|0", "封印抗性|0">},
    {.id = 20, .question = "“治疗效果”属性提高的是什么？",
     .answer = texts<"被治疗时的回复效果|0", "生命值上限|0", "吸血时的效果|0",
                     "使用治疗法术时的治疗能力|1">},
    {.id = 21, .question = "下列哪项属性以百分比显示？",
     .answer = texts<"防御力|0", "重击概率|1", "生命值|0", "攻击力|0">},
    {.id = 22, .question = "“吸血效果”属性提高的是什么？",
     .answer = texts<"吸血时的效果|1", "行动速度|0", "封印概率|0", "治疗法术的效果|0">},
    {.id = 23, .question = "装备上的“封印概率”属性有什么用处？",
     .answer = texts<"技能值消耗降低|0", "被封印的概率降低|0", "重击伤害提高|0",
                     "施放封印法术的命中概率提高|1">},
    {.id = 24, .question = "装备升星失败时可能出现什么情况？",
     .answer = texts<"角色等级下降|0", "品质提升|0", "星级下降|1", "装备消失|0">},
    {.id = 25, .question = "装备升星时除了材料，还需要消耗什么？",
     .answer = texts<"体力|0", "经验|0", "银两|1", "活跃度|0">},
    {.id = 26, .question = "同一品质的装备最高可以升到几星？",
     .answer = texts<"8星|0", "5星|0", "10星|1", "12星|0">},
    {.id = 27, .question = "装备升星的主要作用是什么？",
     .answer = texts<"降低装备的等级要求|0", "解除装备绑定|0", "改变装备的颜色|0",
                     "提升装备属性|1">},
    {.id = 28, .question = "装备升星时，升星成功率由什么决定？",
     .answer = texts<"VIP等级|0", "角色等级|0", "当前品质和星级|1", "所在地图|0">},
    {.id = 29, .question = "VIP几级可以创建帮派？",
     .answer = texts<"VIP1|1", "VIP10|0", "VIP5|0", "VIP3|0">},
    {.id = 30, .question = "VIP几级开启一键扫荡？",
     .answer = texts<"VIP11|0", "VIP7|0", "VIP1|0", "VIP4|1">},
    {.id = 31, .question = "VIP几级可以永久开启神秘商店？",
     .answer = texts<"VIP11|1", "VIP9|0", "VIP15|0", "VIP5|0">},
    {.id = 32, .question = "VIP几级可以永久开启流浪商店？",
     .answer = texts<"VIP9|1", "VIP6|0", "VIP3|0", "VIP11|0">},
    {.id = 33, .question = "体力自然恢复的上限是多少？",
     .answer = texts<"150|0", "999|0", "120|1", "100|0">},
    {.id = 34, .question = "通过购买，体力最多可以累积到多少？",
     .answer = texts<"9999|0", "999|1", "500|0", "120|0">},
    {.id = 35, .question = "每天第1次购买体力需要多少元宝？",
     .answer = texts<"200|0", "100|0", "50|1", "20|0">},
    {.id = 36, .question = "每天第12次购买体力需要多少元宝？",
     .answer = texts<"200|0", "400|1", "100|0", "800|0">},
    {.id = 37, .question = "每日签到在几点刷新？",
     .answer = texts<"06:00|1", "08:00|0", "00:00|0", "12:00|0">},
    {.id = 38, .question = "每月第1天签到可以领取什么奖励？",
     .answer = texts<"10万银两|1", "5个喇叭|0", "100元宝|0", "1个活力丹|0">},
    {.id = 39, .question = "两种特权卡都包含的权益是哪一项？",
     .answer = texts<"个性聊天气泡|1", "进爆满服务器免排队|0", "天师任务自动接任务|0",
                     "每周2个免费星将|0">},
    {.id = 40, .question = "特权卡最长可以把离线经验时长延长到多少小时？",
     .answer = texts<"48小时|0", "8小时|0", "24小时|1", "12小时|0">},
    {.id = 41, .question = "充值6元可以获得多少元宝？",
     .answer = texts<"66|0", "600|0", "60|1", "6|0">},
    {.id = 42, .question = "限购一次的6480元宝礼包另外赠送多少元宝？",
     .answer = texts<"3240|0", "1620|0", "6480|1", "648|0">},
    {.id = 43, .question = "帮派强盗活动每天几点开启？",
     .answer = texts<"13:00|1", "21:00|0", "09:00|0", "12:00|0">},
    {.id = 44, .question = "世界BOSS活动每天几点开启？",
     .answer = texts<"11:00|0", "13:00|0", "20:00|0", "12:00|1">},
    {.id = 45, .question = "生辰纲活动每天几点开启？",
     .answer = texts<"10:00|0", "18:00|0", "09:00|1", "22:00|0">},
    {.id = 46, .question = "参加天师任务需要达到多少级？",
     .answer = texts<"30级|0", "20级|0", "24级|1", "35级|0">},
    {.id = 47, .question = "帮派联赛在每周哪几天开启？",
     .answer = texts<"每天|0", "周一和周三|0", "周五和周六|0", "周二和周四|1">},
    {.id = 48, .question = "参加帮派修炼需要先做什么？",
     .answer = texts<"完成首次充值|0", "加入一个帮派|1", "拥有一只宠物|0", "达到VIP5|0">},
    {.id = 49, .question = "帮派修炼主要消耗什么？",
     .answer = texts<"星将碎片|0", "喇叭|0", "活跃度|0", "帮派贡献|1">},
    {.id = 50, .question = "帮派修炼提升的属性对谁生效？",
     .answer = texts<"整个帮派|0", "队伍中的队友|0", "角色自身|1", "仅对宠物|0">},
};
// clang-format on

}  // namespace

// The rows are passed on where they lie, so kRows has to outlive the table, which its static
// storage ensures. The right choice has no fixed position: it is first in question 1, second in
// question 2 and third in question 3. Code that reads a row must therefore go by the mark after
// the last "|", and a reordered list stays valid as long as each mark moves with its text.
RowSource<Row> ActivityAnswerConfTable::moduleRows() { return rowsInPlace(kRows); }

// Rows are keyed by their id member, not by their position, so the order of a source does not
// decide which id finds a question. Unlike the two ability tables, which publish their rows
// together at the end, this one fills `data` row by row. If the source fails at its tenth row, the
// first nine can already be found, so a row being present does not prove that the build completed.
void ActivityAnswerConfTable::build(const RowSource<Row>& source) { collectFrom(source, &Row::id); }

// Text form of the lookup, for ids that arrive as strings. A call without an argument does not
// come here: it takes the numeric overload, whose parameter has a default. The return type stands
// before the class name, so Row is this file's alias there, and removing the alias would break the
// definition.
const Row* ActivityAnswerConfTable::getDataById(TextArg id) const {
  // Conversion comes first because the keys are numbers: "7" has to become 7 to match. Text that
  // is no number ends as a null result, the same answer as for an id with no question, so callers
  // cannot tell the two cases apart.
  return rowByNumber(textToNumber(id));
}

}  // namespace cfg
