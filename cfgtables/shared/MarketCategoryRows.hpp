#pragma once
// The rows of the two market category trees, made by the compiler from compact tables
// (MarketCategoryRows.cpp): the market's own, and the public-notice market's, which are taken
// from them. Both lie in static storage. Internal to the library.
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/MarketCategory.hpp"

namespace cfg::market {

// The 528 rows of the market's tree, in their order.
StaticRows<MarketCategoryRow> marketRows() noexcept;
// The 204 rows of the public-notice market's tree, in their order.
StaticRows<MarketCategoryRow> noticeMarketRows() noexcept;

}  // namespace cfg::market
