#pragma once
// XueMaiConf: the bloodline groups, one row per group, position and level: the level's item
// cost and attribute entries, and the skill tied to the position.
//
// Rows are kept in `data` under the composite key groupId_posId_level ("1_1_2"), stored
// straight as the build step goes (a build that fails keeps the rows stored before the
// failure). Nothing is cached: the per-group view is made anew on every call. Built once by
// `build`; read-only after. The module's rows are literal data in static storage. One thread;
// nothing is locked.
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API BloodlineRow {
  int id = 0;       // running number; not part of the key
  int groupId = 0;  // first key part
  int posId = 0;    // position within the group, from 1; second key part
  int level = 0;    // third key part
  Text name = {};
  int icon = 0;
  int maxLv = 0;                  // the position's highest level
  int skillId = 0;                // the skill tied to the position
  List<double> sxParam = {};      // attribute entries of four numbers: abilityIndex, then three
  List<double> sxPercent = {};    // two numbers
  List<int> stuff = {};           // item pairs that the level costs: item id, count, ...
  List<double> roleSxParam = {};  // empty in the module's rows
};

class CFGTABLES_API XueMaiConfTable : public KeyedTable<BloodlineRow, std::string> {
 public:
  XueMaiConfTable() : KeyedTable("XueMaiConf") {}

  // The module's own rows: group 1, position 1, levels 1 to 9.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws keeps the rows stored before it.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by composite key: the table's own map.
  const Map& getData() const { return builtData(); }
  // A new map from position to the position's level-1 row, for the positions of `groupId`.
  // Empty for an absent group or a group without rows.
  NumberMap getListDataByGroup(std::optional<NumberArg> groupId = std::nullopt) const {
    return firstRowsOf(groupId, &Row::groupId, &Row::level, &Row::posId);
  }
  // The row of group, position and level, or nullptr (also when a part is absent or a
  // fraction). A part may be given as its decimal text.
  const Row* getDataByLevel(std::optional<KeyPart> groupId = std::nullopt,
                            std::optional<KeyPart> posId = std::nullopt,
                            std::optional<KeyPart> level = std::nullopt) const {
    return rowByParts({groupId, posId, level});
  }
};

extern CFGTABLES_API XueMaiConfTable XueMaiConf;

}  // namespace cfg
