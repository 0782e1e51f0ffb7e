#pragma once
// XuanShangZhuiBuZRConf: the five stage sets of the bounty pursuit, each with its six monsters
// and its buffs.
//
// `data` keys the sets by `id`; published after the last row (a failed build publishes none),
// read-only after. The module's rows lie in static storage and the table points at them. One
// thread; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API XuanShangZhuiBuZRConfRow {
  int id = 0;               // the key
  List<int> gwList = {};    // the six monster ids
  List<int> buffList = {};  // pairs: buff id, then a number; in the data's own order
};

class CFGTABLES_API XuanShangZhuiBuZRConfTable : public KeyedTable<XuanShangZhuiBuZRConfRow> {
 public:
  XuanShangZhuiBuZRConfTable() : KeyedTable("XuanShangZhuiBuZRConf") {}

  // The module's own five sets.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The data map itself.
  const Map& getData() const { return builtData(); }
  // The set of `id`, or nullptr.
  const Row* getDataInfo(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API XuanShangZhuiBuZRConfTable XuanShangZhuiBuZRConf;

}  // namespace cfg
