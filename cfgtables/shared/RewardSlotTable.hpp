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
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

// The screen position of one slot.
struct CFGTABLES_API RewardSlotRow {
  int fx = 0;
  int fy = 0;
};

class CFGTABLES_API RewardSlotTable : public Table {
 public:
  using Row = RewardSlotRow;

  // The slots in slot order; empty until a build completes.
  const RowStore<Row>& data() const noexcept { return data_; }

  // The position of slot `id` (from 1), or nullptr.
  const Row* getInfo(NumberArg id) const;

 protected:
  explicit RewardSlotTable(std::string_view name) : Table(name) {}
  ~RewardSlotTable() = default;
  // Builds the list from `source`; a source that throws leaves no row published.
  void buildFrom(const RowSource<Row>& source);

 private:
  RowStore<Row> data_;
};

}  // namespace cfg
