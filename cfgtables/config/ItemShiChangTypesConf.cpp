/*
 * Feeds the trading market's rows to the shared category table.
 */
#include "cfgtables/config/ItemShiChangTypesConf.hpp"

#include "cfgtables/shared/MarketCategoryRows.hpp"

namespace cfg {

ItemShiChangTypesConfTable ItemShiChangTypesConf;

RowSource<MarketCategoryRow> ItemShiChangTypesConfTable::moduleRows() {
  return market::marketRows();
}

void ItemShiChangTypesConfTable::build(const RowSource<MarketCategoryRow>& source) {
  // Qualified to reach the base class's build; unqualified, the call would recurse into this one.
  MarketCategoryTable::build(source);
}

}  // namespace cfg
