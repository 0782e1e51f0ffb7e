#include "cfgtables/config/ItemShiChangGSTypesConf.hpp"

#include <algorithm>
#include <vector>

#include "cfgtables/config/MarketCategoryRows.hpp"

namespace cfg {

ItemShiChangGSTypesConfTable ItemShiChangGSTypesConf;

namespace {

using Row = MarketCategoryRow;

// The first-level categories kept, in the order of their blocks, with their weight here.
constexpr struct {
  int firstType;
  int weight;
} kBlocks[] = {{1, 1}, {2, 2}, {3, 3}, {10, 4}, {12, 5}, {15, 6}, {16, 16}};

// Of "召唤兽培养", these second-level entries are left out with everything under them, and of its
// "星能卡", these third-level entries.
constexpr int kPetTrainingLeftOut[] = {1, 2, 5, 6, 8, 9, 10, 13, 15};
constexpr int kStarCardsLeftOut[] = {60, 63, 64, 65, 66, 67, 68};
// Its all entry shows the icon of "星能卡", the first entry kept.
constexpr int kPetTrainingAllIcon = 7000;

template <class List>
bool holds(const List& list, int value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

bool kept(const Row& row) {
  switch (row.firstType) {
    case 3:
      return !holds(kPetTrainingLeftOut, row.secondType) &&
             !(row.secondType == 3 && holds(kStarCardsLeftOut, row.thirdType));
    case 10:  // the first-level row and "上古的藏宝图" alone
      return row.secondType == -1 || (row.secondType == 3 && row.thirdType == -1);
    default:
      return true;
  }
}

}  // namespace

RowSource<Row> ItemShiChangGSTypesConfTable::moduleRows() {
  return [](const RowSink<Row>& sink) {
    std::vector<Row> market;
    market.reserve(528);
    market::appendMarketRows([&market](Row row) { market.push_back(std::move(row)); });
    for (const auto& block : kBlocks) {
      for (const Row& row : market) {
        if (row.firstType != block.firstType || !kept(row)) continue;
        Row copy = row;
        copy.weight = block.weight;
        if (copy.firstType == 3 && copy.secondType == 0) copy.secondIcon = kPetTrainingAllIcon;
        sink(std::move(copy));
      }
    }
  };
}

}  // namespace cfg
