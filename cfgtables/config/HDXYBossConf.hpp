#pragma once
// HDXYBossConf: the monster roster of a boss event, by monster id (422253 to 422949, not every
// id in between), with each monster's figure, kind and description.
//
// The roster comes in groups of five monsters, the leading boss first; each group fills nine
// ids, its five monsters and then its first four again with the same figure, scale, kind and
// description. `data` keys the rows by `id`; published after the last row (a failed build
// publishes none), read-only after. The module's rows are made by the compiler from the groups
// and lie in static storage; the table points at them. The row count is counted on the first
// request and kept in the table (BossTable.hpp). One thread; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/BossTable.hpp"

namespace cfg {

struct CFGTABLES_API HDXYBossConfRow {
  int id = 0;  // the monster id, the key
  Text name = {};
  int shape = 0;  // bodyId of the figure
  int scale = 0;
  int bossType = 0;  // 1 the leading boss, 0 the others
  // Rich text shown to the player: "#blue" and one or two sentences; returned unchanged.
  Text monDesc = {};
};

class CFGTABLES_API HDXYBossConfTable : public BossTable<HDXYBossConfRow> {
 public:
  HDXYBossConfTable() : BossTable("HDXYBossConf") {}

  // The module's own roster: seven groups, 63 rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of monster `id`, or nullptr.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
  // The whole map (the table's own).
  const Map& getData() const { return builtData(); }
};

extern CFGTABLES_API HDXYBossConfTable HDXYBossConf;

}  // namespace cfg
