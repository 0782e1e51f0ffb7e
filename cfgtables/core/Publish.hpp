#pragma once
// How a build step publishes the rows of its source: into a table's RowStore and keyed
// containers, in one of the two styles of core/Table.hpp.
//   - straight (collectRows, collectList): each row goes into the table's containers at once, so
//     a source that throws part way leaves the rows stored before the failure;
//   - private (publishRows, publishList): the rows go into containers of the build step's own,
//     handed to the table after the last row, so a failed build leaves no row at all.
// Of two rows under one key the later replaces the earlier.
//
// A keyed map is filled from entries gathered in storing order and put in key order by one sort,
// compiled once in the library for every table keyed by a whole number or a text (Publish.cpp);
// other keys are sorted where the table is built.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/SuppliedRows.hpp"

namespace cfg {

namespace detail {

// Sorts the pairs by key, then position: since each position is stored once, equal keys stay in
// storing order.
CFGTABLES_API void sortKeyPositions(std::vector<std::pair<std::int64_t, std::size_t>>& keys);
CFGTABLES_API void sortKeyPositions(std::vector<std::pair<std::string_view, std::size_t>>& keys);

// What a key is sorted as by sortKeyPositions: a whole number as itself, a text as a view; void
// for a key that it does not sort.
template <class Key>
using SortKey = std::conditional_t<
    std::is_same_v<Key, std::int64_t>, std::int64_t,
    std::conditional_t<std::is_same_v<Key, std::string> || std::is_same_v<Key, std::string_view>,
                       std::string_view, void>>;

// Puts `entries`, gathered in storing order, in key order, equal keys in storing order: the
// sorted (key, position) pairs say which entry goes to each place, and the entries move there
// along the cycles of that permutation.
template <class K, class V>
void putInKeyOrder(std::vector<std::pair<K, V>>& entries) {
  const auto before = [](const std::pair<K, V>& a, const std::pair<K, V>& b) {
    return std::less<>{}(a.first, b.first);
  };
  // Rows mostly come in key order; then there is nothing to sort.
  if (std::is_sorted(entries.begin(), entries.end(), before)) return;
  if constexpr (std::is_void_v<SortKey<K>>) {
    std::stable_sort(entries.begin(), entries.end(), before);
  } else {
    std::vector<std::pair<SortKey<K>, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) keys.emplace_back(entries[i].first, i);
    sortKeyPositions(keys);
    // keys[place].second is the entry that goes to `place`; a place filled is marked as its own.
    for (std::size_t start = 0; start < keys.size(); ++start) {
      if (keys[start].second == start) continue;
      std::pair<K, V> moving = std::move(entries[start]);
      std::size_t place = start;
      while (keys[place].second != start) {
        const std::size_t from = keys[place].second;
        entries[place] = std::move(entries[from]);
        keys[place].second = place;
        place = from;
      }
      entries[place] = std::move(moving);
      keys[place].second = place;
    }
  }
}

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

template <class K, class V>
struct MapFiller<FlatMap<K, V>> {
  FlatMap<K, V>& map;
  std::vector<std::pair<K, V>> entries{map.begin(), map.end()};
  template <class Key>
  void put(Key&& key, V value) {
    entries.emplace_back(std::forward<Key>(key), value);
  }
  void finish() {
    putInKeyOrder(entries);
    map.assignInKeyOrder(std::move(entries));
  }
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
