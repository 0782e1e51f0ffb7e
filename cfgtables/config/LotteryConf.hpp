#pragma once
// LotteryConf: the ten prizes of the lottery, each an item and count at a prize position, with
// the cost of a draw.
//
// Rows are kept by position in `data`, published after the last row (a failed build publishes
// none). One thread builds and reads it; nothing is locked.
#include <cstdint>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API LotteryConfTable : public Table {
 public:
  struct Row {
    int index = 0;  // prize position, 1 to 10
    int id = 0;     // the prize's item id
    int mType = 0;  // the cost type of a draw
    int mCost = 0;  // the cost of a draw
    int count = 0;  // how many of the item are won
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  LotteryConfTable() : Table("LotteryConf") {}

  // The module's own ten prizes.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The prizes by position; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The prize at position `index`, or nullptr.
  const Row* getLotteryInfoByIndex(NumberArg index) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API LotteryConfTable LotteryConf;

}  // namespace cfg
