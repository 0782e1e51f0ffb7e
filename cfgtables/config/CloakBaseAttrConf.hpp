#pragma once
// CloakBaseAttrConf: the range of base values that cloaks carry for each primary attribute:
// the lowest value, the highest and the step between values.
//
// Rows are kept by attribute number (0 to 4) in `data`, published after the last row (a build
// that fails publishes none). Built once by `build`; read-only after. The module's rows are
// literal data in static storage. One thread; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API CloakAttributeRangeRow {
  int attkey = 0;  // abilityIndex of a primary attribute; the key
  Text name = {};
  int mmin = 0;
  int mmax = 0;
  int mstep = 0;
};

class CFGTABLES_API CloakBaseAttrConfTable : public KeyedTable<CloakAttributeRangeRow> {
 public:
  CloakBaseAttrConfTable() : KeyedTable("CloakBaseAttrConf") {}

  // The module's own five rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row of an attribute number, or nullptr.
  const Row* getInfo(NumberArg attkey) const { return rowByNumber(attkey); }
};

extern CFGTABLES_API CloakBaseAttrConfTable CloakBaseAttrConf;

}  // namespace cfg
