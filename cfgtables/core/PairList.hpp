#pragma once
// Pair lists: flat lists read two entries at a time from the start (key, value, key, value, ...).
// The number of pairs is half the length rounded down; an odd last entry is never read.
// Any list with size() and [] serves: a std::vector or a row's List.
#include <cstddef>

namespace cfg {

template <class Seq>
constexpr std::size_t pairCount(const Seq& list) noexcept {
  return list.size() / 2;
}

// Calls fn(first, second) for every whole pair, in order.
template <class Seq, class Fn>
void forEachPair(const Seq& list, Fn&& fn) {
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) fn(list[i], list[i + 1]);
}

}  // namespace cfg
