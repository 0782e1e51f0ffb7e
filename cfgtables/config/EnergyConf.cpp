/*
 * Spreads a short list of price steps into one price per purchase at compile time, publishes the
 * resulting list through build, and answers price lookups from it. Both lookups call requireBuilt
 * before touching the list, and both fall back on its last entry when no price matches.
 */
#include "cfgtables/config/EnergyConf.hpp"

#include <array>
#include <iterator>

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

EnergyConfTable EnergyConf;

namespace {

// Purchases first to last, gold: the price rises in steps over the day's purchases.
struct PriceStep {
  int first, last, gold;
};
constexpr PriceStep kSteps[] = {{1, 2, 50}, {3, 6, 100}, {7, 11, 200}, {12, 16, 400}};

// The prices of purchases 1 to 16, in order.
constexpr auto kPrices = [] {
  // The end of the last step sizes the array, here 16, so the steps must stay in ascending order.
  // A purchase that no step covers would keep price 0.
  std::array<int, kSteps[std::size(kSteps) - 1].last> prices{};
  for (const PriceStep& step : kSteps) {
    for (int count = step.first; count <= step.last; ++count) prices[count - 1] = step.gold;
  }
  return prices;
}();

}  // namespace

RowSource<int> EnergyConfTable::moduleRows() { return rowsInPlace(kPrices); }

void EnergyConfTable::build(const RowSource<int>& source) { publishFrom(source); }

std::optional<int> EnergyConfTable::lastPrice() const {
  if (rows_.empty()) return std::nullopt;
  return rows_[rows_.size() - 1];
}

std::optional<int> EnergyConfTable::getNeedGoldByCount(std::optional<NumberArg> count) const {
  requireBuilt();
  if (!count) return lastPrice();
  if (const int* price = findAt(rows_, *count)) return *price;
  return lastPrice();
}

std::optional<int> EnergyConfTable::getNeedGoldByCount(TextArg) const {
  requireBuilt();
  return lastPrice();
}

}  // namespace cfg
