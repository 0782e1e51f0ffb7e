#pragma once
// Small helpers that every keyed table shares.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/SuppliedRows.hpp"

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
// A number finds a row only by its integer key: use findRowByNumber (a plain conversion would
// compare as a double, and NaN or a fraction would find a neighbour).
template <class Map>
typename Map::mapped_type findRow(const Map& map, NumberArg key) = delete;

// A new list of the rows of `map` for which pred(row) holds, in the map's order.
template <class Map, class Pred>
std::vector<typename Map::mapped_type> rowsWhere(const Map& map, Pred pred) {
  std::vector<typename Map::mapped_type> rows;
  for (const auto& entry : map) {
    if (pred(*entry.second)) rows.push_back(entry.second);
  }
  return rows;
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
    rows.take(source, [&](const Row& stored) {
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

// Lists in build order, for the tables whose rows are found by their place in the list (from 1)
// rather than by a key of their own.
//
// Straight: `rows` is emptied, then takes each row of `source` at once, so a source that throws
// part way leaves the rows it gave before.
template <class Row>
void collectList(const RowSource<Row>& source, RowStore<Row>& rows) {
  rows.clear();
  rows.take(source);
}
// Private: the rows go into a store of the build step's own, handed to `rows` after the last,
// so a source that throws part way leaves `rows` empty.
template <class Row>
void publishList(const RowSource<Row>& source, RowStore<Row>& rows) {
  rows.clear();
  RowStore<Row> fresh;
  collectList(source, fresh);
  rows = std::move(fresh);
}

// The row at `position` (from 1) of a list, or nullptr: also for a fraction or NaN.
template <class Row>
const Row* findAt(const RowStore<Row>& rows, double position) {
  const auto at = wholeKey(position);
  if (!at || *at < 1 || static_cast<std::uint64_t>(*at) > rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(*at - 1)];
}

// A new list of the rows of `rows` for which pred(row) holds, in list order.
template <class Row, class Pred>
std::vector<const Row*> rowsWhere(const RowStore<Row>& rows, Pred pred) {
  std::vector<const Row*> found;
  for (const Row& row : rows) {
    if (pred(row)) found.push_back(&row);
  }
  return found;
}

}  // namespace cfg
