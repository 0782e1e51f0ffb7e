#pragma once
// StarGeneralStarMapConf: the four star-map layouts of the star generals' star-map view, by
// layout id 1 to 4, each seven points given as x, y pairs.
//
// Rows are kept by layout id in `data`, published after the last row (a failed build publishes
// none). Built once by `build`; read-only after. The module's rows lie in static storage and the
// table points at them. One thread; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API StarMapLayoutRow {
  int id = 0;             // the layout id; the row's key
  List<int> posArr = {};  // fourteen numbers: x, y of each of seven points
};

class CFGTABLES_API StarGeneralStarMapConfTable : public KeyedTable<StarMapLayoutRow> {
 public:
  StarGeneralStarMapConfTable() : KeyedTable("StarGeneralStarMapConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The layout of an id, or nullptr.
  const Row* getInfoById(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API StarGeneralStarMapConfTable StarGeneralStarMapConf;

}  // namespace cfg
