#pragma once
// What the two recipe tables share (DrugFormulaConf, ItemsMakeRecipeConf): rows kept by id in
// `data` and in build order in `tbData`, stored straight into both as the build step goes (a
// build that fails keeps the rows stored before the failure), found by id, by place in build
// order (from 1), or handed out whole. One thread builds and reads it; nothing is locked.
#include <optional>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

template <class RowT>
class RecipeListTable : public ListedKeyedTable<RowT> {
 public:
  using Row = RowT;

  // The field `tbData`, the rows in build order; like `data` it tests no flag.
  using ListedKeyedTable<RowT>::tbData;

  // The row of an id, or nullptr (also for a fraction).
  const Row* getDataById(NumberArg id) const { return this->rowByNumber(id); }
  // The row at 1-based place `index` in build order, or nullptr outside 1 to the row count.
  const Row* getTbDataByIndex(std::optional<NumberArg> index) const {
    return this->rowAtPlace(index);
  }
  // The rows in build order: the table's own list.
  const std::vector<const Row*>& getTbData() const { return this->builtList(); }

 protected:
  using ListedKeyedTable<RowT>::ListedKeyedTable;
  ~RecipeListTable() = default;

  void buildFrom(const RowSource<Row>& source) { this->collectListed(source, &Row::id); }
};

}  // namespace cfg
