#pragma once
// HuiJiTssxConf: the badges' special-attribute parameters: for eleven percent attributes, by
// abilityIndex 16 to 26, a lower-end and an upper-end triple of whole numbers, stored and
// handed out as given.
//
// Built once by `build`, published after the last row (a failed build leaves `data` empty);
// read-only after. One thread; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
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

class CFGTABLES_API HuiJiTssxConfTable : public KeyedTable<SpecialAttributeParamRow> {
 public:
  HuiJiTssxConfTable() : KeyedTable("HuiJiTssxConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The table's own map.
  const Map& getData() const { return builtData(); }
  // The row of an attribute index, or nullptr.
  const Row* getDataByIndex(NumberArg index) const { return rowByNumber(index); }
};

extern CFGTABLES_API HuiJiTssxConfTable HuiJiTssxConf;

}  // namespace cfg
