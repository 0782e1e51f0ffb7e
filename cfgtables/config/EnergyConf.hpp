#pragma once
// EnergyConf: the two energy caps and the gold price of each energy purchase of the day, by the
// purchase's number from 1.
//
// The caps are constants: they exist whatever becomes of the build. The prices are a list in
// purchase order, published after the last (a failed build publishes none and leaves the price
// lookup unavailable). The module's prices are made by the compiler from the price steps and lie
// in static storage; the table points at them. One thread builds and reads it; nothing is
// locked.
#include <optional>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/ListTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"

namespace cfg {

class CFGTABLES_API EnergyConfTable : public ListTable<int> {
 public:
  // The cap up to which energy recovers by itself.
  static constexpr int maxEnergy = 120;
  // The cap of energy from recovery and purchases together.
  static constexpr int maxBuyEnergy = 999;

  EnergyConfTable() : ListTable("EnergyConf") {}

  // The module's own prices of purchases 1 to 16.
  static RowSource<int> moduleRows();
  // Builds the price list from `source`; a source that throws leaves no price published.
  void build(const RowSource<int>& source = moduleRows());

  // The price of purchase `count` (a whole number from 1 to the list's length); any other count
  // (0, negative, past the list, a fraction, any text, no count) pays the last price. Nothing
  // only while the list is empty.
  std::optional<int> getNeedGoldByCount(std::optional<NumberArg> count = std::nullopt) const;
  std::optional<int> getNeedGoldByCount(TextArg count) const;

 private:
  std::optional<int> lastPrice() const;
};

extern CFGTABLES_API EnergyConfTable EnergyConf;

}  // namespace cfg
