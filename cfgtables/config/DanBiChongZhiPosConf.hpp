#pragma once
// DanBiChongZhiPosConf: the screen positions of the 8 reward slots on the single-recharge
// screen, by slot number from 1: a line of three above a line of five, slots of one line 82
// apart. The lookup and the build are RewardSlotTable's.
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/RewardSlotTable.hpp"

namespace cfg {

class CFGTABLES_API DanBiChongZhiPosConfTable : public RewardSlotTable {
 public:
  DanBiChongZhiPosConfTable() : RewardSlotTable("DanBiChongZhiPosConf") {}

  // The module's own 8 slots.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());
};

extern CFGTABLES_API DanBiChongZhiPosConfTable DanBiChongZhiPosConf;

}  // namespace cfg
