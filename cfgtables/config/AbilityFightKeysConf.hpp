#pragma once
// AbilityFightKeys: the 17 percentage fight abilities, numbered 1 to 17 by a numbering of their
// own (not attribute numbers), with the same value formatting as the attributes.
//
// Built once by `build`, published after the last row; read-only after. One thread.
#include <cstdint>
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

class CFGTABLES_API AbilityFightKeysConfTable : public Table {
 public:
  struct Row {
    int index = 0;  // fightAbilityIndex, 1 to 17
    Text name;
    int unit = 1;
    double scale = 10;
    int show = 0;
    Text desc;
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  AbilityFightKeysConfTable() : Table("AbilityFightKeys") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  const Map& data() const noexcept { return data_; }

  // The row of a fight-ability index, or nullptr.
  const Row* getDataById(NumberArg index) const;
  // value / scale as "<decimal text>%" for a percent unit, else rounded up; an unknown or
  // absent index gives `value` back unchanged.
  NumberOrText changeDataByIndex(std::optional<NumberArg> index, NumberArg value) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API AbilityFightKeysConfTable AbilityFightKeys;

}  // namespace cfg
