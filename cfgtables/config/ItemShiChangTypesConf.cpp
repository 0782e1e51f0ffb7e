#include "cfgtables/config/ItemShiChangTypesConf.hpp"

#include <span>
#include <string_view>

#include "cfgtables/config/MarketCategoryRows.hpp"

namespace cfg {

ItemShiChangTypesConfTable ItemShiChangTypesConf;

RowSource<MarketCategoryRow> ItemShiChangTypesConfTable::moduleRows() {
  return [](const RowSink<MarketCategoryRow>& sink) { market::appendMarketRows(sink); };
}

}  // namespace cfg
