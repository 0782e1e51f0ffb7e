#pragma once
// FuQiItemListConf: the ten gifts that spouses can give each other, by item id: name, place in
// the list, price and its currency, and the points the gift brings.
//
// `data` exists, empty, from construction; the build replaces it with the rows after the last
// one, so after a failed build it is still the empty map while the lookups are unavailable.
// Read-only after. One thread; nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API FuQiItemListConfTable : public Table {
 public:
  struct Row {
    int id = 0;  // itemId of the gift
    std::string_view name = {};
    int weight = 0;  // place in the list, 1 to 10
    int price = 0;
    int iconType = 0;  // costType of the price
    int point = 0;
    int sId = 0;
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  FuQiItemListConfTable() : Table("FuQiItemListConf") {}

  // The module's own ten gifts.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves `data` empty.
  void build(const RowSource<Row>& source = moduleRows());

  // The gifts by item id, whatever became of the build.
  const Map& data() const noexcept { return data_; }

  // The gift of an item, or nullptr.
  const Row* getDataById(NumberArg id) const;
  // The whole map by item id (the table's own; walked in id order, `weight` gives the list's).
  const Map& getData() const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API FuQiItemListConfTable FuQiItemListConf;

}  // namespace cfg
