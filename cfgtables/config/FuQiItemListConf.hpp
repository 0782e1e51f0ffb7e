#pragma once
// FuQiItemListConf: the ten gifts that spouses can give each other, by item id: name, place in
// the list, price and its currency, and the points the gift brings.
//
// `data` exists, empty, from construction; the build replaces it with the rows after the last
// one, so after a failed build it is still the empty map while the lookups are unavailable.
// Read-only after. One thread; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API FuQiItemRow {
  int id = 0;  // itemId of the gift
  Text name = {};
  int weight = 0;  // place in the list, 1 to 10
  int price = 0;
  int iconType = 0;  // costType of the price
  int point = 0;
  int sId = 0;
};

class CFGTABLES_API FuQiItemListConfTable : public KeyedTable<FuQiItemRow> {
 public:
  FuQiItemListConfTable() : KeyedTable("FuQiItemListConf") {}

  // The module's own ten gifts.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The gift of an item, or nullptr.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
  // The whole map by item id (the table's own; walked in id order, `weight` gives the list's).
  const Map& getData() const { return builtData(); }
};

extern CFGTABLES_API FuQiItemListConfTable FuQiItemListConf;

}  // namespace cfg
