#pragma once
// JobNameConf: the names of the role types, keyed by `sType` (not by job) in two numberings,
// 1 to 6 and 102 to 107.
//
// Rows are kept by role type in `data`, published after the last row (a failed build publishes
// none); read-only after. The names are views of the module's literal data. One thread builds
// and reads it; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// One role type and its name.
struct CFGTABLES_API JobNameConfRow {
  int sType = 0;  // the role type
  Text name = {};
};

class CFGTABLES_API JobNameConfTable : public KeyedTable<JobNameConfRow> {
 public:
  JobNameConfTable() : KeyedTable("JobNameConf") {}

  // The module's own 12 rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row (not the bare name) of role type `tp`, or nullptr.
  const Row* getJobName(NumberArg tp) const { return rowByNumber(tp); }
};

extern CFGTABLES_API JobNameConfTable JobNameConf;

}  // namespace cfg
