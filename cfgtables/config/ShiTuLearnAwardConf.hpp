#pragma once
// ShiTuLearnAwardConf: the goals an apprentice is set in the mentoring feature, by key (1, 3 to
// 8, 10 and 11): the level each belongs to, its text and the count to reach.
//
// Rows are kept by key in `data`, published after the last row (a build that fails publishes
// none). Built once by `build`; read-only after. The module's rows lie in static storage and the
// table points at them. One thread; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API ShiTuLearnAwardRow {
  int key = 0;
  int level = 0;  // the apprentice level the goal belongs to
  Text desc = {};
  int totalCnt = 0;  // the count to reach, the number written in desc
};

class CFGTABLES_API ShiTuLearnAwardConfTable : public KeyedTable<ShiTuLearnAwardRow> {
 public:
  ShiTuLearnAwardConfTable() : KeyedTable("ShiTuLearnAwardConf") {}

  // The module's own nine goals.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The whole map (the table's own; its keys have gaps).
  const Map& getData() const { return builtData(); }
  // The goal of `key`, or nullptr.
  const Row* getDataBy(NumberArg key) const { return rowByNumber(key); }
};

extern CFGTABLES_API ShiTuLearnAwardConfTable ShiTuLearnAwardConf;

}  // namespace cfg
