#pragma once
// KuaFuRewardConf: the seven reward packs of the cross-server contest and its finals (taking
// part, the points elimination stage, and the final placings from champion to the last eight).
//
// The packs are kept by `index` in `dataTb`; `data` is published empty and stays empty. Both are
// published after the last row (a failed build publishes no pack), read-only after. One thread;
// nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

// One reward pack.
struct CFGTABLES_API KuaFuRewardConfRow {
  int index = 0;         // the key
  Text title = {};       // shown as the pack's name
  List<int> items = {};  // groups of four: item id, count, 0, 0
};

class CFGTABLES_API KuaFuRewardConfTable : public Table {
 public:
  using Row = KuaFuRewardConfRow;
  using Map = FlatMap<std::int64_t, const Row*>;

  KuaFuRewardConfTable() : Table("KuaFuRewardConf") {}

  // The module's own seven packs.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no pack published.
  void build(const RowSource<Row>& source = moduleRows());

  // Always empty: the packs live in dataTb.
  const Map& data() const noexcept { return data_; }
  // The packs by index; empty until a build completes.
  const Map& dataTb() const noexcept { return dataTb_; }

  // The dataTb map itself.
  const Map& getDataTb() const;

 private:
  RowStore<Row> rows_;
  Map data_;
  Map dataTb_;
};

extern CFGTABLES_API KuaFuRewardConfTable KuaFuRewardConf;

}  // namespace cfg
