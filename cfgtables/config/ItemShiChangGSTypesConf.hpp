#pragma once
// ItemShiChangGSTypesConf: the public-notice market's category tree, 204 categories taken from
// the market's own rows (ItemShiChangTypesConf): seven first-level categories, of which five
// under a weight of their own, one all entry with another icon, and the block of "召唤兽装备"
// moved after "饰品". The module's rows lie in static storage, made by the compiler from the
// market's rows (MarketCategoryRows.cpp); the table points at them. They are this table's own:
// the two tables share no row, and building one tree never builds the other. See
// MarketCategory.hpp for the tree and lookups.
//
// One thread builds and reads the table; nothing is locked.
#include "cfgtables/core/Export.hpp"
#include "cfgtables/shared/MarketCategory.hpp"

namespace cfg {

class CFGTABLES_API ItemShiChangGSTypesConfTable : public MarketCategoryTable {
 public:
  ItemShiChangGSTypesConfTable() : MarketCategoryTable("ItemShiChangGSTypesConf") {}

  // The module's 204 rows, by first-level block: "装备", "召唤兽", "召唤兽培养", "奇珍异宝",
  // "饰品", "召唤兽装备", "坐骑装备", each block in the market's row order.
  static RowSource<MarketCategoryRow> moduleRows();
  void build(const RowSource<MarketCategoryRow>& source = moduleRows());
};

extern CFGTABLES_API ItemShiChangGSTypesConfTable ItemShiChangGSTypesConf;

}  // namespace cfg
