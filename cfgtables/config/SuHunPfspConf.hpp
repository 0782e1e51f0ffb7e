#pragma once
// SuHunPfspConf: the ten items that the exchange screen offers, each with a sell number and a
// buy number.
//
// Rows are kept by item id in `data`, stored straight as the build step goes (a build that
// fails keeps the rows stored before the failure); the map has no order of its own and nothing
// is sorted by `weight`. Built once by `build`; read-only after. The module's rows are literal
// data in static storage. One thread; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API ExchangeItemRow {
  int id = 0;  // the item id; the key
  Text name = {};
  int type = 0;
  int subType = 0;
  int weight = 0;  // the order within the list
  int kinds = 0;
  int sellNum = 0;
  int buyNum = 0;
};

class CFGTABLES_API SuHunPfspConfTable : public KeyedTable<ExchangeItemRow> {
 public:
  SuHunPfspConfTable() : KeyedTable("SuHunPfspConf") {}

  // The module's own ten rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws keeps the rows stored before it.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by item id: the table's own map.
  const Map& getData() const { return builtData(); }
  // The row of an item id, or nullptr.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API SuHunPfspConfTable SuHunPfspConf;

}  // namespace cfg
