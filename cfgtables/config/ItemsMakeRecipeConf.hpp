#pragma once
// ItemsMakeRecipeConf: the festival item-making recipes, mooncakes (festival 1) and rice
// dumplings (festival 2), each with up to four materials.
//
// Rows are kept by product id in `data` and in build order in `tbData`, stored straight into
// both as the build step goes (a build that fails keeps the rows stored before the failure).
// Neither is sorted by `sortIndex`. Built once by `build`; read-only after. The module's rows
// are literal data in static storage. One thread; nothing is locked.
#include <optional>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API FestivalRecipeRow {
  int id = 0;  // the item made; the key
  Text name = {};
  int actType = 0;    // 1 mooncakes, 2 rice dumplings
  int sortIndex = 0;  // equal to the row's place in tbData
  // Each one material {item id, count}, or empty for no material.
  List<int> stuffId_1 = {}, stuffId_2 = {}, stuffId_3 = {}, stuffId_4 = {};
};

class CFGTABLES_API ItemsMakeRecipeConfTable : public ListedKeyedTable<FestivalRecipeRow> {
 public:
  ItemsMakeRecipeConfTable() : ListedKeyedTable("ItemsMakeRecipeConf") {}

  // The field `tbData`, the rows in build order; like `data` it tests no flag.
  using ListedKeyedTable::tbData;

  // The module's own 16 rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows()) { collectListed(source, &Row::id); }

  // The row of a product id, or nullptr.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
  // The row at 1-based place `index` in build order, or nullptr outside 1 to the row count.
  const Row* getTbDataByIndex(std::optional<NumberArg> index) const { return rowAtPlace(index); }
  // The rows in build order: the table's own list.
  const std::vector<const Row*>& getTbData() const { return builtList(); }
};

extern CFGTABLES_API ItemsMakeRecipeConfTable ItemsMakeRecipeConf;

}  // namespace cfg
