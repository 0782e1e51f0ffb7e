#pragma once
// KjLiwuConf: three gift items, each with a count, a sex code (0 on the first gift; what 1 and
// 2 select is the client's) and a value.
//
// Rows are kept by item id in `data`, published after the last row (a failed build publishes
// none). One thread builds and reads it; nothing is locked.
#include <cstdint>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API KjLiwuConfTable : public Table {
 public:
  struct Row {
    int itemid = 0;
    int count = 0;
    int sex = 0;
    int value = 0;
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  KjLiwuConfTable() : Table("KjLiwuConf") {}

  // The module's own three gifts.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The gifts by item id; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The gift of an item id, or nullptr.
  const Row* getInfo(NumberArg itemid) const;
  // The gifts by item id: the table's own map.
  const Map& getData() const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API KjLiwuConfTable KjLiwuConf;

}  // namespace cfg
