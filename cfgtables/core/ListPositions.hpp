#pragma once
// Positions in lists numbered from 1.
#include <cstddef>
#include <cstdint>

namespace cfg {

// The length of a list kept as a map from positions 1, 2, 3, ...: the number of positions from
// 1 present without a gap (keys 1, 2, 3, 5 give 3; a map without key 1 gives 0). What a draw
// "from 1 to the length" of such a list and a walk "from position 1 to the first empty one"
// rest on.
template <class Map>
std::size_t listLength(const Map& map) {
  std::size_t n = 0;
  for (auto it = map.lower_bound(std::int64_t{1});
       it != map.end() && it->first == static_cast<std::int64_t>(n + 1); ++it) {
    ++n;
  }
  return n;
}

}  // namespace cfg
