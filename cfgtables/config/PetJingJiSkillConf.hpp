#pragma once
// PetJingJiSkillConf: the skills that can be taken into the pet arena, with an ordering weight
// and their cost in arena points, by skill id.
//
// Rows are published straight: each goes into `data` as the build step meets it, so a failed
// build keeps the rows before the failure (and offers no operation). Read-only after the build.
// One thread; nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API PetArenaSkillRow {
  int id = 0;      // the skillId; the row's key
  int weight = 0;  // ordering weight
  Text name = {};
  int itemId = 0;
  int needJiFen = 0;  // arena points needed to take the skill
};

class CFGTABLES_API PetJingJiSkillConfTable : public Table {
 public:
  using Row = PetArenaSkillRow;
  using Map = FlatMap<std::int64_t, const PetArenaSkillRow*>;

  PetJingJiSkillConfTable() : Table("PetJingJiSkillConf") {}

  static RowSource<PetArenaSkillRow> moduleRows();
  // Builds the table from `source`; a source that throws leaves the rows stored before it.
  void build(const RowSource<PetArenaSkillRow>& source = moduleRows());

  // The rows by skill id, whatever a build stored.
  const Map& data() const noexcept { return data_; }

  // The table's own map.
  const Map& getData() const;
  // The row of a skill id, or nullptr.
  const PetArenaSkillRow* getSkillDataById(NumberArg id) const;

 private:
  RowStore<PetArenaSkillRow> rows_;
  Map data_;
};

extern CFGTABLES_API PetJingJiSkillConfTable PetJingJiSkillConf;

}  // namespace cfg
