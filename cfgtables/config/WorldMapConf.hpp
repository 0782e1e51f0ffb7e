#pragma once
// WorldMapConf: where maps stand on the world map: a list of rows by position.
//
// Built once by `build`, published after the last row; read-only after. One thread; nothing is
// locked.

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/ListTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API WorldMapConfRow {
  int mapId = 0;
  int posX = 0;
  int posY = 0;
};

class CFGTABLES_API WorldMapConfTable : public ListTable<WorldMapConfRow> {
 public:
  WorldMapConfTable() : ListTable("WorldMapConf") {}

  // The module's own row.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row stored at position `id` (from 1; not a map id), or nullptr.
  const Row* getDataById(NumberArg id) const { return rowAtPlace(id); }
};

extern CFGTABLES_API WorldMapConfTable WorldMapConf;

}  // namespace cfg
