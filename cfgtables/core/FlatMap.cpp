/*
 * Sorts pairs of key and position in place, by key first and, among equal keys, by position.
 */
#include "cfgtables/core/FlatMap.hpp"

#include <algorithm>

namespace cfg::detail {

void sortKeyPositions(std::vector<std::pair<std::int64_t, std::size_t>>& keys) {
  std::sort(keys.begin(), keys.end());
}

void sortKeyPositions(std::vector<std::pair<std::string_view, std::size_t>>& keys) {
  std::sort(keys.begin(), keys.end());
}

}  // namespace cfg::detail
