#pragma once
// MingHunShuXingConf: the attribute kinds that life souls carry, each with three parameter
// bands {low, high}.
//
// Rows are kept by attribute number in `data`, published after the last row (a build that
// fails publishes none). Built once by `build`; read-only after. The module's rows are literal
// data in static storage. One thread; nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

struct CFGTABLES_API LifeSoulAttributeRow {
  int index = 0;  // abilityIndex; the key
  std::string_view name{};
  List<int> paramA{};  // value bands: low, high
  List<int> paramB{};
  List<int> paramC{};
};

class CFGTABLES_API MingHunShuXingConfTable : public Table {
 public:
  using Row = LifeSoulAttributeRow;
  using Map = FlatMap<std::int64_t, const Row*>;

  MingHunShuXingConfTable() : Table("MingHunShuXingConf") {}

  // The module's own seven rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The field `data`; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The row of an attribute number, or nullptr.
  const Row* getDataByIndex(NumberArg index) const;
  // The rows by attribute number: the table's own map.
  const Map& getData() const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API MingHunShuXingConfTable MingHunShuXingConf;

}  // namespace cfg
