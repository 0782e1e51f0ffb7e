#pragma once
// SHItemTypesConf: the trading market's item types, six types each with its numbered subtypes
// and their names; a classification of its own, beside the category trees.
//
// Rows are kept by item type in `data`, stored straight as the build step goes (a build that
// fails keeps the rows stored before the failure; the lookups stay unavailable). Nothing is built
// on first use. The module's rows lie in static storage and the table points at them. One thread
// builds and reads the table; nothing is locked.
#include <optional>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API SHItemTypesConfRow {
  int itemType = 0;  // 1 to 6, the key in `data`
  Text typeName = {};
  List<int> subTypes = {};       // 1 up to the count, ascending
  List<Text> subtypeNames = {};  // paired with subTypes by position
};

class CFGTABLES_API SHItemTypesConfTable : public KeyedTable<SHItemTypesConfRow> {
 public:
  SHItemTypesConfTable() : KeyedTable("SHItemTypesConf") {}

  // The module's six rows, type 6 stored before type 5.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of an item type, or nullptr (for any number but 1 to 6, a fraction, no argument, or
  // a text: the digit 1 given as text finds nothing).
  const Row* getDataByItemType(std::optional<NumberArg> itemType = std::nullopt) const {
    return rowByNumber(itemType);
  }
  const Row* getDataByItemType(TextArg) const {
    requireBuilt();
    return nullptr;
  }
  // `data` itself.
  const Map& getTbData() const { return builtData(); }
};

extern CFGTABLES_API SHItemTypesConfTable SHItemTypesConf;

}  // namespace cfg
