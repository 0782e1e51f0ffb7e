#pragma once
// ShopDialogConf: short quips grouped by a number, which the shop screens read as a list: ids 1
// to 5 battle cries and boasts, id 100 the shopkeeper's word that the goods are gone.
//
// `data` is the list of rows in table order, the rows of one id together. Built once by
// `build`, published after the last row; read-only after. The module's rows lie in static
// storage; the table points at them. One thread; nothing is locked.
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

class CFGTABLES_API ShopDialogConfTable : public Table {
 public:
  struct Row {
    int id = 0;
    Text msg = {};
  };

  ShopDialogConfTable() : Table("ShopDialogConf") {}

  // The module's own 29 quips.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows in table order; empty until a build completes.
  const RowStore<Row>& data() const noexcept { return data_; }

  // A new list of the rows whose id equals `id` as a number, in table order; empty when none.
  // A text is read as the number it holds (valueToNumber); one that holds none matches no row.
  std::vector<const Row*> getAllDialogById(NumberArg id) const;
  std::vector<const Row*> getAllDialogById(TextArg id) const;

 private:
  RowStore<Row> data_;
};

extern CFGTABLES_API ShopDialogConfTable ShopDialogConf;

}  // namespace cfg
