#pragma once
// AbilityFightKeys: the 17 percentage fight abilities, numbered 1 to 17 by a numbering of their
// own (not attribute numbers), with the same value formatting as the attributes.
//
// Rows are kept by index in `data`, published after the last row (a build that fails publishes
// none); read-only after. The module's rows lie in static storage and the table points at them.
// One thread; nothing is locked.
#include <optional>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// One fight ability; every one is a percentage at scale 10, never shown.
struct CFGTABLES_API AbilityFightKeysConfRow {
  int index = 0;  // fightAbilityIndex, 1 to 17
  Text name = {};
  int unit = 1;
  double scale = 10;
  int show = 0;
  Text desc = {};
};

class CFGTABLES_API AbilityFightKeysConfTable : public KeyedTable<AbilityFightKeysConfRow> {
 public:
  AbilityFightKeysConfTable() : KeyedTable("AbilityFightKeys") {}

  // The module's own 17 rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of a fight-ability index, or nullptr.
  const Row* getDataById(NumberArg index) const { return rowByNumber(index); }
  // value / scale as "<decimal text>%" for a percent unit, else rounded up; an unknown or
  // absent index gives `value` back unchanged.
  NumberOrText changeDataByIndex(std::optional<NumberArg> index, NumberArg value) const;
};

extern CFGTABLES_API AbilityFightKeysConfTable AbilityFightKeys;

}  // namespace cfg
