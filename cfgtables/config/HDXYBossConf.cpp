/*
 * Expands seven groups of five monsters into 63 rows while compiling, so a monster that appears
 * under two ids has its name and description written once. The lambda behind kRows does the
 * expansion, moduleRows offers the result as a source, and build passes that source, or the
 * caller's own, to the shared boss table.
 */
#include "cfgtables/config/HDXYBossConf.hpp"

#include <array>
#include <cstddef>
#include <iterator>

namespace cfg {

HDXYBossConfTable HDXYBossConf;

namespace {

using Row = HDXYBossConfRow;

// Filled by position in the roster below, so the order name, shape, description must stay as it
// is.
struct Monster {
  Text name;
  int shape;
  Text monDesc;
};

// A group of the roster: its first id and its five monsters, the leading boss first. The group
// fills nine ids: the five monsters, then the first four again.
struct Group {
  // Must lie at least nine above the firstId of the group before, or the ids of the two groups
  // would overlap. The groups here start 114 or 115 apart.
  int firstId;
  Monster monsters[5];
};

constexpr int kScale = 150;
// Nine ids over five monsters use positions 0 to 3 twice and position 4 once.
constexpr int kIdsPerGroup = 9;

constexpr Group kGroups[] = {
    {422253,
     {{"蛟龙王", 174,
       "#blue盘踞东海深渊的蛟龙之王，翻身便是滔天巨浪。它的逆鳞之下藏着龙宫失落的宝珠。"},
      {"黄龙", 166, "#blue蛟龙王座下的护法神龙，鳞甲坚如精铁，最善以龙尾横扫阵前。"},
      {"雏龙", 1084, "#blue尚未褪去胎鳞的幼龙，个头虽小，喷出的水箭却能洞穿木盾。"},
      {"朱蚘", 167, "#blue生于赤泥沼泽的妖蛇，周身赤红，吐息中带着灼人的毒火。"},
      {"雪驹", 1054, "#blue踏浪而行的白色龙驹，来去如风，常为蛟龙王传递号令。"}}},
    {422368,
     {{"青丘狐王", 1059,
       "#blue青丘山中修行千年的九尾狐王，一颦一笑皆能勾魂摄魄。九条长尾每断一条，她便多一分癫狂。"},
      {"赤尾灵狐", 1061, "#blue狐王的贴身侍从，尾梢燃着赤色狐火，专挑落单之人下手。"},
      {"幻影狐", 1055, "#blue能化出数道分身的狐妖，真身总藏在最不起眼的那一道影子里。"},
      {"当康", 1085, "#blue形似野猪、长着獠牙的瑞兽，被狐王迷了心窍，横冲直撞不知疼痛。"},
      {"乘黄", 1044, "#blue背生双角的白狐，相传骑上它便可增寿，如今却替狐王看守山门。"}}},
    {422483,
     {{"毕方", 175, "#blue独足的火鸟，所到之处必起怪火。它每振翅一次，战场上的火势便旺上一分。"},
      {"祸斗", 1091, "#blue以火为食的黑犬，口中不时喷出火星，遇水则怒。"},
      {"火鼠", 129, "#blue生于火山深处的巨鼠，皮毛不惧烈火，成群结队时尤为难缠。"},
      {"炎狸", 143, "#blue浑身冒着青烟的狸猫，行动迅捷，爪下留下的焦痕久久不熄。"},
      {"熔岩巨像", 1092, "#blue由熔岩凝成的石像，步履沉重，却能挡下绝大多数刀剑。"}}},
    {422597,
     {{"玄冥", 1064, "#blue执掌北海寒冰的玄冥神，所过之处滴水成冰。与之交手须防被冻住手脚。"},
      {"冰蚕", 1090, "#blue吐出寒丝的巨蚕，被寒丝缠住的人会渐渐失去知觉。"},
      {"雪原狼王", 152, "#blue北海冰原上的狼群头领，嗅到血腥气便会召来同伴。"},
      {"寒鸦", 113, "#blue盘旋在冰崖上的黑鸦，叫声刺耳，能扰乱人的心神。"},
      {"冰魄", 120, "#blue由万年寒气凝成的精魄，形体若有若无，寻常兵刃难以伤它。"}}},
    {422712,
     {{"山魈王", 1069,
       "#blue独脚反踵的山中精怪之首，力大无穷，能徒手拔起古树。它最恨有人擅闯山林。"},
      {"木客", 118, "#blue身披枝叶的树精，平日一动不动，有人靠近时才会突然伸出藤蔓。"},
      {"夔牛", 1042, "#blue只生一足的苍色巨牛，吼声如雷，一蹄踏下地动山摇。"},
      {"蛊雕", 1066, "#blue头顶独角的猛禽，叫声如婴儿啼哭，专从高处扑击猎物。"},
      {"狰", 1049, "#blue五尾一角的赤豹，行动如风，一击不中便立刻遁入林中。"}}},
    {422826,
     {{"阴山鬼王", 1074, "#blue统领阴山百鬼的鬼王，手中招魂幡一摇，倒下的鬼卒便会重新站起。"},
      {"勾魂使", 1063, "#blue手持铁索的阴差，专锁生人魂魄，被锁住的人行动迟缓。"},
      {"怨灵", 1055, "#blue含冤而死的游魂，只会重复生前最后一句话，出手时带着刺骨阴寒。"},
      {"骷髅兵", 1049, "#blue鬼王麾下的白骨兵卒，打散了也会重新拼合，须一鼓作气将其击溃。"},
      {"夜叉", 1066, "#blue面目狰狞的恶鬼，行走如飞，手中钢叉沾满了黑血。"}}},
    {422941,
     {{"雷泽神", 1117,
       "#blue人首龙身的雷泽之神，鼓腹便是雷鸣。它腹中每响一声，便有一道惊雷劈落阵中。"},
      {"雷公鸟", 175, "#blue羽翼间闪着电光的神鸟，俯冲时会带起一串霹雳。"},
      {"风伯", 1059, "#blue掌管风信的神灵，袖中一抖便是飞沙走石，叫人睁不开眼。"},
      {"雨师", 1054, "#blue骑着白驹的雨神，所到之处阴云密布，连绵的雨水能浇灭一切火焰。"},
      {"电母", 1061, "#blue手执双镜的女神，两道镜光交汇之处电闪不止。"}}},
};

// The rows: group by group, nine ids each.
constexpr auto kRows = [] {
  // The size follows kGroups: 7 * 9 = 63 now, and a further group adds nine rows without a change
  // here.
  std::array<Row, std::size(kGroups) * kIdsPerGroup> rows{};
  std::size_t at = 0;
  for (const Group& group : kGroups) {
    for (int k = 0; k < kIdsPerGroup; ++k) {
      // Wraps round after the fifth monster. In the first group k = 5 gives position 0, so id
      // 422258 repeats the boss of 422253 and has bossType 1 as well. The 5 must match the length
      // of Group::monsters.
      const int position = k % 5;
      const Monster& m = group.monsters[position];
      // The last row, at index 62, gets id 422941 + 8 = 422949.
      rows[at++] = {.id = group.firstId + k,
                    .name = m.name,
                    .shape = m.shape,
                    .scale = kScale,
                    .bossType = position == 0 ? 1 : 0,
                    .monDesc = m.monDesc};
    }
  }
  return rows;
}();

}  // namespace

RowSource<Row> HDXYBossConfTable::moduleRows() { return rowsInPlace(kRows); }

void HDXYBossConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
