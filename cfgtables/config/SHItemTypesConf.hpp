#pragma once
// SHItemTypesConf: the trading market's item types, six types each with its numbered subtypes
// and their names; a classification of its own, beside the category trees.
//
// The module's rows lie in static storage; the table points at them. Rows are stored straight
// into `data` by item type (a build that fails keeps the rows stored before the failure; the
// lookups stay unavailable). Nothing is built on first use. One thread builds and reads the
// table; nothing is locked.
#include <cstdint>
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API SHItemTypesConfTable : public Table {
 public:
  struct Row {
    int itemType = 0;  // 1 to 6, the key in `data`
    Text typeName;
    List<int> subTypes;       // 1 up to the count, ascending
    List<Text> subtypeNames;  // paired with subTypes by position
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  SHItemTypesConfTable() : Table("SHItemTypesConf") {}

  // The module's six rows, type 6 stored before type 5.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by item type; test no flag.
  const Map& data() const noexcept { return data_; }

  // The row of an item type, or nullptr (for any number but 1 to 6, a fraction, no argument, or
  // a text: the digit 1 given as text finds nothing).
  const Row* getDataByItemType(std::optional<NumberArg> itemType = std::nullopt) const;
  const Row* getDataByItemType(TextArg itemType) const;
  // `data` itself.
  const Map& getTbData() const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API SHItemTypesConfTable SHItemTypesConf;

}  // namespace cfg
