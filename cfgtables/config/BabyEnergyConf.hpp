#pragma once
// BabyEnergyConf: the five element focuses of babies, each with its icon and a two-line
// description of the items a baby-making may give with it.
//
// Rows are kept by element (1 to 5) in `data`, published after the last row (a build that fails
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

struct CFGTABLES_API BabyElementRow {
  int id = 0;  // the key
  Text name = {};
  int icon = 0;
  Text desc = {};  // a heading line, then the line of the random items
};

class CFGTABLES_API BabyEnergyConfTable : public KeyedTable<BabyElementRow> {
 public:
  BabyEnergyConfTable() : KeyedTable("BabyEnergyConf") {}

  // The module's own five rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row of an id, or nullptr.
  const Row* getInfo(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API BabyEnergyConfTable BabyEnergyConf;

}  // namespace cfg
