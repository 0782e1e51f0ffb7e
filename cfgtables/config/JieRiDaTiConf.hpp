#pragma once
// JieRiDaTiConf: a bank of festival riddles, by riddle id 1 to 50. Each riddle ends in a hint in
// ASCII parentheses naming the kind of answer ("(打一字)", "(打一成语)", "(打一节气)",
// "(打一省份)"); of its four options, the one numbered `rightOption` is right.
//
// The build step stores each row in `data` as it goes (straight style: a build that fails keeps
// the rows stored before the failure). One thread builds and reads it; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API JieRiDaTiRow {
  int id = 0;
  Text desc = {};
  int rightOption = 0;  // 1 to 4
  Text option_1 = {};
  Text option_2 = {};
  Text option_3 = {};
  Text option_4 = {};
};

class CFGTABLES_API JieRiDaTiConfTable : public KeyedTable<JieRiDaTiRow> {
 public:
  JieRiDaTiConfTable() : KeyedTable("JieRiDaTiConf") {}

  // The module's own 50 riddles.
  static RowSource<Row> moduleRows();
  // Empties `data`, then stores every row of `source` under its id.
  void build(const RowSource<Row>& source = moduleRows());

  // The riddle of an id, or nullptr; the id is not converted, so a text finds nothing.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
  const Row* getDataById(TextArg) const {
    requireBuilt();
    return nullptr;
  }
};

extern CFGTABLES_API JieRiDaTiConfTable JieRiDaTiConf;

}  // namespace cfg
