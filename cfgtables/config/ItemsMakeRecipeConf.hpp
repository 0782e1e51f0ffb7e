#pragma once
// ItemsMakeRecipeConf: the festival item-making recipes, mooncakes (festival 1) and rice
// dumplings (festival 2), each with up to four materials.
//
// Rows are kept by id in `data` and in build order in `tbData`, stored straight as the build step
// goes, as every recipe table keeps them (shared/RecipeListTable.hpp). Neither is sorted by
// `sortIndex`. Built once by `build`; read-only after. The module's rows
// lie in static storage; the table points at them. One thread; nothing is locked.
#include <optional>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/RecipeListTable.hpp"

namespace cfg {

struct CFGTABLES_API FestivalRecipeRow {
  int id = 0;  // the item made; the key
  Text name = {};
  int actType = 0;    // 1 mooncakes, 2 rice dumplings
  int sortIndex = 0;  // equal to the row's place in tbData
  // Each one material {item id, count}, or empty for no material.
  List<int> stuffId_1 = {}, stuffId_2 = {}, stuffId_3 = {}, stuffId_4 = {};
};

class CFGTABLES_API ItemsMakeRecipeConfTable : public RecipeListTable<FestivalRecipeRow> {
 public:
  ItemsMakeRecipeConfTable() : RecipeListTable("ItemsMakeRecipeConf") {}

  // The module's own 16 rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());
};

extern CFGTABLES_API ItemsMakeRecipeConfTable ItemsMakeRecipeConf;

}  // namespace cfg
