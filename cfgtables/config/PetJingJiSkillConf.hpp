#pragma once
// PetJingJiSkillConf: the skills that can be taken into the pet arena, with an ordering weight
// and their cost in arena points, by skill id.
//
// Rows are published straight: each goes into `data` as the build step meets it, so a failed
// build keeps the rows before the failure (and offers no operation). Read-only after the build.
// One thread; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API PetArenaSkillRow {
  int id = 0;      // the skillId; the row's key
  int weight = 0;  // ordering weight
  Text name = {};
  int itemId = 0;
  int needJiFen = 0;  // arena points needed to take the skill
};

class CFGTABLES_API PetJingJiSkillConfTable : public KeyedTable<PetArenaSkillRow> {
 public:
  PetJingJiSkillConfTable() : KeyedTable("PetJingJiSkillConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The table's own map.
  const Map& getData() const { return builtData(); }
  // The row of a skill id, or nullptr.
  const Row* getSkillDataById(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API PetJingJiSkillConfTable PetJingJiSkillConf;

}  // namespace cfg
