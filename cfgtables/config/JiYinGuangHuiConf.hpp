#pragma once
// JiYinGuangHuiConf: the glory appearances, each with its icon, two visual effects, the item
// that unlocks it and the attributes it grants.
//
// Rows are kept by id in `data`, stored straight as the build step goes (a build that fails
// keeps the rows stored before the failure). Built once by `build`; read-only after. The
// module's rows are literal data in static storage. One thread; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API GloryRow {
  int id = 0;  // the key
  Text name = {};
  int icon = 0;
  List<int> effectId = {};  // two effect ids
  List<int> unlockId = {};  // the item that unlocks the appearance
  Text tipsDesc = {};
  List<int> sxParam = {};  // attribute pairs: abilityIndex, stored value, ...
};

class CFGTABLES_API JiYinGuangHuiConfTable : public KeyedTable<GloryRow> {
 public:
  JiYinGuangHuiConfTable() : KeyedTable("JiYinGuangHuiConf") {}

  // The module's own three rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of an id, or nullptr.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
  // The rows by id: the table's own map (a map, not a list).
  const Map& getDataTb() const { return builtData(); }
};

extern CFGTABLES_API JiYinGuangHuiConfTable JiYinGuangHuiConf;

}  // namespace cfg
