#pragma once
// KjLiwuConf: three gift items, each with a count, a sex code (0 on the first gift; what 1 and
// 2 select is the client's) and a value.
//
// Rows are kept by item id in `data`, published after the last row (a failed build publishes
// none). One thread builds and reads it; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

// One gift.
struct CFGTABLES_API KjLiwuConfRow {
  int itemid = 0;
  int count = 0;
  int sex = 0;
  int value = 0;
};

class CFGTABLES_API KjLiwuConfTable : public KeyedTable<KjLiwuConfRow> {
 public:
  KjLiwuConfTable() : KeyedTable("KjLiwuConf") {}

  // The module's own three gifts.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The gift of an item id, or nullptr.
  const Row* getInfo(NumberArg itemid) const { return rowByNumber(itemid); }
  // The gifts by item id: the table's own map.
  const Map& getData() const { return builtData(); }
};

extern CFGTABLES_API KjLiwuConfTable KjLiwuConf;

}  // namespace cfg
