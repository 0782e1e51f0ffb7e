#pragma once
// PetJingJiRewardConf: the pet arena's rewards by rank tier, seven tiers (highest first) in
// each of two reward types: rows 1 to 7 are type 1, rows 8 to 14 type 2.
//
// `data` is a list in build order, a row's `index` its position from 1. Rows are published
// straight: each goes into `data` as the build step meets it, so a failed build keeps the rows
// before the failure (and offers no operation). The module's rows lie in static storage; the
// table points at them. Read-only after the build; nothing is cached. One thread; nothing is
// locked.
#include <optional>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

struct CFGTABLES_API PetArenaRewardRow {
  int index = 0;   // 1 to 14, the row's position in `data`
  int type = 0;    // reward type, 1 or 2
  Text desc = {};  // the tier's label, ending in a full-width colon
  // itemQuads: groups of four numbers, item id, count, a third and a fourth value, stored and
  // handed out as given.
  List<int> items = {};
};

class CFGTABLES_API PetJingJiRewardConfTable : public Table {
 public:
  using Row = PetArenaRewardRow;
  using RowList = std::vector<const Row*>;

  PetJingJiRewardConfTable() : Table("PetJingJiRewardConf") {}

  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves the rows stored before it.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows in build order, whatever a build stored.
  const RowList& data() const noexcept { return data_; }

  // The table's own list.
  const RowList& getData() const;
  // A new list of the rows of reward type `jlType`, in the order of `data`; empty when no type
  // is given or no row has it. Made anew on every call.
  RowList getListDataByType(std::optional<NumberArg> jlType = std::nullopt) const;

 private:
  RowStore<Row> rows_;
  RowList data_;
};

extern CFGTABLES_API PetJingJiRewardConfTable PetJingJiRewardConf;

}  // namespace cfg
