#pragma once
// JueXingConf: the awakening acupoints of each job's chart, one row per job, position and
// awakening level: the character level required, the items that opening it consumes, the
// attributes it grants, and the skill of that awakening level with the skill's own cost.
//
// Rows are kept in `data` under the composite key job_pos_level ("1_2_1"), stored straight as
// the build step goes (a build that fails keeps the rows stored before the failure). Nothing is
// cached: the per-job view is made anew on every call. Built once by `build`; read-only after.
// The module's rows are literal data in static storage. One thread; nothing is locked.
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedLookups.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API AcupointRow {
  int job = 0;    // first key part
  int pos = 0;    // position on the job's chart, from 1; second key part
  int level = 0;  // awakening level, from 1; third key part
  Text name = {};
  List<int> posXY = {};       // two x, y coordinate pairs on the chart
  int roleLv = 0;             // character level required
  List<int> property = {};    // attribute pairs: abilityIndex, stored value, ...
  List<int> posStuff = {};    // item pairs that opening the acupoint consumes: item id, count, ...
  int skill = 0;              // skillId of the awakening level
  List<int> skillStuff = {};  // item pairs that the skill costs
  List<int> skillProperty = {};  // empty in the module's rows
};

class CFGTABLES_API JueXingConfTable : public KeyedTable<AcupointRow, std::string> {
 public:
  JueXingConfTable() : KeyedTable("JueXingConf") {}

  // The module's own rows: job 1, positions 1 to 9, awakening level 1.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by composite key: the table's own map.
  const Map& getData() const { return builtData(); }
  // A new map from awakening level to the job's position-1 row of that level: the awakening
  // levels that exist for the job. Empty for an absent job or a job without rows.
  NumberMap getListDataByJob(std::optional<NumberArg> job = std::nullopt) const {
    return firstRowsOf(job, &Row::job, &Row::pos, &Row::level);
  }
  // The row of job, position and level, or nullptr (also when a part is absent or a fraction).
  // A part may be given as its decimal text: ("1", 2, 1) finds the row of (1, 2, 1).
  const Row* getDataByJobPosLevel(std::optional<KeyPart> job = std::nullopt,
                                  std::optional<KeyPart> pos = std::nullopt,
                                  std::optional<KeyPart> level = std::nullopt) const {
    return rowByParts({job, pos, level});
  }
};

extern CFGTABLES_API JueXingConfTable JueXingConf;

}  // namespace cfg
