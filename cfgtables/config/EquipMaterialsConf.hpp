#pragma once
// EquipMaterialsConf: the materials that EquipConf rows name in their `materials` pairs
// (scrolls and essences by colour and slot), with the stages where each can be won.
//
// Rows are kept by integer id in `data`, published after the last row (a failed build publishes
// none). The module's rows lie in static storage; the table points at them. Built once by
// `build`; read-only after. One thread; nothing is locked.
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

class CFGTABLES_API EquipMaterialsConfTable : public Table {
 public:
  // A stage where the material drops: its id and its display name.
  struct Stage {
    int id = 0;
    Text name = {};
    friend constexpr bool operator==(const Stage&, const Stage&) = default;
  };
  struct Row {
    int id = 0;  // 1000 to 1168
    Text name = {};
    int icon = 0;
    List<int> materials = {};  // empty
    List<Stage> level = {};    // the stages where it can be won
    int cost = 0;
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  EquipMaterialsConfTable() : Table("EquipMaterialsConf") {}

  // The module's own rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by id; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The row of an id, or nullptr (also for a fraction).
  const Row* getEquipMaterialsDataById(NumberArg Id) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API EquipMaterialsConfTable EquipMaterialsConf;

}  // namespace cfg
