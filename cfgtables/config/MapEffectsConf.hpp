#pragma once
// MapEffectsConf: the ambient effects placed on maps: the map, the position, the kind and the
// effect's resource name.
//
// `data` is the list of rows in table order. Built once by `build`, published after the last
// row; read-only after. One thread; nothing is locked.
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

class CFGTABLES_API MapEffectsConfTable : public Table {
 public:
  struct Row {
    int id = 0;  // mapId of the map that shows the effect
    int x = 0;
    int y = 0;
    int type = 0;  // effect kind 1, 2 or 3
    Text name = {};
    int fullscreen = 0;
  };

  MapEffectsConfTable() : Table("MapEffectsConf") {}

  // The module's own 13 effects.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows in table order; empty until a build completes.
  const RowStore<Row>& data() const noexcept { return data_; }
  // A new list of the effects of map `mapId`; empty when none.
  std::vector<const Row*> getMapEffectsData(NumberArg mapId) const;

 private:
  RowStore<Row> data_;
};

extern CFGTABLES_API MapEffectsConfTable MapEffectsConf;

}  // namespace cfg
