#pragma once
// The rows of the market's category tree, produced from compact tables (MarketCategoryRows.cpp);
// the public-notice market takes its rows from them. Internal to the library.
#include "cfgtables/config/MarketCategory.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg::market {

// Hands the 528 rows of the market's tree to `sink`, in their order.
void appendMarketRows(const RowSink<MarketCategoryRow>& sink);

}  // namespace cfg::market
