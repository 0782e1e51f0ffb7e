/*
 * Builds two category trees as flat arrays of rows during compilation: the market's, and the
 * public-notice market's, which is picked from the first. Compact tables of names and icons feed
 * kMarketRule, which walks the categories and hands each finished row to a callback; the rule runs
 * once to count the rows and once to store them. A row's place in the tree is its firstType,
 * secondType and thirdType, where -1 marks a level not reached and 0 an all entry. kNoticeRule
 * then filters the finished market array and sets new weights, so an edit to the tables can change
 * both trees.
 */
#include "cfgtables/shared/MarketCategoryRows.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace cfg::market {
namespace {

using Row = MarketCategoryRow;

// The level filters: none (one empty text, no number), 30 to 130, and 45 to 135, in steps of 10.
constexpr List<Text> kNoFilterNames = texts<"">;
constexpr List<int> kNoFilterIdxs = {};
// Names and numbers pair up by position, here and in the 45 lists, so the two must stay equally
// long: "50级" and 50 both stand at index 3, and 0 goes with "全部".
constexpr List<Text> kLv30Names = texts<"全部", "30级", "40级", "50级", "60级", "70级", "80级",
                                        "90级", "100级", "110级", "120级", "130级">;
constexpr List<int> kLv30Idxs = list<0, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130>;
constexpr List<Text> kLv45Names = texts<"全部", "45级", "55级", "65级", "75级", "85级", "95级",
                                        "105级", "115级", "125级", "135级">;
constexpr List<int> kLv45Idxs = list<0, 45, 55, 65, 75, 85, 95, 105, 115, 125, 135>;

// Which filter the nodes without children of a first-level category offer.
enum class Filter { None, Lv30, Lv45 };

// Icons by key: from `firstKey` on, firstIcon, firstIcon + step, ... (until the next run).
struct IconRun {
  int firstKey;
  int firstIcon;
  // A step of 0 gives every key of the run the same icon.
  int step;
};

// A second-level entry: its name and icon, and its third-level entries (keys 1 upward) with
// their icons.
struct Entry {
  Text name;
  int icon;
  std::span<const Text> thirds = {};
  // Must hold at least one run when `thirds` is not empty, because iconAt starts from the first.
  std::span<const IconRun> thirdIcons = {};
};

// A first-level category and its entries (keys 1 upward). `allIcon` is its all entry's icon
// when that is not the icon of the entry under key 1. The first `mainCount` entries stand in the
// category's own block of rows; the rest come among the later rows.
struct Category {
  int firstType;
  Text name;
  int weight;
  std::span<const Entry> entries;
  Filter filter = Filter::None;
  int allIcon = 0;
  // Declared after `entries` because its default reads that field, and fields are initialised in
  // declaration order. Where it is set lower, the remaining entries get rows only through
  // kLaterEntries.
  std::size_t mainCount = entries.size();
};

// Third-level names.
constexpr Text kWeapons[] = {"剑", "杖", "弓", "葫芦", "铃铛", "拳套", "扇", "机枪", "刀", "卷轴"};
constexpr Text kGarments[] = {"战铠", "术服", "胄",   "医袍", "道袍",
                              "武服", "布衣", "机甲", "铠甲", "灵袍"};
// One line of six for each entry of kZhuLing, in the same order; a name's column plus 1 is its
// thirdType.
constexpr Text kZhuLingSkills[21][6] = {
    {"青云·冰心诀", "青云·御剑术", "青云·清风咒", "青云·太极印", "青云·流云步", "青云·凝霜剑"},
    {"烈山·烈焰斩", "烈山·炎龙破", "烈山·焚天诀", "烈山·火灵盾", "烈山·熔岩击", "烈山·燎原令"},
    {"鬼道·摄魂咒", "鬼道·幽冥火", "鬼道·噬魂术", "鬼道·鬼影步", "鬼道·阴风掌", "鬼道·招魂幡"},
    {"九黎·蛮牛冲", "九黎·裂地斩", "九黎·战神怒", "九黎·血祭咒", "九黎·巫蛊术", "九黎·铁骨功"},
    {"天音·梵音咒", "天音·清心曲", "天音·普度诀", "天音·金刚印", "天音·莲华舞", "天音·佛光照"},
    {"暗影·影遁术", "暗影·毒刺击", "暗影·夺命镖", "暗影·隐杀诀", "暗影·迷踪步", "暗影·断魂刃"},
    {"碧影·碧水诀", "碧影·青萝缠", "碧影·寒潭映", "碧影·流光剑", "碧影·凌波步", "碧影·翠影箭"},
    {"舍利·舍身咒", "舍利·金身诀", "舍利·慈悲印", "舍利·伏魔杖", "舍利·菩提心", "舍利·禅定功"},
    {"庇佑·守护诀", "庇佑·圣光盾", "庇佑·回春术", "庇佑·祈福咒", "庇佑·护心印", "庇佑·天佑令"},
    {"箭神·穿云箭", "箭神·连珠射", "箭神·破甲矢", "箭神·追风箭", "箭神·落日弓", "箭神·鹰眼术"},
    {"巫灵·蛊毒咒", "巫灵·灵傀术", "巫灵·噬心蛊", "巫灵·巫魂诀", "巫灵·诅咒印", "巫灵·血灵引"},
    {"斗魂·斗气诀", "斗魂·碎石拳", "斗魂·狂暴击", "斗魂·战魂吼", "斗魂·铁山靠", "斗魂·崩山掌"},
    {"星河·星落诀", "星河·银河引", "星河·流星雨", "星河·斗转术", "星河·星辰盾", "星河·天罡阵"},
    {"奇术·机关术", "奇术·奇门遁", "奇术·八卦阵", "奇术·五行诀", "奇术·傀儡术", "奇术·天机锁"},
    {"续命·续命诀", "续命·还魂术", "续命·妙手回春", "续命·甘露咒", "续命·生生不息",
     "续命·起死回生"},
    {"无畏·无畏冲", "无畏·破军斩", "无畏·勇者心", "无畏·铁壁诀", "无畏·战意燃", "无畏·不屈魂"},
    {"无双·无双斩", "无双·乱舞诀", "无双·千军破", "无双·霸王枪", "无双·横扫千军", "无双·一骑当千"},
    {"天雷·天雷引", "天雷·雷霆诀", "天雷·紫电击", "天雷·五雷咒", "天雷·惊雷闪", "天雷·雷神降"},
    {"狂刀·狂刀斩", "狂刀·血刃诀", "狂刀·旋风刀", "狂刀·破阵刀", "狂刀·断岳斩", "狂刀·刀意无双"},
    {"魔道·魔焰诀", "魔道·噬血术", "魔道·天魔解体", "魔道·魔心咒", "魔道·堕落印", "魔道·魔影爪"},
    {"仙灵·仙灵诀", "仙灵·飞仙步", "仙灵·灵犀咒", "仙灵·霓裳舞", "仙灵·羽化术", "仙灵·云鹄术"},
};
// A card's position plus 1 is the key that kStarCardIcons and kStarCardsLeftOut count by, so an
// insertion in the middle shifts what both refer to.
constexpr Text kStarCards[] = {
    "战刃突袭", "连击",     "反击",     "夜战",     "隐匿",     "洞察",     "必杀",     "偷袭",
    "恢复",     "神佑",     "不死",     "吸血",     "驱邪",     "幸运",     "迅捷",     "坚甲",
    "蛮力",     "剧毒",     "魔心",     "法术连击", "法术暴击", "法术波动", "冥想",     "灵慧",
    "再生",     "飞翔",     "长生",     "专注",     "破信",     "雷击",     "落岩",     "水攻",
    "烈火",     "雷霆万钧", "山岳压顶", "洪流滔天", "烈焰焚天", "招架",     "震慑",     "神迹",
    "灵能激发", "嗜血追击", "剑气纵横", "因果报应", "破阵击",   "开山斩",   "惊鸿一剑", "月下独舞",
    "冥府召唤", "上古符咒", "真言护体", "月华",     "天降甘霖", "八方阵法", "怒炎咒",   "寒冰咒",
    "惊雷咒",   "落石咒",   "冰封",     "追击",     "坚韧领域", "守护领域", "反震",     "法术反弹",
    "法力涌动", "突袭",     "法力源泉", "迟钝",
};
// Runs parallel to kStarCards only up to key 58. "冰封", key 59 there, has no counterpart here, so
// "追击" is key 60 but "高级追击" key 59, and the last icon runs start at different keys.
constexpr Text kAdvancedStarCards[] = {
    "高级战刃突袭", "高级连击",     "高级反击",     "高级夜战",     "高级隐匿",     "高级洞察",
    "强力必杀",     "高级偷袭",     "强力恢复",     "高级神佑",     "高级不死",     "高级吸血",
    "高级驱邪",     "高级幸运",     "高级迅捷",     "高级坚甲",     "高级蛮力",     "高级剧毒",
    "高级魔心",     "高级法术连击", "高级法术暴击", "高级法术波动", "高级冥想",     "高级灵慧",
    "高级再生",     "高级飞翔",     "高级长生",     "高级专注",     "高级破信",     "高级雷击",
    "高级落岩",     "高级水攻",     "高级烈火",     "高级雷霆万钧", "高级山岳压顶", "高级洪流滔天",
    "高级烈焰焚天", "高级招架",     "高级震慑",     "高级神迹",     "高级灵能激发", "高级嗜血追击",
    "高级剑气纵横", "高级因果报应", "高级破阵击",   "高级开山斩",   "高级惊鸿一剑", "高级月下独舞",
    "高级冥府召唤", "高级上古符咒", "高级真言护体", "高级月华",     "高级天降甘霖", "高级八方阵法",
    "火兮怒炎咒",   "水兮寒冰咒",   "雷兮惊雷咒",   "土兮落石咒",   "高级追击",     "高级坚韧领域",
    "高级守护领域", "高级反震",     "高级法术反弹", "高级法力涌动", "高级突袭",     "高级法力源泉",
    "高级迟钝",
};
constexpr Text kAttributePills[] = {"召唤兽属性丹", "力量属性丹", "体力属性丹",
                                    "敏捷属性丹",   "耐力属性丹", "心力属性丹"};
constexpr Text kBasicBooks[] = {
    "全能之书", "力量之书", "体力之书", "敏捷之书", "耐力之书", "心力之书", "生命之书", "技能之书",
    "攻击之书", "防御之书", "精神之书", "坚韧之书", "灵巧之书", "命中之书", "闪避之书", "重击之书"};
constexpr Text kSpecialManuals[] = {"初级天罡秘籍", "中级天罡秘籍", "高级天罡秘籍", "初级地煞秘籍",
                                    "中级地煞秘籍", "高级地煞秘籍", "坦克天罡秘籍", "输出天罡秘籍",
                                    "辅助天罡秘籍", "坦克地煞秘籍", "输出地煞秘籍", "辅助地煞秘籍"};

// Third-level icons.
constexpr IconRun kWeaponIcons[] = {{1, 101208, 1000}, {10, 112208, 0}};
constexpr IconRun kGarmentIcons[] = {{1, 101108, 1000}, {10, 112108, 0}};
constexpr IconRun kZhuLingIcons[] = {{1, 101208, 0}};
// A new run begins wherever the numbers jump: key 33 gets 7032 but key 34 gets 7034, keys 55 to 59
// get 7400 to 7404, and key 60 goes back to 7056.
constexpr IconRun kStarCardIcons[] = {
    {1, 7000, 1}, {34, 7034, 1}, {46, 7047, 1}, {55, 7400, 1}, {60, 7056, 1}};
constexpr IconRun kAdvancedStarCardIcons[] = {
    {1, 7200, 1}, {34, 7234, 1}, {46, 7247, 1}, {55, 7405, 1}, {59, 7256, 1}};
constexpr IconRun kAttributePillIcons[] = {{1, 10033, 0}, {2, 10035, 1}};
// The first book has the highest number: 129 for key 1, then 114 to 128 for keys 2 to 16.
constexpr IconRun kBasicBookIcons[] = {{1, 129, 0}, {2, 114, 1}};
constexpr IconRun kSpecialManualIcons[] = {{1, 130, 1}};

// Second-level entries, by first-level category.
constexpr Entry kEquipment[] = {{"武器", 101208, kWeapons, kWeaponIcons},
                                {"衣服", 101108, kGarments, kGarmentIcons},
                                {"头盔", 100008},
                                {"腰带", 100308},
                                {"护腕", 100408},
                                {"鞋子", 100508}};

constexpr Entry zhuLing(Text name, int school) {
  return {name, 101208, kZhuLingSkills[school], kZhuLingIcons};
}
constexpr Entry kZhuLing[] = {zhuLing("青云", 0),  zhuLing("烈山", 1),  zhuLing("鬼道", 2),
                              zhuLing("九黎", 3),  zhuLing("天音", 4),  zhuLing("暗影", 5),
                              zhuLing("碧影", 6),  zhuLing("舍利", 7),  zhuLing("庇佑", 8),
                              zhuLing("箭神", 9),  zhuLing("巫灵", 10), zhuLing("斗魂", 11),
                              zhuLing("星河", 12), zhuLing("奇术", 13), zhuLing("续命", 14),
                              zhuLing("无畏", 15), zhuLing("无双", 16), zhuLing("天雷", 17),
                              zhuLing("狂刀", 18), zhuLing("魔道", 19), zhuLing("仙灵", 20)};

constexpr Entry kPetBands[] = {{"1级", 8102},   {"15级", 8109},  {"25级", 8116},  {"35级", 8123},
                               {"45级", 8130},  {"55级", 8137},  {"65级", 8144},  {"75级", 8151},
                               {"85级", 8158},  {"95级", 8165},  {"105级", 8172}, {"115级", 8179},
                               {"120级", 8186}, {"130级", 8193}, {"135级", 8200}};

// An entry's position plus 1 is its secondType, and the public-notice filter tests these numbers:
// moving "星能卡" away from key 3, or inserting before it, changes what is left out there.
constexpr Entry kPetTraining[] = {{"宝宝卡", 103},
                                  {"高级宝宝卡", 104},
                                  {"星能卡", 7000, kStarCards, kStarCardIcons},
                                  {"高级星能卡", 7200, kAdvancedStarCards, kAdvancedStarCardIcons},
                                  {"炼化卡", 105},
                                  {"天赋卡", 106},
                                  {"资质卡", 108},
                                  {"星神卡", 109},
                                  {"圣兽忘魂丹", 111},
                                  {"属性丹", 111, kAttributePills, kAttributePillIcons},
                                  {"聚灵丹", 112},
                                  {"御灵珠", 113},
                                  {"精华卡", 10041},
                                  {"属性卡", 10042},
                                  {"开孔石", 10043}};

constexpr Entry kPetEquipment[] = {
    {"项圈", 190104}, {"护甲", 190204}, {"护带", 190304}, {"护膝", 190404}};
constexpr Entry kBabyTraining[] = {{"易精丹", 6182}, {"易技丹", 6183}, {"易髓丹", 6184}};
constexpr Entry kMountTraining[] = {{"疾风马召唤符", 700}, {"呆呆羊召唤符", 702},
                                    {"神火牛召唤符", 704}, {"霜焰虎召唤符", 706},
                                    {"山河兽召唤符", 708}, {"萝卜兔召唤符", 711}};
constexpr Entry kWingTraining[] = {
    {"凌云魂魄", 800}, {"幽魅魂魄", 801}, {"涅槃魂魄", 802}, {"夜阑魂魄", 803}, {"惊雷魂魄", 804}};
constexpr Entry kGeneralTraining[] = {{"星将碎片", 107},
                                      {"基础培养书", 129, kBasicBooks, kBasicBookIcons},
                                      {"特殊培养秘籍", 130, kSpecialManuals, kSpecialManualIcons}};
constexpr Entry kMedicines[] = {
    {"金创药", 90000},     {"止血剂", 90001},   {"蜂王蜜", 90002},     {"三花神佑丹", 90003},
    {"丹溪地灵丸", 90004}, {"天仙玉露", 90005}, {"回天再造丸", 90006}, {"七巧清心丹", 90007},
    {"大还丹", 90008},     {"碧水青茗", 90010}, {"九阴散", 90011},     {"仙灵葫芦", 90012},
    {"软骨散", 90015},     {"断魂草", 90016},   {"雪莲香散", 90018},   {"冰清露", 90020}};
constexpr Entry kMaterials[] = {{"草药", 80000}, {"矿石", 80100},     {"皮革", 80200},
                                {"异品", 80300}, {"稀有材料", 80400}, {"召唤兽材料", 80506}};
// Keys 1 to 32 stand in the category's block, 33 to 35 come through kLaterEntries. The
// public-notice market keeps key 3 by number, so an insertion before it would keep another entry.
constexpr Entry kTreasures[] = {
    {"散功液", 110},          {"忘魂丹", 112},          {"上古的藏宝图", 5001},
    {"上古宝图碎片一", 5002}, {"上古宝图碎片二", 5003}, {"上古宝图碎片三", 5004},
    {"上古宝图碎片四", 5005}, {"挑战牌", 5010},         {"神兽魂魄碎片", 5020},
    {"神工石碎片", 5021},     {"柴进令牌", 30001},      {"吴用令牌", 30002},
    {"花荣令牌", 30003},      {"宋江令牌", 30004},      {"公孙胜令牌", 30005},
    {"林冲令牌", 30006},      {"潜修丹", 5030},         {"传说石", 5040},
    {"神工石", 5041},         {"蛟目石", 5042},         {"凤瞳石", 5043},
    {"龙睛石", 5044},         {"奇魄寒玉", 5045},       {"虎眼石", 5046},
    {"天佛珠", 5047},         {"万能碎片", 5050},       {"洗炼石", 5060},
    {"注灵丹", 5070},         {"天工石", 5080},         {"特技转移卡", 5090},
    {"孙二娘令牌", 30007},    {"燕青令牌", 30008},      {"杨志令牌", 30009},
    {"洗炼魂石", 32906},      {"青女令牌", 32907}};
constexpr Entry kEventItems[] = {{"铃铛", 6105}, {"有", 6081}, {"你", 6082}};
constexpr Entry kAccessories[] = {{"戒指", 200000}, {"项链", 201000}, {"披风", 108000}};
constexpr Entry kFormationBooks[] = {{"鱼鳞阵法书", 900}, {"锋矢阵法书", 901}, {"鹤翼阵法书", 902},
                                     {"偃月阵法书", 903}, {"方圆阵法书", 904}, {"雁行阵法书", 905},
                                     {"长蛇阵法书", 906}, {"云龙阵法书", 907}};
constexpr Entry kMountEquipment[] = {
    {"帽子", 210000}, {"项链", 210001}, {"护甲", 210002}, {"鞋子", 210003}};

// The first-level categories, by ascending weight (the order of their blocks of rows).
constexpr Category kCategories[] = {
    {.firstType = 1, .name = "装备", .weight = 1, .entries = kEquipment, .filter = Filter::Lv30},
    {.firstType = 13, .name = "注灵", .weight = 2, .entries = kZhuLing, .mainCount = 17},
    {.firstType = 2, .name = "召唤兽", .weight = 3, .entries = kPetBands},
    {.firstType = 3, .name = "召唤兽培养", .weight = 4, .entries = kPetTraining},
    {.firstType = 15,
     .name = "召唤兽装备",
     .weight = 5,
     .entries = kPetEquipment,
     .filter = Filter::Lv45,
     .allIcon = 8153},
    {.firstType = 14, .name = "宝贝培养", .weight = 6, .entries = kBabyTraining},
    {.firstType = 4, .name = "坐骑培养", .weight = 7, .entries = kMountTraining},
    {.firstType = 5, .name = "翅膀培养", .weight = 8, .entries = kWingTraining},
    {.firstType = 6, .name = "星将培养", .weight = 9, .entries = kGeneralTraining},
    {.firstType = 7, .name = "药品", .weight = 10, .entries = kMedicines},
    {.firstType = 8, .name = "生产材料", .weight = 11, .entries = kMaterials},
    {.firstType = 10, .name = "奇珍异宝", .weight = 12, .entries = kTreasures, .mainCount = 32},
    {.firstType = 11, .name = "活动道具", .weight = 13, .entries = kEventItems},
    {.firstType = 12, .name = "饰品", .weight = 14, .entries = kAccessories},
    {.firstType = 9, .name = "阵法书", .weight = 15, .entries = kFormationBooks},
    {.firstType = 16, .name = "坐骑装备", .weight = 16, .entries = kMountEquipment},
};
// Both are picked by position in kCategories: index 1 is firstType 13 and index 11 is firstType
// 10. A category inserted before either one requires new indexes here.
constexpr const Category& kZhuLingCategory = kCategories[1];
constexpr const Category& kTreasureCategory = kCategories[11];

// The entries added after the last block, in order: a category and an entry's key.
constexpr struct {
  const Category& category;
  int key;
} kLaterEntries[] = {{kTreasureCategory, 33}, {kZhuLingCategory, 18}, {kZhuLingCategory, 19},
                     {kTreasureCategory, 34}, {kZhuLingCategory, 20}, {kTreasureCategory, 35},
                     {kZhuLingCategory, 21}};

// Takes the last run whose firstKey is not above `key`, so runs must be in ascending order of
// firstKey, with at least one present. For kStarCardIcons and key 50 that is {46, 7047, 1}, giving
// 7047 + 1 * (50 - 46) = 7051.
constexpr int iconAt(std::span<const IconRun> runs, int key) {
  const IconRun* run = &runs.front();
  for (const IconRun& r : runs) {
    if (r.firstKey <= key) run = &r;
  }
  return run->firstIcon + run->step * (key - run->firstKey);
}

// A row of `category`; nodes without children carry the category's level filter.
constexpr Row categoryRow(const Category& category, Text name, int second, int third, bool leaf) {
  Row row{.typeName = name,
          .weight = category.weight,
          .firstType = category.firstType,
          .secondType = second,
          .thirdType = third,
          .lvTypeNames = kNoFilterNames,
          .lvTypeIdxs = kNoFilterIdxs};
  // A node with children gets no filter even in a filtered category: "武器" has none, while its all
  // entry and the childless "头盔" offer 30 to 130.
  if (leaf && category.filter == Filter::Lv30) {
    row.lvTypeNames = kLv30Names;
    row.lvTypeIdxs = kLv30Idxs;
  } else if (leaf && category.filter == Filter::Lv45) {
    row.lvTypeNames = kLv45Names;
    row.lvTypeIdxs = kLv45Idxs;
  }
  return row;
}

// Hands emit(row) the second-level row of entry `key` and, when it has any, its all entry and
// third-level rows.
template <class Emit>
constexpr void entryRows(const Emit& emit, const Category& category, int key) {
  // Keys start at 1 and the span at 0, so key 18 reads entries[17]; a key of 0 would wrap round to
  // a huge index.
  const Entry& entry = category.entries[static_cast<std::size_t>(key - 1)];
  Row second = categoryRow(category, entry.name, key, -1, entry.thirds.empty());
  second.secondIcon = entry.icon;
  emit(second);
  if (entry.thirds.empty()) return;
  // The thirdType 0 sets the all entry apart from the second-level row, which has -1, and from the
  // real third-level entries, which start at 1.
  Row all = categoryRow(category, "全部", key, 0, true);
  // This is the icon of the first third-level entry, which can differ from the second-level one:
  // "属性丹" shows 111, its all entry 10033.
  all.thirdIcon = iconAt(entry.thirdIcons, 1);
  emit(all);
  for (std::size_t i = 0; i < entry.thirds.size(); ++i) {
    const int third = static_cast<int>(i) + 1;
    Row row = categoryRow(category, entry.thirds[i], key, third, true);
    row.thirdIcon = iconAt(entry.thirdIcons, third);
    emit(row);
  }
}

// Hands emit(row) the market's rows, in their order: each category's block, then the later
// entries.
constexpr auto kMarketRule = [](const auto& emit) {
  for (const Category& category : kCategories) {
    emit(categoryRow(category, category.name, -1, -1, false));
    Row all = categoryRow(category, "全部", 0, 0, true);
    // For "装备" this is 101208, taken from "武器"; "召唤兽装备" sets 8153 instead of the 190104 of its
    // first entry. With allIcon at 0 the category must have at least one entry.
    all.secondIcon = category.allIcon ? category.allIcon : category.entries.front().icon;
    emit(all);
    // With a mainCount of 17, "注灵" stops after "无双" here, and its other four entries follow the
    // last category's block.
    for (std::size_t i = 0; i < category.mainCount; ++i) {
      entryRows(emit, category, static_cast<int>(i) + 1);
    }
  }
  // These rows keep their own category's firstType and weight, so the rows of "注灵" and "奇珍异宝" do
  // not lie together in the array.
  for (const auto& later : kLaterEntries) entryRows(emit, later.category, later.key);
};

// The rows a rule hands out: counted first, then stored, both by the compiler.
template <class Rule>
consteval std::size_t rowCount(const Rule& rule) {
  std::size_t count = 0;
  rule([&count](const Row&) { ++count; });
  return count;
}
// N must be what rowCount gives for the same rule: too small and the write past the end does not
// compile, too large and default rows are left at the tail.
template <std::size_t N, class Rule>
consteval std::array<Row, N> rowsOf(const Rule& rule) {
  std::array<Row, N> rows{};
  std::size_t count = 0;
  rule([&](const Row& row) { rows[count++] = row; });
  return rows;
}

// The size is part of the array's type, so the count must be known as a template argument before
// any row is stored; hence the rule is named twice.
constexpr auto kMarketRows = rowsOf<rowCount(kMarketRule)>(kMarketRule);
// The 16 categories give 32 rows of their own and the entries 496, of which "注灵" has 21 * (1 + 1 +
// 6) = 168. Adding or removing an entry means changing this number.
static_assert(kMarketRows.size() == 528);

// The public-notice market: the first-level categories kept, in the order of their blocks, with
// their weight there.
constexpr struct {
  int firstType;
  // Replaces the market's weight in the copied rows. The order of the rows comes from this list
  // alone, so the weights need not be consecutive.
  int weight;
} kNoticeBlocks[] = {{1, 1}, {2, 2}, {3, 3}, {10, 4}, {12, 5}, {15, 6}, {16, 16}};

// Of "召唤兽培养", these second-level entries are left out with everything under them, and of its
// "星能卡", these third-level entries.
constexpr int kPetTrainingLeftOut[] = {1, 2, 5, 6, 8, 9, 10, 13, 15};
// Applies to "星能卡" only: "追击" goes, while "高级追击" under key 4 stays.
constexpr int kStarCardsLeftOut[] = {60, 63, 64, 65, 66, 67, 68};
// Its all entry shows the icon of "星能卡", the first entry kept.
constexpr int kPetTrainingAllIcon = 7000;

constexpr bool holds(std::span<const int> values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

constexpr bool keptForNotice(const Row& row) {
  switch (row.firstType) {
    case 3:
      // The first test reads secondType alone, so an entry's all entry and third-level rows go
      // with it. The category's own row (-1) and its all entry (0) are in neither list and stay.
      return !holds(kPetTrainingLeftOut, row.secondType) &&
             !(row.secondType == 3 && holds(kStarCardsLeftOut, row.thirdType));
    case 10:  // the first-level row and "上古的藏宝图" alone
      return row.secondType == -1 || (row.secondType == 3 && row.thirdType == -1);
    default:
      return true;
  }
}

// Hands emit(row) the public-notice market's rows: the market's rows kept, block by block.
constexpr auto kNoticeRule = [](const auto& emit) {
  for (const auto& block : kNoticeBlocks) {
    // The whole array is read for every block, since a category's rows may also lie after the last
    // block; within a block the market's order is kept.
    for (const Row& row : kMarketRows) {
      if (row.firstType != block.firstType || !keptForNotice(row)) continue;
      Row copy = row;
      copy.weight = block.weight;
      // In the market this all entry shows 103, the icon of "宝宝卡", which is left out here.
      if (copy.firstType == 3 && copy.secondType == 0) copy.secondIcon = kPetTrainingAllIcon;
      emit(copy);
    }
  }
};

constexpr auto kNoticeRows = rowsOf<rowCount(kNoticeRule)>(kNoticeRule);
// By block: 30 + 17 + 138 + 2 + 5 + 6 + 6 = 204.
static_assert(kNoticeRows.size() == 204);

}  // namespace

StaticRows<Row> marketRows() noexcept { return rowsInPlace(kMarketRows); }
StaticRows<Row> noticeMarketRows() noexcept { return rowsInPlace(kNoticeRows); }

}  // namespace cfg::market
