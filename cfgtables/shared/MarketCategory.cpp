/*
 * Stores category rows as a flat list and links them into a tree of up to three levels when a
 * lookup first needs it. The build step only takes rows and drops earlier trees; placing puts
 * pointers to the rows into maps, with each row's children kept at that row's position. A lookup
 * then walks down one map for each number given. References to these maps last until the next
 * build step.
 */
#include "cfgtables/shared/MarketCategory.hpp"

#include <functional>
#include <string>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/Func.hpp"
#include "cfgtables/core/Keys.hpp"

namespace cfg {

namespace {

template <class T>
std::string listText(const List<T>& list) {
  std::string out = "{";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += ", ";
    if constexpr (std::is_arithmetic_v<T>) {
      out += decimalText(list[i]);
    } else {
      out += list[i];
    }
  }
  return out + "}";
}

std::string rowText(const MarketCategoryRow& row) {
  return Func::tbToString({
      {"typeName", std::string(row.typeName)},
      {"weight", double(row.weight)},
      {"firstType", double(row.firstType)},
      {"secondType", double(row.secondType)},
      {"thirdType", double(row.thirdType)},
      {"firstIcon", double(row.firstIcon)},
      {"secondIcon", double(row.secondIcon)},
      {"thirdIcon", double(row.thirdIcon)},
      {"lvTypeNames", listText(row.lvTypeNames)},
      {"lvTypeIdxs", listText(row.lvTypeIdxs)},
  });
}

// Hangs `row` under `key` of `map` when that slot is free; true when it did.
bool place(MarketCategoryTree& map, int key, const MarketCategoryRow& row) {
  // try_emplace leaves a taken slot untouched, so the earlier row stays.
  return map.try_emplace(key, &row).second;
}

const MarketCategoryRow* child(const MarketCategoryTree& map, std::optional<NumberArg> key) {
  // `key` must be present, as it is dereferenced untested; getDataByType checks before each call.
  const auto k = wholeKey(*key);
  if (!k) return nullptr;
  const auto it = map.find(*k);
  return it == map.end() ? nullptr : it->second;
}

}  // namespace

void MarketCategoryTable::build(const RowSource<MarketCategoryRow>& source) {
  beginBuild();
  tree_ = nullptr;
  builtTrees_.clear();
  confData_.clear();
  confData_.take(source);
  markBuilt();
}

void MarketCategoryTable::parstConfData() const {
  requireBuilt();
  // A repeated call places the rows as the first did; the faults were reported then.
  const bool report = !tree_;
  auto built = std::make_unique<Tree>();
  // One map for every row, leaves included, since lookups index by position without a bounds test.
  built->children.resize(confData_.size());
  for (const MarketCategoryRow& row : confData_) {
    // Rows (1,-1,-1), (1,2,-1), (1,2,5) land in turn at top[1], under 2 of the first row, and
    // under 5 of the second.
    if (row.firstType == -1) continue;
    const auto first = built->top.find(row.firstType);
    if (first == built->top.end()) {
      place(built->top, row.firstType, row);
      continue;
    }
    if (row.secondType == -1) continue;  // a repeated first-level row
    MarketCategoryTree& seconds = built->children[positionOf(*first->second)];
    const auto second = seconds.find(row.secondType);
    if (second == seconds.end()) {
      place(seconds, row.secondType, row);
      continue;
    }
    if (row.thirdType == -1) continue;  // a repeated second-level row
    // place() must stand before `report`: the other order would skip third-level rows on a
    // repeated call.
    if (!place(built->children[positionOf(*second->second)], row.thirdType, row) && report) {
      client().debugLog("配置错误 " + rowText(row));
    }
  }
  // Published only when complete, so an exception while placing leaves the previous tree current.
  builtTrees_.push_back(std::move(built));
  tree_ = builtTrees_.back().get();
}

const MarketCategoryTable::Tree& MarketCategoryTable::tree() const {
  requireBuilt();
  if (!tree_) parstConfData();
  return *tree_;
}

const MarketCategoryTree& MarketCategoryTable::children(
    const MarketCategoryRow& node) const noexcept {
  // std::less orders unrelated pointers too, which plain `<` does not guarantee for a foreign row.
  const std::less<const MarketCategoryRow*> before;
  if (!tree_ || before(&node, confData_.begin()) || !before(&node, confData_.end())) {
    return noChildren_;
  }
  return tree_->children[positionOf(node)];
}

const MarketCategoryTree& MarketCategoryTable::getData() const { return tree().top; }

const MarketCategoryRow* MarketCategoryTable::getDataByType(
    std::optional<NumberArg> firstType, std::optional<NumberArg> secondType,
    std::optional<NumberArg> thirdType) const {
  const Tree& built = tree();  // also when every argument is absent
  if (!firstType) return nullptr;
  const MarketCategoryRow* node = child(built.top, firstType);
  for (const auto& key : {secondType, thirdType}) {
    if (!node) return nullptr;
    if (key) node = child(built.children[positionOf(*node)], key);
  }
  return node;
}

}  // namespace cfg
