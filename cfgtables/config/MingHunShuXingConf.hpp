#pragma once
// MingHunShuXingConf: the attribute kinds that life souls carry, each with three parameter
// bands {low, high}.
//
// Rows are kept by attribute number in `data`, published after the last row (a build that
// fails publishes none). Built once by `build`; read-only after. The module's rows are literal
// data in static storage. One thread; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API LifeSoulAttributeRow {
  int index = 0;  // abilityIndex; the key
  Text name = {};
  List<int> paramA = {};  // value bands: low, high
  List<int> paramB = {};
  List<int> paramC = {};
};

class CFGTABLES_API MingHunShuXingConfTable : public KeyedTable<LifeSoulAttributeRow> {
 public:
  MingHunShuXingConfTable() : KeyedTable("MingHunShuXingConf") {}

  // The module's own seven rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of an attribute number, or nullptr.
  const Row* getDataByIndex(NumberArg index) const { return rowByNumber(index); }
  // The rows by attribute number: the table's own map.
  const Map& getData() const { return builtData(); }
};

extern CFGTABLES_API MingHunShuXingConfTable MingHunShuXingConf;

}  // namespace cfg
