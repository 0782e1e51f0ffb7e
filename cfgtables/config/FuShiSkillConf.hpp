#pragma once
// FuShiSkillConf: the skills that a set of rune stone kinds grants together, each with its stone
// kinds in their stored order (never sorted).
//
// Rows are kept by skill id in `data`, stored straight as the build step goes (a build that
// fails keeps the rows stored before the failure). Built once by `build`; read-only after. The
// module's rows are literal data in static storage. One thread; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API RuneComboSkillRow {
  int id = 0;  // skillId; the key
  Text name = {};
  List<int> fuShiId = {};  // the stone kinds that together grant the skill, in stored order
};

class CFGTABLES_API FuShiSkillConfTable : public KeyedTable<RuneComboSkillRow> {
 public:
  FuShiSkillConfTable() : KeyedTable("FuShiSkillConf") {}

  // The module's own eleven rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by skill id: the table's own map.
  const Map& getData() const { return builtData(); }
  // The row of a skill id, or nullptr.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API FuShiSkillConfTable FuShiSkillConf;

}  // namespace cfg
