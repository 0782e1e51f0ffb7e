#pragma once
// Helpers shared by the star-upgrade table's tests.
#include <vector>

namespace cfg::starup_test {

// The keys of an index map in key order (none for a null map).
std::vector<int> keysOf(const auto* map) {
  std::vector<int> keys;
  if (map) {
    for (const auto& [key, value] : *map) keys.push_back(key);
  }
  return keys;
}

// first, first + 1, ..., last.
inline std::vector<int> range(int first, int last) {
  std::vector<int> keys;
  for (int k = first; k <= last; ++k) keys.push_back(k);
  return keys;
}

}  // namespace cfg::starup_test
