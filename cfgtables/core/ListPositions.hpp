#pragma once
// Positions in lists numbered from 1.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Keys.hpp"

namespace cfg {

// The index (from 0) of position `position` (from 1) in a list of `length` entries, or nothing
// for a position outside the list or that is not a whole number.
inline std::optional<std::size_t> listIndex(NumberArg position, std::size_t length) noexcept {
  const auto whole = wholeKey(position);
  if (!whole || *whole < 1 || static_cast<std::uint64_t>(*whole) > length) return std::nullopt;
  return static_cast<std::size_t>(*whole - 1);
}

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
