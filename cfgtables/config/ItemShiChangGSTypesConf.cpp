/*
 * Feeds the public-notice market's rows to the shared category table.
 */
#include "cfgtables/config/ItemShiChangGSTypesConf.hpp"

#include "cfgtables/shared/MarketCategoryRows.hpp"

namespace cfg {

ItemShiChangGSTypesConfTable ItemShiChangGSTypesConf;

RowSource<MarketCategoryRow> ItemShiChangGSTypesConfTable::moduleRows() {
  return market::noticeMarketRows();
}

void ItemShiChangGSTypesConfTable::build(const RowSource<MarketCategoryRow>& source) {
  // The base class name is needed: a plain build(source) would call this method again without end.
  MarketCategoryTable::build(source);
}

}  // namespace cfg
