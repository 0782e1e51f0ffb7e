#pragma once
// Lookups that the keyed tables share beyond findRow and findRowByNumber (core/Lookup.hpp):
//   - composite keys whose parts a caller passes as numbers or texts (KeyPart,
//     core/Arguments.hpp), any of them absent;
//   - straight publishing into two maps at once;
//   - a new map of the rows of a map that pass a test, keyed anew (the per-group views).
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

// The composite key of `parts` joined by "_" in the given order: a number part by its decimal
// text, a text part as it stands. Nothing when a part is absent or a number part is not a whole
// number (compositeKey's rule: no row has such a key).
CFGTABLES_API std::optional<std::string> compositeKeyOf(
    std::initializer_list<std::optional<KeyPart>> parts);

// The row under the composite key of `parts`, or nullptr when there is no such key or a part is
// absent or a fraction.
template <class Map>
typename Map::mapped_type findRowByParts(const Map& map,
                                         std::initializer_list<std::optional<KeyPart>> parts) {
  const auto key = compositeKeyOf(parts);
  return key ? findRow(map, *key) : nullptr;
}

// Straight publishing into two maps: as collectRows into `first` under firstKey(row), and every
// stored row also into `second` under secondKey(row), the later row winning in each. A source
// that throws part way leaves the rows stored before it in the store and in both maps.
template <class Row, class Map1, class Key1, class Map2, class Key2>
void collectRowsByTwoKeys(const RowSource<Row>& source, RowStore<Row>& rows, Map1& first,
                          Key1 firstKey, Map2& second, Key2 secondKey) {
  detail::MapFiller<Map2> filler{second};
  try {
    collectRows(source, rows, first, firstKey,
                [&](const Row& row) { filler.put(secondKey(row), &row); });
  } catch (...) {
    filler.finish();
    throw;
  }
  filler.finish();
}

// A new map of the rows of `map` for which keep(row) holds, each under keyOf(row); of two rows
// under one new key the one visited later (in `map`'s key order) stays. The rows are the
// table's own.
template <class Key, class Map, class Keep, class KeyOf>
FlatMap<Key, typename Map::mapped_type> selectRows(const Map& map, Keep keep, KeyOf keyOf) {
  std::vector<std::pair<Key, typename Map::mapped_type>> entries;
  for (const auto& [key, row] : map) {
    if (keep(*row)) entries.emplace_back(keyOf(*row), row);
  }
  FlatMap<Key, typename Map::mapped_type> selected;
  selected.assign(std::move(entries));
  return selected;
}

}  // namespace cfg
