#pragma once
// BabyLearnLevelConf: the grades of a baby's studies.
//
// Rows are kept by grade (1 to 4) in `data`, published after the last row (a build that fails
// publishes none). The build writes nothing outside the table. Built once by `build`;
// read-only after. The module's rows are literal data in static storage. One thread; nothing is
// locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API BabyGradeRow {
  int id = 0;  // the key
  Text name = {};
  int count = 0;
  int ts = 0;
};

class CFGTABLES_API BabyLearnLevelConfTable : public KeyedTable<BabyGradeRow> {
 public:
  BabyLearnLevelConfTable() : KeyedTable("BabyLearnLevelConf") {}

  // The module's own four rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row of an id, or nullptr.
  const Row* getInfo(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API BabyLearnLevelConfTable BabyLearnLevelConf;

}  // namespace cfg
