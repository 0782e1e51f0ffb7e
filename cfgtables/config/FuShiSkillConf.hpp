#pragma once
// FuShiSkillConf: the skills that a set of rune stone kinds grants together, each with its stone
// kinds in their stored order (never sorted).
//
// Rows are kept by skill id in `data`, stored straight as the build step goes (a build that
// fails keeps the rows stored before the failure). Built once by `build`; read-only after. The
// module's rows are literal data in static storage. One thread; nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

struct CFGTABLES_API RuneComboSkillRow {
  int id = 0;  // skillId; the key
  std::string_view name{};
  List<int> fuShiId;  // the stone kinds that together grant the skill, in stored order
};

class CFGTABLES_API FuShiSkillConfTable : public Table {
 public:
  using Row = RuneComboSkillRow;
  using Map = FlatMap<std::int64_t, const Row*>;

  FuShiSkillConfTable() : Table("FuShiSkillConf") {}

  // The module's own eleven rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws keeps the rows stored before it.
  void build(const RowSource<Row>& source = moduleRows());

  // The field `data`; it tests no flag (after a failed build: the rows stored before).
  const Map& data() const noexcept { return data_; }

  // The rows by skill id: the table's own map.
  const Map& getData() const;
  // The row of a skill id, or nullptr.
  const Row* getDataById(NumberArg id) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API FuShiSkillConfTable FuShiSkillConf;

}  // namespace cfg
