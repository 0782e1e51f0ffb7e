#pragma once
// Small helpers that every keyed table shares.
#include <utility>

#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"

namespace cfg {

// The row stored under `key`, or nullptr.
template <class Map, class Key>
typename Map::mapped_type findRow(const Map& map, const Key& key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

// Takes every row of `source` into `rows` and stores it in `map` under keyOf(row); of two rows
// under one key the later replaces the earlier. `each(row)` is called for every stored row.
template <class Row, class Map, class KeyOf, class Each = void (*)(const Row&)>
void collectRows(
    const RowSource<Row>& source, RowStore<Row>& rows, Map& map, KeyOf keyOf,
    Each each = [](const Row&) {}) {
  source([&](Row row) {
    const Row& stored = rows.add(std::move(row));
    map.insert_or_assign(keyOf(stored), &stored);
    each(stored);
  });
}

// Private publishing: collects every row of `source` into a store and a map of the build step's
// own, and hands both to the table only after the last row. Whatever the table held before is
// dropped first, so a build that fails part way leaves it with no rows at all.
template <class Row, class Map, class KeyOf, class Each = void (*)(const Row&)>
void publishRows(
    const RowSource<Row>& source, RowStore<Row>& rows, Map& map, KeyOf keyOf,
    Each each = [](const Row&) {}) {
  map.clear();
  rows.clear();
  RowStore<Row> newRows;
  Map newMap;
  collectRows(source, newRows, newMap, keyOf, each);
  rows = std::move(newRows);
  map = std::move(newMap);
}

}  // namespace cfg
