#pragma once
// How a build step publishes the rows of its source: into a table's RowStore and keyed
// containers, in one of the two styles of core/Table.hpp.
//   - straight (collectRows, collectList): each row goes into the table's containers at once, so
//     a source that throws part way leaves the rows stored before the failure;
//   - private (publishRows, publishList): the rows go into containers of the build step's own,
//     handed to the table after the last row, so a failed build leaves no row at all.
// Of two rows under one key the later replaces the earlier.
#include <utility>
#include <vector>

#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/SuppliedRows.hpp"

namespace cfg {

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

}  // namespace cfg
