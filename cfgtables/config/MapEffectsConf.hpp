#pragma once
// MapEffectsConf: the ambient effects placed on maps: the map, the position, the kind and the
// effect's resource name.
//
// `data` is the list of rows in table order. Built once by `build`, published after the last
// row; read-only after. The module's rows lie in static storage; the table points at them. One
// thread; nothing is locked.
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/IdListTable.hpp"

namespace cfg {

// One effect.
struct CFGTABLES_API MapEffectsConfRow {
  int id = 0;  // mapId of the map that shows the effect
  int x = 0;
  int y = 0;
  int type = 0;  // effect kind 1, 2 or 3
  Text name = {};
  int fullscreen = 0;
};

class CFGTABLES_API MapEffectsConfTable : public IdListTable<MapEffectsConfRow> {
 public:
  MapEffectsConfTable() : IdListTable("MapEffectsConf") {}

  // The module's own 13 effects.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // A new list of the effects of map `mapId`; empty when none.
  std::vector<const Row*> getMapEffectsData(NumberArg mapId) const { return rowsOfId(mapId); }
};

extern CFGTABLES_API MapEffectsConfTable MapEffectsConf;

}  // namespace cfg
