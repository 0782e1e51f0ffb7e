#include "cfgtables/config/EnergyConf.hpp"

#include "cfgtables/core/Lookup.hpp"

namespace cfg {

EnergyConfTable EnergyConf;

namespace {

// Purchases first to last, gold: the price rises in steps over the day's purchases.
struct PriceStep {
  int first, last, gold;
};
constexpr PriceStep kSteps[] = {{1, 2, 50}, {3, 6, 100}, {7, 11, 200}, {12, 16, 400}};

}  // namespace

RowSource<int> EnergyConfTable::moduleRows() {
  return [](const RowSink<int>& sink) {
    for (const PriceStep& step : kSteps) {
      for (int count = step.first; count <= step.last; ++count) sink(step.gold);
    }
  };
}

void EnergyConfTable::build(const RowSource<int>& source) {
  beginBuild();
  publishList(source, data_);
  markBuilt();
}

std::optional<int> EnergyConfTable::lastPrice() const {
  if (data_.empty()) return std::nullopt;
  return data_[data_.size() - 1];
}

std::optional<int> EnergyConfTable::getNeedGoldByCount(std::optional<NumberArg> count) const {
  requireBuilt();
  if (!count) return lastPrice();
  if (const int* price = findAt(data_, *count)) return *price;
  return lastPrice();
}

std::optional<int> EnergyConfTable::getNeedGoldByCount(TextArg) const {
  requireBuilt();
  return lastPrice();
}

}  // namespace cfg
