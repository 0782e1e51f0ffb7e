/*
 * Holds the module's skill rows as compile-time constants and answers lookups on them by skill id.
 * build() hands these rows, or those of another source, to the base table keyed by id, and has to
 * run before a lookup can find them. The lookups all start from rowByNumber; the getters then take
 * one value, one sound path or one knock-back step out of the row. getSkillById alone substitutes
 * another row for an unknown id, so for such an id it describes skill 1001 while the getters give
 * 0 or nothing.
 */
#include "cfgtables/config/SkillsConf.hpp"

#include <cstdint>

#include "cfgtables/config/EffectConf.hpp"
#include "cfgtables/core/Keys.hpp"

namespace cfg {

SkillsConfTable SkillsConf;

namespace {

using Row = SkillsConfRow;

// Lists that many rows share.
constexpr List<int> kNoEffect = list<0>;
// Hit kinds, as getHurtType returns them; rows 4002 and 70001 write kind 3 in place. Since no row
// here uses kind 0, a 0 from that getter means, with the module's rows, that the id has no row.
constexpr List<int> kPhysicalHit = list<1>;
constexpr List<int> kMagicHit = list<2>;
// Target triples: the first number is 1 for the enemy side and 2 for the skill user's own, the
// second is the number of targets (0 in kSelf), as in skill 2201, whose text names 5 enemies. The
// third is 0 in all six lists.
constexpr List<int> kOneEnemy = list<1, 1, 0>;
constexpr List<int> kThreeEnemies = list<1, 3, 0>;
constexpr List<int> kFiveEnemies = list<1, 5, 0>;
constexpr List<int> kSixEnemies = list<1, 6, 0>;
constexpr List<int> kOneAlly = list<2, 1, 0>;
constexpr List<int> kSelf = list<2, 0, 0>;
// The cost of levels 1 to 25: of the normal attacks, and of the job skills.
constexpr List<int> kNormalAttackCost =
    list<16, 56, 183, 286, 425, 604, 828, 1099, 1420, 1795, 2052, 2600, 3240, 3900, 4620, 5226,
         5926, 6673, 7466, 8303, 9440, 11177, 14114, 19451, 31988>;
// Entry n - 1 is the cost of level n: 30 for level 1, 47980 for level 25. Row 80400 uses this list
// too although its `job` stays 0, so a change here reaches the pet's skill as well.
constexpr List<int> kJobSkillCost =
    list<30, 90, 260, 420, 640, 900, 1240, 1650, 2130, 2690, 3080, 3900, 4860, 5850, 6930, 7840,
         8890, 10000, 11200, 12450, 14160, 16770, 21170, 29180, 47980>;

// The normal attacks of job 1 (100 to 102), then the job skills: skill 1001, the fall-back
// skill, first. The job skills' ids start with their job class.
constexpr Row kRows[] = {
    {.id = 100,
     .icon = 100,
     .nameid = 100,
     .name = "近身普攻",
     .job = 1,
     .lv = 1,
     .Scale1 = 1,
     .atkType = 1,
     .effect1 = kNoEffect,
     .effect1_1 = kNoEffect,
     .effect2 = kNoEffect,
     .effect3 = kNoEffect,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .hurttype = kPhysicalHit,
     .pos = 1,
     .sound = "A-18543.mp3",
     .forward = 1,
     .target = kOneEnemy,
     .desc = "近身攻击随机1个敌人",
     .cost = kNormalAttackCost},
    {.id = 101,
     .icon = 101,
     .nameid = 101,
     .name = "远程普攻",
     .job = 1,
     .lv = 1,
     .Scale1 = 1,
     .atkType = 3,
     .effect1 = kNoEffect,
     .effect1_1 = kNoEffect,
     .effect2 = list<404>,
     .effect3 = kNoEffect,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .hurttype = kPhysicalHit,
     .pos = 1,
     .sound = "A-18522.mp3",
     .forward = 1,
     .target = kOneEnemy,
     .desc = "远程攻击随机1个敌人",
     .cost = kNormalAttackCost},
    {.id = 102,
     .icon = 102,
     .nameid = 102,
     .name = "驱鬼普攻",
     .job = 1,
     .lv = 1,
     .Scale1 = 1,
     .atkType = 3,
     .effect1 = kNoEffect,
     .effect1_1 = kNoEffect,
     .effect2 = list<405>,
     .effect3 = kNoEffect,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .hurttype = kPhysicalHit,
     .pos = 1,
     .sound = "A-18546.mp3",
     .forward = 1,
     .target = kOneEnemy,
     .desc = "远程攻击3个敌人",
     .cost = kNormalAttackCost},
    // Two knock-back steps: the target staggers back, then back again, less far.
    {.id = 1001,
     .icon = 1001,
     .nameid = 1001,
     .name = "破军斩",
     .job = 1,
     .lv = 1,
     .Scale1 = 1,
     .atkType = 1,
     .effect1 = list<8>,
     .effect1_1 = kNoEffect,
     .effect2 = kNoEffect,
     .effect3 = list<4>,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .attefftime = list<0.2>,
     .hurtback = list<40, 0, 0.1, 0.15, 20, 0, 0.1, 0.15>,
     .hurttype = kPhysicalHit,
     .hurttime = list<0.4>,
     .pos = 1,
     .sound = "A-18547.mp3",
     .forward = 1,
     .target = kOneEnemy,
     .desc = "近身攻击1个敌人，造成大量物理伤害",
     .cost = kJobSkillCost},
    {.id = 2201,
     .icon = 2201,
     .nameid = 2201,
     .name = "烈焰焚天",
     .job = 3,
     .lv = 1,
     .Scale1 = 1,
     .atkType = 3,
     .effect1 = kNoEffect,
     .effect1_1 = kNoEffect,
     .effect2 = kNoEffect,
     .effect3 = list<9>,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .attefftime = list<0.3>,
     .hurttype = kMagicHit,
     .hurttime = list<0.6>,
     .pos = 1,
     .sound = "A-18561.mp3",
     .target = kFiveEnemies,
     .desc = "法术攻击5个敌人，造成火系伤害",
     .cost = kJobSkillCost},
    {.id = 3001,
     .icon = 3001,
     .nameid = 3001,
     .name = "寒冰陷阱",
     .job = 5,
     .lv = 1,
     .Scale1 = 1,
     .atkType = 3,
     .effect1 = kNoEffect,
     .effect1_1 = kNoEffect,
     .effect2 = kNoEffect,
     .effect3 = list<2>,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .attefftime = list<0.3>,
     .hurttype = kMagicHit,
     .hurttime = list<0.5>,
     .pos = 1,
     .sound = "A-18572.mp3",
     .target = kThreeEnemies,
     .desc = "在敌阵布下寒冰陷阱，攻击3个敌人并有几率将其冰冻",
     .cost = kJobSkillCost},
    {.id = 4002,
     .icon = 4002,
     .nameid = 4002,
     .name = "回春术",
     .job = 7,
     .lv = 1,
     .Scale1 = 1,
     .atkType = 3,
     .effect1 = kNoEffect,
     .effect1_1 = kNoEffect,
     .effect2 = kNoEffect,
     .effect3 = list<106>,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .hurttype = list<3>,
     .hurttime = list<0.5>,
     .pos = 1,
     .sound = "A-18580.mp3",
     .target = kOneAlly,
     .desc = "为1个友方恢复生命",
     .cost = kJobSkillCost},
    {.id = 5105,
     .icon = 5105,
     .nameid = 5105,
     .name = "缠魂咒",
     .job = 9,
     .lv = 1,
     .Scale1 = 1,
     .atkType = 3,
     .effect1 = kNoEffect,
     .effect1_1 = kNoEffect,
     .effect2 = kNoEffect,
     .effect3 = list<105>,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .hurttype = kMagicHit,
     .hurttime = list<0.6>,
     .pos = 1,
     .sound = "A-18593.mp3",
     .target = kSixEnemies,
     .desc = "诅咒6个敌人，使其每回合损失生命",
     .cost = kJobSkillCost},
    {.id = 5201,
     .icon = 5201,
     .nameid = 5201,
     .name = "摄魂封印",
     .job = 9,
     .lv = 1,
     .Scale1 = 1,
     .atkType = 3,
     .effect1 = kNoEffect,
     .effect1_1 = kNoEffect,
     .effect2 = kNoEffect,
     .effect3 = list<103>,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .hurttype = kMagicHit,
     .hurttime = list<0.5>,
     .pos = 1,
     .sound = "A-18595.mp3",
     .target = kOneEnemy,
     .desc = "封印1个敌人，使其无法行动",
     .cost = kJobSkillCost},
    {.id = 6001,
     .icon = 6001,
     .nameid = 6001,
     .name = "血影狂刀",
     .job = 11,
     .lv = 1,
     .Scale1 = 1,
     .atkType = 1,
     .effect1 = list<8>,
     .effect1_1 = kNoEffect,
     .effect2 = kNoEffect,
     .effect3 = list<4>,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .attefftime = list<0.2>,
     .hurtback = list<30, 0, 0.1, 0.1>,
     .hurttype = kPhysicalHit,
     .hurttime = list<0.3>,
     .pos = 1,
     .sound = "A-18603.mp3",
     .forward = 1,
     .target = kOneEnemy,
     .desc = "近身连续攻击1个敌人，造成巨额物理伤害",
     .cost = kJobSkillCost},
    {.id = 8001,
     .icon = 8001,
     .nameid = 8001,
     .name = "蓄力·破山",
     .job = 15,
     .lv = 1,
     .Scale1 = 1,
     .atkType = 1,
     .effect1 = kNoEffect,
     .effect1_1 = kNoEffect,
     .effect2 = kNoEffect,
     .effect3 = list<4>,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .attefftime = list<0.4>,
     .hurttype = kPhysicalHit,
     .hurttime = list<0.7>,
     .pos = 1,
     .sound = "A-18625.mp3",
     .forward = 1,
     .target = kThreeEnemies,
     .desc = "蓄力一回合后攻击3个敌人，造成大量物理伤害",
     .cost = kJobSkillCost},
    {.id = 70001,
     .icon = 70001,
     .nameid = 70001,
     .name = "召唤灵狐",
     .job = 13,
     .lv = 1,
     .Scale1 = 1,
     .atkType = 3,
     .effect1 = kNoEffect,
     .effect1_1 = kNoEffect,
     .effect2 = kNoEffect,
     .effect3 = list<7>,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .hurttype = list<3>,
     .pos = 1,
     .sound = "A-18614.mp3",
     .target = kSelf,
     .desc = "召唤1只灵狐协助作战",
     .cost = kJobSkillCost},
    // The pet's skill in the guided fight.
    {.id = 80400,
     .icon = 80400,
     .nameid = 80400,
     .name = "天狼啸月",
     .lv = 1,
     .Scale1 = 1,
     .atkType = 1,
     .effect1 = kNoEffect,
     .effect1_1 = kNoEffect,
     .effect2 = kNoEffect,
     .effect3 = list<4>,
     .effect3_1 = kNoEffect,
     .effect4 = kNoEffect,
     .effect4_1 = kNoEffect,
     .hurttype = kPhysicalHit,
     .hurttime = list<0.4>,
     .pos = 1,
     .sound = "A-18640.mp3",
     .forward = 1,
     .target = kOneEnemy,
     .desc = "攻击1个敌人，并降低其命中",
     .cost = kJobSkillCost},
};

// T is deduced from both arguments, which therefore have to agree: a List<double> needs the
// fall-back 0.0, as a plain 0 would deduce int and not compile.
template <class T>
T firstOr(const List<T>& list, T fallback) {
  return list.empty() ? fallback : list.front();
}

}  // namespace

// Relies on kRows having static storage, since the table keeps pointing at the rows after this
// call returns.
RowSource<Row> SkillsConfTable::moduleRows() { return rowsInPlace(kRows); }

void SkillsConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

// A caller that must know whether its own skill was found has to compare the returned row's `id`
// with the id it asked for: 999 has no row in kRows and yields the row with id 1001.
const Row* SkillsConfTable::getSkillById(NumberArg skillId) const {
  if (const Row* row = rowByNumber(skillId)) return row;
  // A second plain lookup, not a call to getSkillById, so a source without skill 1001 ends in
  // nullptr instead of endless recursion.
  return rowByNumber(kFallbackId);
}

// Asks rowByNumber rather than getSkillById, so an unknown id stays silent instead of playing
// skill 1001's A-18547.mp3.
std::optional<std::string> SkillsConfTable::getSound(NumberArg skillId) const {
  const Row* row = rowByNumber(skillId);
  return row ? soundPathOf(row->sound) : std::nullopt;
}

int SkillsConfTable::getHurtType(NumberArg skillId) const {
  const Row* row = rowByNumber(skillId);
  return row ? firstOr(row->hurttype, 0) : 0;
}

// A 0 does not tell a missing row from an empty list: skill 100 has a row but no `hurttime`, so it
// gives 0 just as an unknown id does, while 1001 gives 0.4.
double SkillsConfTable::getHurtTime(NumberArg skillId) const {
  const Row* row = rowByNumber(skillId);
  return row ? firstOr(row->hurttime, 0.0) : 0;
}

double SkillsConfTable::getAtkEffTime(NumberArg skillId) const {
  const Row* row = rowByNumber(skillId);
  return row ? firstOr(row->attefftime, 0.0) : 0;
}

std::optional<std::array<double, 4>> SkillsConfTable::getHurtBack(NumberArg skillId,
                                                                  NumberArg index) const {
  const Row* row = rowByNumber(skillId);
  // A step is a whole number: a fraction would reach across two steps.
  const auto step = wholeKey(index);
  // The order matters: `step` is dereferenced only once it is known to hold a value. The lower
  // bound also has to be tested here, because a step of 0 would pass the unsigned test below and
  // then make `first` wrap round to a huge offset.
  if (!row || !step || *step < 1) return std::nullopt;
  const List<double>& list = row->hurtback;
  // The division drops an incomplete last step: a list of 6 numbers has 6 / 4 = 1 step, so step 2
  // is refused, and an empty list refuses every step. Comparing the step with size / 4, rather
  // than step * 4 with the size, also leaves no product to overflow.
  if (static_cast<std::uint64_t>(*step) > list.size() / 4) return std::nullopt;
  // With skill 1001's eight numbers, step 2 gives first = 4 and the result 20, 0, 0.1, 0.15; step
  // 3 was already refused, since 8 / 4 = 2. The test above keeps first + 3 below the list's size.
  const std::size_t first = static_cast<std::size_t>(*step - 1) * 4;
  return std::array<double, 4>{list[first], list[first + 1], list[first + 2], list[first + 3]};
}

}  // namespace cfg
