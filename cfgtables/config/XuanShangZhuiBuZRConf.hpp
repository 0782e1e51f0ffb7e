#pragma once
// XuanShangZhuiBuZRConf: the five stage sets of the bounty pursuit, each with its six monsters
// and its buffs.
//
// `data` keys the sets by `id`; published after the last row (a failed build publishes none),
// read-only after. One thread; nothing is locked.
#include <cstdint>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API XuanShangZhuiBuZRConfTable : public Table {
 public:
  struct Row {
    int id = 0;               // the key
    List<int> gwList = {};    // the six monster ids
    List<int> buffList = {};  // pairs: buff id, then a number; in the data's own order
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  XuanShangZhuiBuZRConfTable() : Table("XuanShangZhuiBuZRConf") {}

  // The module's own five sets.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The sets by id; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The data map itself.
  const Map& getData() const;
  // The set of `id`, or nullptr.
  const Row* getDataInfo(NumberArg id) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API XuanShangZhuiBuZRConfTable XuanShangZhuiBuZRConf;

}  // namespace cfg
