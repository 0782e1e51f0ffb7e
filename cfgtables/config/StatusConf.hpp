#pragma once
// StatusConf: one row per status id, a buff or debuff that a fighter carries in battle: its name
// and description, the visual effects (EffectConf ids) and text effect that mark it, the body it
// gives, its tips icon and a few flags.
//
// Rows are kept by status id in `data`, published after the last row (a failed build publishes
// none); read-only after. The module's rows lie in static storage and the table points at them.
// A status id without a row gives 0 (or false) from every getter, nullptr from getStatusInfo,
// getShowId and getBodyid; nothing is logged. One thread builds and reads the table; nothing is
// locked.
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// Effect ids, body ids and skill ids are 0 for none.
struct CFGTABLES_API StatusConfRow {
  int id = 0;                 // the status id it is stored under
  List<int> effectid = {};    // one or two effect ids: for every side, or per side
  List<int> effectid_1 = {};  // the second effect list, of the same form
  int effectfont = 0;         // text effect number
  List<int> bodyid = {};      // body the status gives the fighter
  Text name = {};
  Text desc = {};
  List<int> showid = {};
  int showeffectid = 0;
  int showeffectid2 = 0;
  int powerflyid = 0;
  int powereffectid = 0;
  int addeffectid = 0;  // effect of the status being added
  int tipsicon = 0;
  int tipstype = 0;
  int hurt = 0;
  int skillid = 0;
  int beforeattack = 0;  // 0 or 1
  int seat = 0;
  int weight = 0;
  int weightTips = 0;
};

class CFGTABLES_API StatusConfTable : public KeyedTable<StatusConfRow> {
 public:
  // The side code whose fighters take the second entry of a two-entry effect list.
  static constexpr int kSecondEffectSide = 3;

  StatusConfTable() : KeyedTable("StatusConf") {}

  // The module's own rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The status row, or nullptr.
  const Row* getStatusInfo(NumberArg id) const { return rowByNumber(id); }
  // The row's `showid` and `bodyid` lists themselves; nullptr for an id without a row, where the
  // data answer with the number 0 rather than a list.
  const List<int>* getShowId(NumberArg id) const;
  const List<int>* getBodyid(NumberArg id) const;
  // The row's field; 0 for an id without a row.
  int checkHurt(NumberArg id) const;         // hurt
  int getHurtSkillid(NumberArg id) const;    // skillid
  int getShowEffectId(NumberArg id) const;   // showeffectid
  int getShowEffectId2(NumberArg id) const;  // showeffectid2
  int getBeforeAttack(NumberArg id) const;   // beforeattack
  int getPowerEffectId(NumberArg id) const;  // powereffectid
  int getPowerFlyId(NumberArg id) const;     // powerflyid
  int getAddEffectId(NumberArg id) const;    // addeffectid
  int getEffectFont(NumberArg id) const;     // effectfont

  // The effect id to play for a fighter of side `side` (which may be absent): `index` 1 takes
  // the list `effectid`, any other index `effectid_1`. Of a list of two or more entries side 3
  // takes the second and every other side, or none, the first; a shorter list gives its first
  // entry whatever the side. 0 for an id without a row; nothing for an empty list.
  std::optional<int> getEffectId(NumberArg index, NumberArg id,
                                 std::optional<NumberArg> side = std::nullopt) const;
  // True when getEffectId(1, id, side) is greater than 0, else when getEffectId(2, id, side) is.
  bool hasEffectId(NumberArg id, std::optional<NumberArg> side = std::nullopt) const;
  // False for an id without a row; true when the row's `effectfont` is greater than 0; else
  // hasEffectId(id, side).
  bool isNeedAddEffect(NumberArg id, std::optional<NumberArg> side = std::nullopt) const;

 private:
  int field(NumberArg id, int Row::*member) const;
};

extern CFGTABLES_API StatusConfTable StatusConf;

}  // namespace cfg
