/*
 * Holds the module's status rows as compile-time constants and tells callers which effects a
 * status shows. build() hands the rows to the base table keyed by id and has to run first. The
 * getters then start from getStatusInfo: those for int fields go through field(), while the effect
 * lists go through effectFor, which picks an entry by side. isNeedAddEffect builds on hasEffectId,
 * and that on getEffectId.
 */
#include "cfgtables/config/StatusConf.hpp"

namespace cfg {

StatusConfTable StatusConf;

namespace {

using Row = StatusConfRow;

// A list of one 0, not an empty list: getEffectId gives 0 for it but nothing for an empty one, and
// getShowId gives a list of size 1.
constexpr List<int> kNone = list<0>;

constexpr Row kRows[] = {
    {.id = 10010,
     .effectid = kNone,
     .effectid_1 = kNone,
     .bodyid = kNone,
     .name = "连牙杀",
     .desc = "命中提高",
     .showid = kNone,
     .tipsicon = 1002,
     .tipstype = 1},
    {.id = 10020,
     .effectid = list<111395>,
     .effectid_1 = kNone,
     .bodyid = kNone,
     .name = "步月流影",
     .desc = "步月流影技能伤害提高",
     .showid = list<38>,
     .tipsicon = 1002,
     .tipstype = 1,
     .beforeattack = 1,
     .weight = 5},
    // The ice prison faces the side the fighter stands on.
    {.id = 10120,
     .effectid = list<101, 102>,
     .effectid_1 = kNone,
     .bodyid = kNone,
     .name = "冰封",
     .desc = "被寒冰封住，无法行动",
     .showid = kNone},
    // Shown by its floating text alone.
    {.id = 10220,
     .effectid = kNone,
     .effectid_1 = kNone,
     .effectfont = 2,
     .bodyid = kNone,
     .name = "破甲",
     .desc = "防御力降低",
     .showid = kNone},
    {.id = 10320,
     .effectid = list<3>,
     .effectid_1 = kNone,
     .bodyid = kNone,
     .name = "眩晕",
     .desc = "头晕目眩，无法行动",
     .showid = kNone},
    {.id = 10420,
     .effectid = list<104>,
     .effectid_1 = list<106>,
     .bodyid = kNone,
     .name = "金钟护体",
     .desc = "吸收受到的伤害",
     .showid = kNone,
     .tipsicon = 1002,
     .tipstype = 1,
     .weight = 5},
    // Laid on its targets by the skill 缠魂咒 (5105).
    {.id = 51050,
     .effectid = list<103>,
     .effectid_1 = kNone,
     .bodyid = kNone,
     .name = "缠魂咒",
     .desc = "每回合损失生命",
     .showid = kNone},
    {.id = 903330,
     .effectid = list<106>,
     .effectid_1 = list<7>,
     .bodyid = kNone,
     .name = "天罡战意",
     .desc = "伤害大幅提高",
     .showid = list<38>,
     .tipsicon = 1002,
     .tipstype = 1,
     .beforeattack = 1,
     .weight = 5},
};

// The entry of an effect list that a fighter of `side` takes.
std::optional<int> effectFor(const List<int>& list, std::optional<NumberArg> side) {
  if (list.empty()) return std::nullopt;
  // `side` is tested before its value is read, as it may be absent. For status 10120, with 101 and
  // 102, side 3 gets 102 and any other side or none gets 101.
  if (list.size() >= 2 && side && side->value() == StatusConfTable::kSecondEffectSide) {
    return list[1];
  }
  return list[0];
}

// Treats an absent effect and effect 0 alike, so an empty list and kNone both count as no effect.
bool positive(std::optional<int> effect) { return effect && *effect > 0; }

}  // namespace

RowSource<Row> StatusConfTable::moduleRows() { return rowsInPlace(kRows); }

void StatusConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

const List<int>* StatusConfTable::getShowId(NumberArg id) const {
  const Row* row = getStatusInfo(id);
  return row ? &row->showid : nullptr;
}

const List<int>* StatusConfTable::getBodyid(NumberArg id) const {
  const Row* row = getStatusInfo(id);
  return row ? &row->bodyid : nullptr;
}

// The member pointer lets the int getters share one lookup and one default; a stored 0 and a
// missing row look the same to their callers.
int StatusConfTable::field(NumberArg id, int Row::*member) const {
  const Row* row = getStatusInfo(id);
  return row ? row->*member : 0;
}

int StatusConfTable::checkHurt(NumberArg id) const { return field(id, &Row::hurt); }
int StatusConfTable::getHurtSkillid(NumberArg id) const { return field(id, &Row::skillid); }
int StatusConfTable::getShowEffectId(NumberArg id) const { return field(id, &Row::showeffectid); }
int StatusConfTable::getShowEffectId2(NumberArg id) const { return field(id, &Row::showeffectid2); }
int StatusConfTable::getBeforeAttack(NumberArg id) const { return field(id, &Row::beforeattack); }
int StatusConfTable::getPowerEffectId(NumberArg id) const { return field(id, &Row::powereffectid); }
int StatusConfTable::getPowerFlyId(NumberArg id) const { return field(id, &Row::powerflyid); }
int StatusConfTable::getAddEffectId(NumberArg id) const { return field(id, &Row::addeffectid); }
int StatusConfTable::getEffectFont(NumberArg id) const { return field(id, &Row::effectfont); }

std::optional<int> StatusConfTable::getEffectId(NumberArg index, NumberArg id,
                                                std::optional<NumberArg> side) const {
  const Row* row = getStatusInfo(id);
  if (!row) return 0;
  // Status 10420 gives 104 for index 1 and 106 for index 2; an index of 0 or 3 would give 106 too.
  return effectFor(index.value() == 1 ? row->effectid : row->effectid_1, side);
}

bool StatusConfTable::hasEffectId(NumberArg id, std::optional<NumberArg> side) const {
  return positive(getEffectId(1, id, side)) || positive(getEffectId(2, id, side));
}

bool StatusConfTable::isNeedAddEffect(NumberArg id, std::optional<NumberArg> side) const {
  const Row* row = getStatusInfo(id);
  if (!row) return false;
  // The text effect is enough by itself: status 10220 has effectfont 2 and only 0 in both effect
  // lists, so hasEffectId is false for it and the answer here is still true.
  if (row->effectfont > 0) return true;
  return hasEffectId(id, side);
}

}  // namespace cfg
