#pragma once
// MingHunSkillConf: the life-soul skills, each with up to three effect values in six star
// tiers. Entry i of `starNum` and of every non-empty effect list belong to tier i; an effect
// the skill does not have is an empty list with the empty unit text. A percentage's unit text is
// stored as two percent signs, "%%".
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

struct CFGTABLES_API LifeSoulSkillRow {
  int id = 0;  // skillId; the key
  Text name = {};
  List<int> starNum = {};  // the star counts of the six tiers, ascending
  List<double> effectNum_1 = {};
  Text sign_1 = {};  // "%%" for a percentage, "" for a plain number or no effect
  List<double> effectNum_2 = {};
  Text sign_2 = {};
  List<double> effectNum_3 = {};
  Text sign_3 = {};
};

class CFGTABLES_API MingHunSkillConfTable : public KeyedTable<LifeSoulSkillRow> {
 public:
  MingHunSkillConfTable() : KeyedTable("MingHunSkillConf") {}

  // The module's own six rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by skill id: the table's own map.
  const Map& getData() const { return builtData(); }
  // The row of a skill id, or nullptr.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API MingHunSkillConfTable MingHunSkillConf;

}  // namespace cfg
