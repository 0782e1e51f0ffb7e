#pragma once
// XingFuConf: the star talismans, inlaid items that raise an attribute in battle by the
// holder's level times a per-level factor; each row holds the factors of talisman levels 1 to 10
// and the description into which a level's factor is filled.
//
// Rows are kept by talisman id in `data`, published after the last row (a build that fails
// publishes none). The display-order list is made and sorted anew on every call; nothing is
// cached. Built once by `build`; read-only after. The module's rows are literal data in static
// storage. One thread; nothing is locked.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API TalismanRow {
  int index = 0;  // display position; first sort key
  int id = 0;     // the key; second sort key
  Text name = {};
  int icon = 0;
  int cType = 0;                 // 1 character talisman, 2 summoned-beast talisman
  Text cTypeDesc = {};           // the shown kind
  Text desc = {};                // holds "#num#" where a level's factor goes
  List<double> upgradeNum = {};  // the factor at talisman level 1 to 10
  int unlockCnt = 0;
  int upItemId = 0;          // the item that upgrades consume
  List<int> upItemCnt = {};  // the counts of upItemId
};

class CFGTABLES_API XingFuConfTable : public KeyedTable<TalismanRow> {
 public:
  XingFuConfTable() : KeyedTable("XingFuConf") {}

  // The module's own rows: talismans 1 to 7.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // A new list of every row, ascending by `index`, rows of equal `index` by `id`.
  std::vector<const Row*> getDataTb() const;
  // The row of a talisman id, or nullptr.
  const Row* getXingFuDataById(NumberArg id) const { return rowByNumber(id); }
  // The description of talisman `id` with every "#num#" replaced by the decimal text of the
  // factor of `level`: entry `level` of upgradeNum where there is one, else entry 1 (so an
  // absent level, 0, a fraction or a level past the list give entry 1), else 0. "" for an id
  // without a row.
  std::string getXingFuDescByIdLevel(NumberArg id,
                                     std::optional<NumberArg> level = std::nullopt) const;
};

extern CFGTABLES_API XingFuConfTable XingFuConf;

}  // namespace cfg
