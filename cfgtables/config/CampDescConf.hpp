#pragma once
// CampDescConf: the rules page of the camp battle, under the key "CampDesc". Its text opens with a
// colour and a size that are never closed and holds five numbered rules, one a line.
//
// One page by text key (RulesTextTables.hpp holds the shape and its lookup).
#include "cfgtables/core/Export.hpp"
#include "cfgtables/shared/RulesTextTables.hpp"

namespace cfg {

class CFGTABLES_API CampDescConfTable : public RulesPageTable {
 public:
  CampDescConfTable() : RulesPageTable("CampDescConf") {}

  // The module's own page.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no page published.
  void build(const RowSource<Row>& source = moduleRows());
};

extern CFGTABLES_API CampDescConfTable CampDescConf;

}  // namespace cfg
