#pragma once
// LotteryConf: the ten prizes of the lottery, each an item and count at a prize position, with
// the cost of a draw.
//
// Rows are kept by position in `data`, published after the last row (a failed build publishes
// none). One thread builds and reads it; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

// One prize.
struct CFGTABLES_API LotteryConfRow {
  int index = 0;  // prize position, 1 to 10
  int id = 0;     // the prize's item id
  int mType = 0;  // the cost type of a draw
  int mCost = 0;  // the cost of a draw
  int count = 0;  // how many of the item are won
};

class CFGTABLES_API LotteryConfTable : public KeyedTable<LotteryConfRow> {
 public:
  LotteryConfTable() : KeyedTable("LotteryConf") {}

  // The module's own ten prizes.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The prize at position `index`, or nullptr.
  const Row* getLotteryInfoByIndex(NumberArg index) const { return rowByNumber(index); }
};

extern CFGTABLES_API LotteryConfTable LotteryConf;

}  // namespace cfg
