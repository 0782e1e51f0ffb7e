#pragma once
// TianGangMiZangConf: the three kinds of treasure run, keyed by `type` from 0, with the cost of a
// run and the items it can give.
//
// `data` keys the rows by `type` (0 to 2; no list from 1); published after the last row (a
// failed build publishes none), read-only after. One thread; nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API TianGangMiZangConfTable : public Table {
 public:
  struct Row {
    int index = 0;  // 1 to 3
    int type = 0;   // the key, 0 to 2
    Text name = {};
    int weight = 0;
    int icon = 0;
    Text level = {};  // a text ("90"), not a number
    int team = 0;
    int costItem = 0;           // itemId paid per run
    int costNum = 0;            // count paid per run
    List<int> rewardItem = {};  // the items a run can give, without counts
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  TianGangMiZangConfTable() : Table("TianGangMiZangConf") {}

  // The module's own three rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by type; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The data map itself.
  const Map& getData() const;
  // The row of kind `type`, or nullptr.
  const Row* getDataByType(NumberArg type) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API TianGangMiZangConfTable TianGangMiZangConf;

}  // namespace cfg
