#pragma once
// FactionBossConf: the seven guild bosses with their figures, skills and rewards.
//
// `data` keys the rows by `id`; published after the last row (a failed build publishes none),
// read-only after. The module's rows lie in static storage; the table points at them. The row
// count is counted on the first request and kept in the table (BossTable.hpp). One thread;
// nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/BossTable.hpp"

namespace cfg {

struct CFGTABLES_API FactionBossRow {
  int id = 0;  // the key
  Text name = {};
  int body = 0;            // bodyId of the figure
  int scale = 0;           // the figure's scale: 100 or 150
  List<int> skill = {};    // skillIds, in list order
  List<int> rewards = {};  // item id, count, ... (10000 is money)
};

class CFGTABLES_API FactionBossConfTable : public BossTable<FactionBossRow> {
 public:
  FactionBossConfTable() : BossTable("FactionBossConf") {}

  // The module's own seven bosses.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of `id`, or nullptr.
  const Row* getData(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API FactionBossConfTable FactionBossConf;

}  // namespace cfg
