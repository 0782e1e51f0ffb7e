#pragma once
// StarGeneralStarMapConf: the four star-map layouts of the star generals' star-map view, by
// layout id 1 to 4, each seven points given as x, y pairs.
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after. One thread; nothing is locked.
#include <cstdint>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

struct CFGTABLES_API StarMapLayoutRow {
  int id = 0;             // the layout id; the row's key
  List<int> posArr = {};  // fourteen numbers: x, y of each of seven points
};

class CFGTABLES_API StarGeneralStarMapConfTable : public Table {
 public:
  using Row = StarMapLayoutRow;
  using Map = FlatMap<std::int64_t, const StarMapLayoutRow*>;

  StarGeneralStarMapConfTable() : Table("StarGeneralStarMapConf") {}

  static RowSource<StarMapLayoutRow> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<StarMapLayoutRow>& source = moduleRows());

  // The layouts by id; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The layout of an id, or nullptr.
  const StarMapLayoutRow* getInfoById(NumberArg id) const;

 private:
  RowStore<StarMapLayoutRow> rows_;
  Map data_;
};

extern CFGTABLES_API StarGeneralStarMapConfTable StarGeneralStarMapConf;

}  // namespace cfg
