#pragma once
// FuShiShuXingConf: the character attributes that rune stones carry, each with the stone kinds
// (1 to 5) that carry it and its value bands {low, high} by rune quality and by rune level.
//
// Every row is kept in two maps that hold the same record: `indexData` by attribute number and
// `keyData` by attribute code. Rows go straight into both as the build step stores them (a build
// that fails keeps the rows stored before the failure). Built once by `build`; read-only after.
// The module's rows are literal data in static storage. One thread; nothing is locked.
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

// A value band is a list of two whole numbers, low then high, in the attribute's stored unit.
struct CFGTABLES_API RuneAttributeRow {
  int index = 0;           // abilityIndex; the key in indexData
  Text key = {};           // abilityKey; the key in keyData
  Text name = {};          // the attribute's shown name
  List<int> fuShiId = {};  // the stone kinds that carry the attribute
  List<int> qualityValue_1 = {}, qualityValue_2 = {}, qualityValue_3 = {}, qualityValue_4 = {},
            qualityValue_5 = {};
  List<int> levelValue_1 = {}, levelValue_2 = {}, levelValue_3 = {}, levelValue_4 = {},
            levelValue_5 = {};
};

class CFGTABLES_API FuShiShuXingConfTable : public Table {
 public:
  using Row = RuneAttributeRow;
  using IndexMap = FlatMap<std::int64_t, const Row*>;
  using KeyMap = FlatMap<std::string_view, const Row*>;

  FuShiShuXingConfTable() : Table("FuShiShuXingConf") {}

  // The module's own rows, by attribute number.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws keeps the rows stored before it.
  void build(const RowSource<Row>& source = moduleRows());

  // The fields: the rows by attribute number and by code. They test no flag, so after a build
  // that failed they show the rows stored before the failure.
  const IndexMap& indexData() const noexcept { return indexData_; }
  const KeyMap& keyData() const noexcept { return keyData_; }

  // The row of an attribute number, or nullptr.
  const Row* getDataByIndex(NumberArg index) const;
  // The row of an attribute code, matched byte for byte (case included), or nullptr.
  const Row* getDataByKey(TextArg key) const;
  // The rows by attribute number: the table's own map. No operation hands out `keyData`.
  const IndexMap& getIndexData() const;

 private:
  RowStore<Row> rows_;
  IndexMap indexData_;
  KeyMap keyData_;
};

extern CFGTABLES_API FuShiShuXingConfTable FuShiShuXingConf;

}  // namespace cfg
