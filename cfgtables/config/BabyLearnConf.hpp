#pragma once
// BabyLearnConf: the subjects a baby studies, each raising the aptitude of one primary attribute.
//
// Rows are kept by primary attribute's number (0 to 4) in `data`, published after the last row (a
// build that fails publishes none). The build writes nothing outside the table. Built once by
// `build`; read-only after. The module's rows are literal data in static storage. One thread;
// nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API BabySubjectRow {
  int id = 0;  // the key
  Text name = {};
  Text desc = {};
};

class CFGTABLES_API BabyLearnConfTable : public KeyedTable<BabySubjectRow> {
 public:
  BabyLearnConfTable() : KeyedTable("BabyLearnConf") {}

  // The module's own five rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row of an id, or nullptr.
  const Row* getInfo(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API BabyLearnConfTable BabyLearnConf;

}  // namespace cfg
