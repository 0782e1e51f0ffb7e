#pragma once
// ShengHunConf: the holy-soul star charts, one row per group, node and node level: the level's
// condition on the other nodes of the group, and for each kind of holder (the character, a
// summoned beast, a star general) its cost and its attribute entry.
//
// Rows are kept in `data` under the composite key group_id_level ("1_1_3"), stored straight as
// the build step goes (a build that fails keeps the rows stored before the failure). Nothing is
// cached: the per-group view is made anew on every call. Built once by `build`; read-only after.
// The module's rows are literal data in static storage. One thread; nothing is locked.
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

struct CFGTABLES_API StarNodeRow {
  int id = 0;     // the node within its group, from 1; second key part
  int level = 0;  // the node level, from 1; third key part
  Text name = {};
  int group = 0;               // first key part
  List<int> conditionTb = {};  // pairs (node id, level) that must be reached first
  Text conditionStr = {};      // the condition as shown; "" when there is none
  int roleNeedXn = 0;
  List<int> roleNeedItem = {};     // item pairs: item id, count, ...
  List<double> roleProperty = {};  // the attribute entry: four numbers
  int petNeedXn = 0;
  List<int> petNeedItem = {};
  List<double> petProperty = {};
  int xjNeedXn = 0;
  List<int> xjNeedItem = {};
  List<double> xjProperty = {};
};

class CFGTABLES_API ShengHunConfTable : public KeyedTable<StarNodeRow, std::string> {
 public:
  ShengHunConfTable() : KeyedTable("ShengHunConf") {}

  // The module's own rows: group 1, node 1 at levels 1 to 5 and node 2 at level 1.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws keeps the rows stored before it.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by composite key: the table's own map.
  const Map& getData() const { return builtData(); }
  // A new map from node id to the node's level-1 row, for the nodes of `group`. Empty for an
  // absent group or a group without rows.
  NumberMap getListDataByGroup(std::optional<NumberArg> group = std::nullopt) const {
    return firstRowsOf(group, &Row::group, &Row::level, &Row::id);
  }
  // The row of group, node and level, or nullptr (also when a part is absent or a fraction).
  // A part may be given as its decimal text.
  const Row* getDataByGroupIdLevel(std::optional<KeyPart> group = std::nullopt,
                                   std::optional<KeyPart> id = std::nullopt,
                                   std::optional<KeyPart> level = std::nullopt) const {
    return rowByParts({group, id, level});
  }
  // The attribute value of a holder at `level` (its own current level): base + level x growth,
  // unrounded; 0 when any argument is absent (0 itself is a value: level 0 gives the base).
  double parsePropertyValue(std::optional<NumberArg> level = std::nullopt,
                            std::optional<NumberArg> base = std::nullopt,
                            std::optional<NumberArg> growth = std::nullopt) const;
};

extern CFGTABLES_API ShengHunConfTable ShengHunConf;

}  // namespace cfg
