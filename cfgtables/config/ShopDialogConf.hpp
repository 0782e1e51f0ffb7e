#pragma once
// ShopDialogConf: short quips grouped by a number, which the shop screens read as a list: ids 1
// to 5 battle cries and boasts, id 100 the shopkeeper's word that the goods are gone.
//
// `data` is the list of rows in table order, the rows of one id together. Built once by
// `build`, published after the last row; read-only after. The module's rows lie in static
// storage; the table points at them. One thread; nothing is locked.
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/IdListTable.hpp"

namespace cfg {

// One quip and the id of its group.
struct CFGTABLES_API ShopDialogConfRow {
  int id = 0;
  Text msg = {};
};

class CFGTABLES_API ShopDialogConfTable : public IdListTable<ShopDialogConfRow> {
 public:
  ShopDialogConfTable() : IdListTable("ShopDialogConf") {}

  // The module's own 29 quips.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // A new list of the rows whose id equals `id` as a number, in table order; empty when none.
  // A text is read as the number it holds (valueToNumber); one that holds none matches no row.
  std::vector<const Row*> getAllDialogById(NumberArg id) const { return rowsOfId(id); }
  std::vector<const Row*> getAllDialogById(TextArg id) const;
};

extern CFGTABLES_API ShopDialogConfTable ShopDialogConf;

}  // namespace cfg
