#pragma once
// DrugFormulaConf: the drug extraction formulas, each with its special material, its money cost
// and three materials.
//
// Rows are kept by id in `data` and in build order in `tbData`, stored straight as the build step
// goes, as every recipe table keeps them (shared/RecipeListTable.hpp). Neither is sorted by
// `sortIndex`, the shown order. Built once by `build`; read-only after. The
// module's rows lie in static storage; the table points at them. One thread; nothing is locked.
#include <optional>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/RecipeListTable.hpp"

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

class CFGTABLES_API DrugFormulaConfTable : public RecipeListTable<DrugFormulaRow> {
 public:
  DrugFormulaConfTable() : RecipeListTable("DrugFormulaConf") {}

  // The module's own 15 rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());
};

extern CFGTABLES_API DrugFormulaConfTable DrugFormulaConf;

}  // namespace cfg
