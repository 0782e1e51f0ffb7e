#pragma once
// EquipMaterialsConf: the materials that EquipConf rows name in their `materials` pairs
// (scrolls and essences by colour and slot), with the stages where each can be won.
//
// Rows are kept by integer id in `data`, published after the last row (a failed build publishes
// none). The module's rows lie in static storage; the table points at them. Built once by
// `build`; read-only after. One thread; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// A stage where a material drops: its id and its display name.
struct CFGTABLES_API EquipMaterialsConfStage {
  int id = 0;
  Text name = {};
  friend constexpr bool operator==(const EquipMaterialsConfStage&,
                                   const EquipMaterialsConfStage&) = default;
};

struct CFGTABLES_API EquipMaterialsConfRow {
  int id = 0;  // 1000 to 1168
  Text name = {};
  int icon = 0;
  List<int> materials = {};                  // empty
  List<EquipMaterialsConfStage> level = {};  // the stages where it can be won
  int cost = 0;
};

class CFGTABLES_API EquipMaterialsConfTable : public KeyedTable<EquipMaterialsConfRow> {
 public:
  using Stage = EquipMaterialsConfStage;

  EquipMaterialsConfTable() : KeyedTable("EquipMaterialsConf") {}

  // The module's own rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row of an id, or nullptr (also for a fraction).
  const Row* getEquipMaterialsDataById(NumberArg Id) const { return rowByNumber(Id); }
};

extern CFGTABLES_API EquipMaterialsConfTable EquipMaterialsConf;

}  // namespace cfg
