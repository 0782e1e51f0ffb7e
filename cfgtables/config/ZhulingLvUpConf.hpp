#pragma once
// ZhulingLvUpConf: the ten levels of spirit infusion, each with its per-mille rate, whether a
// failure can drop it, its item and money counts and its return rates.
//
// Rows are kept by level in `data`, published after the last row (a build that fails publishes
// none). Built once by `build`; read-only after. The module's rows are literal data in static
// storage. One thread; nothing is locked.
#include <optional>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API InfusionLevelRow {
  int level = 0;       // the key
  int rate = 0;        // per mille
  int fail = 0;        // 0 or 1
  int itemcount = 0;   // items the level uses
  int moneycount = 0;  // money the level costs
  int backitem = 0;
  int backmoney = 0;
  int costcount = 0;
};

class CFGTABLES_API ZhulingLvUpConfTable : public KeyedTable<InfusionLevelRow> {
 public:
  ZhulingLvUpConfTable() : KeyedTable("ZhulingLvUpConf") {}

  // The module's own ten rows, levels 1 to 10.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row of a level, or nullptr (also for an absent level or a fraction).
  const Row* getInfo(std::optional<NumberArg> level = std::nullopt) const {
    return rowByNumber(level);
  }
};

extern CFGTABLES_API ZhulingLvUpConfTable ZhulingLvUpConf;

}  // namespace cfg
