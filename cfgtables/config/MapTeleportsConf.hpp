#pragma once
// MapTeleportsConf: the teleport points that lead from one map to another: the map holding the
// teleport and its position, the map reached and the arrival position there.
//
// `data` is the list of rows in table order. Built once by `build`, published after the last
// row; read-only after. The module's rows lie in static storage; the table points at them. One
// thread; nothing is locked.
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/IdListTable.hpp"

namespace cfg {

// One teleport.
struct CFGTABLES_API MapTeleportsConfRow {
  int id = 0;  // mapId of the map holding the teleport
  int x = 0;
  int y = 0;
  int teleportTo = 0;  // mapId reached
  int px = 0;          // arrival position on that map
  int py = 0;
  int pDre = 0;
};

class CFGTABLES_API MapTeleportsConfTable : public IdListTable<MapTeleportsConfRow> {
 public:
  MapTeleportsConfTable() : IdListTable("MapTeleportsConf") {}

  // The module's own 95 teleports.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // A new list of the teleports held by map `mapId`; empty when none.
  std::vector<const Row*> getTeleportsData(NumberArg mapId) const { return rowsOfId(mapId); }
};

extern CFGTABLES_API MapTeleportsConfTable MapTeleportsConf;

}  // namespace cfg
