#pragma once
// Finding the rows of a table: by key, by the whole key of a number, by position, by a test.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/Keys.hpp"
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
