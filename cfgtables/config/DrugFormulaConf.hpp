#pragma once
// DrugFormulaConf: the drug extraction formulas, each with its special material, its money cost
// and three materials.
//
// Rows are kept by formula id in `data` and in build order in `tbData`, stored straight into
// both as the build step goes (a build that fails keeps the rows stored before the failure).
// Neither is sorted by `sortIndex`, the shown order. Built once by `build`; read-only after. The
// module's rows are literal data in static storage. One thread; nothing is locked.
#include <optional>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API DrugFormulaRow {
  int id = 0;  // the formula's item id; the key
  Text name = {};
  int sortIndex = 0;       // the shown order
  List<int> spStuff = {};  // the special material: item id, count
  int cost = 0;            // the money paid
  List<int> stuff = {};    // the materials: item id, count, ...
  Text desc = {};
};

class CFGTABLES_API DrugFormulaConfTable : public ListedKeyedTable<DrugFormulaRow> {
 public:
  DrugFormulaConfTable() : ListedKeyedTable("DrugFormulaConf") {}

  // The field `tbData`, the rows in build order; like `data` it tests no flag.
  using ListedKeyedTable::tbData;

  // The module's own 15 rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws keeps the rows stored before it.
  void build(const RowSource<Row>& source = moduleRows()) { collectListed(source, &Row::id); }

  // The row of a formula id, or nullptr.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
  // The row at 1-based place `index` in build order, or nullptr outside 1 to the row count.
  const Row* getTbDataByIndex(std::optional<NumberArg> index) const { return rowAtPlace(index); }
  // The rows in build order: the table's own list.
  const std::vector<const Row*>& getTbData() const { return builtList(); }
};

extern CFGTABLES_API DrugFormulaConfTable DrugFormulaConf;

}  // namespace cfg
