#pragma once
// WorldBossConf: the world boss, with its own skills and the skills listed for the player's role.
//
// `data` keys the row by `id`; published after the last row (a failed build publishes none),
// read-only after. The module's row lies in static storage; the table points at it. The row
// count is counted on the first request and kept in the table (BossTable.hpp). One thread;
// nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/BossTable.hpp"

namespace cfg {

struct CFGTABLES_API WorldBossRow {
  int id = 0;  // the key
  Text name = {};
  int body = 0;  // bodyId of the figure
  int scale = 0;
  List<int> bossSkill = {};  // the boss's skillIds
  List<int> roleSkill = {};  // the skillIds listed for the player's role
};

class CFGTABLES_API WorldBossConfTable : public BossTable<WorldBossRow> {
 public:
  WorldBossConfTable() : BossTable("WorldBossConf") {}

  // The module's own row.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of `id`, or nullptr.
  const Row* getData(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API WorldBossConfTable WorldBossConf;

}  // namespace cfg
