#pragma once
// SkillsConf: one row per skill id: the skill's name and texts, its job and level, how it
// attacks, its visual effects (EffectConf ids) and sound, hit timings, knock-back steps and cost
// list.
//
// Rows are kept by skill id in `data`, published after the last row (a failed build publishes
// none); read-only after. The module's rows lie in static storage and the table points at them.
// getSkillById falls back to skill 1001 for an id without a row; every other lookup gives its
// default instead, and nothing is logged. Sound paths start with g_BASE_SOUND_PATH as it stands
// at the call (EffectConf's build sets it). One thread builds and reads the table; nothing is
// locked.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// Effect lists hold EffectConf ids, 0 for none.
struct CFGTABLES_API SkillsConfRow {
  int id = 0;  // the skill id, the key
  int icon = 0;
  int nameid = 0;
  int isNec = 0;
  int weight = 0;
  Text name = {};
  int mtype = 0;
  int job = 0;
  int lv = 0;
  int Scale1 = 0;
  int atkType = 0;  // 1 close combat, 3 ranged
  List<double> attackDelay = {};
  int atkAction = 0;
  int closeHurtEffect = 0;
  int showimg = 0;
  int attackPos = 0;
  List<int> effect1 = {};
  List<int> effect1_1 = {};
  List<int> effect2 = {};
  List<int> effect3 = {};
  List<int> effect3_1 = {};
  List<int> effect4 = {};
  List<int> effect4_1 = {};
  List<double> attefftime = {};  // attack-effect timing; getAtkEffTime reads the first entry
  List<double> hurtback = {};    // knock-back steps, four numbers a step
  List<double> hurtspace = {};
  List<int> hurttype = {};     // hit kind; getHurtType reads the first entry
  List<double> hurttime = {};  // hit timing; getHurtTime reads the first entry
  List<double> atkeff = {};
  List<double> faileff = {};
  List<double> opacity = {};
  int pos = 0;
  Text sound = {};  // file name below the sound path prefix; empty for no sound
  int forward = 0;
  int cd = 0;
  int ws = 0;
  List<int> target = {};  // three numbers
  int ignoredie = 0;
  int anger = 0;
  Text wsdesc = {};
  Text desc = {};
  Text desc2 = {};
  Text addtionDesc = {};
  Text addtionNQDesc = {};
  Text addtionNLDesc = {};
  Text shipinDesc = {};
  List<int> cost = {};  // 25 rising numbers
  List<int> upCondition = {};
  List<int> zltz = {};
  List<int> zlattr = {};
  int itemId = 0;  // item tied to the skill, 0 for none
  int skillType = 0;
};

class CFGTABLES_API SkillsConfTable : public KeyedTable<SkillsConfRow> {
 public:
  static constexpr int kFallbackId = 1001;

  SkillsConfTable() : KeyedTable("SkillsConf") {}

  // The module's own rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The skill row; skill 1001's for an id without a row (nullptr if that is missing too).
  const Row* getSkillById(NumberArg skillId) const;
  // g_BASE_SOUND_PATH followed by the row's `sound`; nothing when `sound` is empty or the id has
  // no row (no fall-back to skill 1001). The text is made anew on every call.
  std::optional<std::string> getSound(NumberArg skillId) const;
  // The first entry of `hurttype`, `hurttime` and `attefftime`; 0 when the list is empty or the
  // id has no row.
  int getHurtType(NumberArg skillId) const;
  double getHurtTime(NumberArg skillId) const;
  double getAtkEffTime(NumberArg skillId) const;
  // Knock-back step `index` (from 1): entries (index - 1) * 4 + 1 to index * 4 of `hurtback`,
  // the caller's own copy. Nothing when the id has no row, when the step is not complete in the
  // list, or when `index` is not a whole number.
  std::optional<std::array<double, 4>> getHurtBack(NumberArg skillId, NumberArg index) const;
};

extern CFGTABLES_API SkillsConfTable SkillsConf;

}  // namespace cfg
