#pragma once
// Small helpers that every keyed table shares.
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"

namespace cfg {

// The row stored under `key`, or nullptr.
template <class Map, class Key>
typename Map::mapped_type findRow(const Map& map, const Key& key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}
template <class Map>
typename Map::mapped_type findRow(const Map& map, TextArg key) {
  return findRow(map, key.view());
}

// The row stored under the integer key of `number` (wholeKey), or nullptr: a fraction, NaN or
// an absent number finds nothing.
template <class Map>
typename Map::mapped_type findRowByNumber(const Map& map, std::optional<NumberArg> number) {
  const auto key = number ? wholeKey(*number) : std::nullopt;
  return key ? findRow(map, *key) : nullptr;
}

namespace detail {

// Stores (key, row) pairs into a map, the later of two under one key winning: a tree map takes
// each at once, a FlatMap gathers them and sorts once at the end.
template <class Map>
struct MapFiller {
  Map& map;
  template <class K, class V>
  void put(K&& key, V value) {
    map.insert_or_assign(std::forward<K>(key), value);
  }
  void finish() {}
};

template <class K, class V, class C>
struct MapFiller<FlatMap<K, V, C>> {
  FlatMap<K, V, C>& map;
  std::vector<std::pair<K, V>> entries{map.begin(), map.end()};
  template <class Key>
  void put(Key&& key, V value) {
    entries.emplace_back(std::forward<Key>(key), value);
  }
  void finish() { map.assign(std::move(entries)); }
};

}  // namespace detail

// Straight publishing: takes every row of `source` into `rows` and stores it in `map` under
// keyOf(row); of two rows under one key the later replaces the earlier. `each(row)` is called
// for every stored row. A source that throws part way leaves the rows stored before it, in the
// store and in the map.
template <class Row, class Map, class KeyOf, class Each = void (*)(const Row&)>
void collectRows(
    const RowSource<Row>& source, RowStore<Row>& rows, Map& map, KeyOf keyOf,
    Each each = [](const Row&) {}) {
  detail::MapFiller<Map> filler{map};
  try {
    source([&](Row row) {
      const Row& stored = rows.add(std::move(row));
      filler.put(keyOf(stored), &stored);
      each(stored);
    });
  } catch (...) {
    filler.finish();
    throw;
  }
  filler.finish();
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

// Private publishing of a list: takes every row of `source` into a store and a list in source
// order of the build step's own, and hands both to the table only after the last row. Whatever
// the table held before is dropped first, so a build that fails part way leaves no rows at all.
template <class Row>
void publishList(const RowSource<Row>& source, RowStore<Row>& rows, std::vector<const Row*>& list) {
  list.clear();
  rows.clear();
  RowStore<Row> newRows;
  std::vector<const Row*> newList;
  source([&](Row row) { newList.push_back(&newRows.add(std::move(row))); });
  rows = std::move(newRows);
  list = std::move(newList);
}

// A new list of the rows of `list` for which pred(row) holds, in list order.
template <class Row, class Pred>
std::vector<const Row*> rowsWhere(const std::vector<const Row*>& list, Pred pred) {
  std::vector<const Row*> rows;
  for (const Row* row : list) {
    if (pred(*row)) rows.push_back(row);
  }
  return rows;
}

}  // namespace cfg
