#pragma once
// What the two tables of reward-slot positions on the recharge screens share
// (FirstRechargePosConf, DanBiChongZhiPosConf): the screen coordinates of each slot, by slot
// number from 1.
//
// The rows are a list in slot order, published after the last (a failed build publishes none).
// One thread builds and reads it; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/ListTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

// The screen position of one slot.
struct CFGTABLES_API RewardSlotRow {
  int fx = 0;
  int fy = 0;
};

class CFGTABLES_API RewardSlotTable : public ListTable<RewardSlotRow> {
 public:
  // The position of slot `id` (from 1), or nullptr.
  const Row* getInfo(NumberArg id) const { return rowAtPlace(id); }

 protected:
  using ListTable::ListTable;
  ~RewardSlotTable() = default;
  // Builds the list from `source`; a source that throws leaves no row published.
  void buildFrom(const RowSource<Row>& source) { publishFrom(source); }
};

}  // namespace cfg
