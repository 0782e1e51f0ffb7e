#pragma once
// FirstRechargePosConf: the screen positions of the 5 reward slots on the first-recharge
// screen, by slot number from 1: one slot above a line of four, slots of one line 82 apart. The
// lookup and the build are RewardSlotTable's.
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/RewardSlotTable.hpp"

namespace cfg {

class CFGTABLES_API FirstRechargePosConfTable : public RewardSlotTable {
 public:
  FirstRechargePosConfTable() : RewardSlotTable("FirstRechargePosConf") {}

  // The module's own 5 slots.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());
};

extern CFGTABLES_API FirstRechargePosConfTable FirstRechargePosConf;

}  // namespace cfg
