#pragma once
// HuiJiTssxConf: the badges' special-attribute parameters: for eleven percent attributes, by
// abilityIndex 16 to 26, a lower-end and an upper-end triple of whole numbers, stored and
// handed out as given.
//
// Built once by `build`, published after the last row (a failed build leaves `data` empty);
// read-only after. One thread; nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API SpecialAttributeParamRow {
  int index = 0;   // the attribute's abilityIndex; the row's key
  Text name = {};  // the attribute's shown name
  int minParamA = 0;
  int minParamB = 0;
  int minParamC = 0;
  int maxParamA = 0;
  int maxParamB = 0;
  int maxParamC = 0;
};

class CFGTABLES_API HuiJiTssxConfTable : public Table {
 public:
  using Row = SpecialAttributeParamRow;
  using Map = FlatMap<std::int64_t, const SpecialAttributeParamRow*>;

  HuiJiTssxConfTable() : Table("HuiJiTssxConf") {}

  static RowSource<SpecialAttributeParamRow> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<SpecialAttributeParamRow>& source = moduleRows());

  // The rows by attribute index; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The table's own map.
  const Map& getData() const;
  // The row of an attribute index, or nullptr.
  const SpecialAttributeParamRow* getDataByIndex(NumberArg index) const;

 private:
  RowStore<SpecialAttributeParamRow> rows_;
  Map data_;
};

extern CFGTABLES_API HuiJiTssxConfTable HuiJiTssxConf;

}  // namespace cfg
