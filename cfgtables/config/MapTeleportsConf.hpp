#pragma once
// MapTeleportsConf: the teleport points that lead from one map to another: the map holding the
// teleport and its position, the map reached and the arrival position there.
//
// `data` is the list of rows in table order. Built once by `build`, published after the last
// row; read-only after. One thread; nothing is locked.
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API MapTeleportsConfTable : public Table {
 public:
  struct Row {
    int id = 0;  // mapId of the map holding the teleport
    int x = 0;
    int y = 0;
    int teleportTo = 0;  // mapId reached
    int px = 0;          // arrival position on that map
    int py = 0;
    int pDre = 0;
  };

  MapTeleportsConfTable() : Table("MapTeleportsConf") {}

  // The module's own 95 teleports.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows in table order; empty until a build completes.
  const RowStore<Row>& data() const noexcept { return data_; }
  // A new list of the teleports held by map `mapId`; empty when none.
  std::vector<const Row*> getTeleportsData(NumberArg mapId) const;

 private:
  RowStore<Row> data_;
};

extern CFGTABLES_API MapTeleportsConfTable MapTeleportsConf;

}  // namespace cfg
