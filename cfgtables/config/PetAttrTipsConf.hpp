#pragma once
// PetAttrTipsConf: the attribute tooltips shown for pets, by attribute code (and "ql", the
// pet's potential).
//
// Rows are kept by code in `data`, published after the last row (a failed build publishes none);
// read-only after. The module's rows lie in static storage; the table points at them. One thread;
// nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// One tooltip.
struct CFGTABLES_API PetAttrTipsConfRow {
  Text key = {};  // abilityKey, or "ql"
  Text title = {};
  Text info = {};
};

class CFGTABLES_API PetAttrTipsConfTable : public KeyedTable<PetAttrTipsConfRow, std::string_view> {
 public:
  PetAttrTipsConfTable() : KeyedTable("PetAttrTipsConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The tooltip stored under the text form of `key` (valueToString), or nullptr: a number is
  // looked up under its decimal text, so 5 finds a row stored under "5".
  const Row* getTips(TextArg key) const { return rowByText(key); }
  const Row* getTips(NumberArg key) const;
};

extern CFGTABLES_API PetAttrTipsConfTable PetAttrTipsConf;

}  // namespace cfg
