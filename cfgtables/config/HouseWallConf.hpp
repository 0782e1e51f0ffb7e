#pragma once
// HouseWallConf: for each house map, the ornaments on its walls and where they hang: a
// placement list of (ornament id, x, y) triples in ascending x.
//
// Built once by `build`, published after the last row; `data` and the lookup are available only
// once a build has completed. One thread; nothing is locked.

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API HouseWallRow {
  int mapid = 0;
  List<int> info = {};  // (ornament id, x, y) triples
};

class CFGTABLES_API HouseWallConfTable : public KeyedTable<HouseWallRow> {
 public:
  HouseWallConfTable() : KeyedTable("HouseWallConf") {}

  // The module's own four maps.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by map id.
  const Map& data() const { return builtData(); }
  // The row of a house map, or nullptr.
  const Row* getInfo(NumberArg mapid) const { return rowByNumber(mapid); }
};

extern CFGTABLES_API HouseWallConfTable HouseWallConf;

}  // namespace cfg
