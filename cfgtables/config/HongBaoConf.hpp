#pragma once
// HongBaoConf: the red-envelope packages a player can hand out (price, number of shares,
// label), keyed by the composite key of package id and source ("1_0").
//
// Built once by `build`, published after the last row; read-only after. One thread; nothing is
// locked.
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedLookups.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API HongBaoRow {
  int id = 0;
  int costtype = 0;  // costType of the price
  int costvalue = 0;
  int playercount = 0;  // number of shares
  int playersouce = 0;  // source kind
  Text desc = {};
};

class CFGTABLES_API HongBaoConfTable : public KeyedTable<HongBaoRow, std::string> {
 public:
  HongBaoConfTable() : KeyedTable("HongBaoConf") {}

  // The module's own twelve packages.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The package under the key of `id`, "_" and `playersouce`, each part a number's decimal
  // text or a text as it stands: getInfo(3, 0) and getInfo("3", "0") find "3_0". A number that
  // is not whole finds nothing.
  const Row* getInfo(KeyPart id, KeyPart playersouce) const {
    return rowByParts({id, playersouce});
  }

  // A new list of the packages whose playersouce equals `playersouce`, by ascending id.
  std::vector<const Row*> getInfoBySouce(NumberArg playersouce) const;
};

extern CFGTABLES_API HongBaoConfTable HongBaoConf;

}  // namespace cfg
