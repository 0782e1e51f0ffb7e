#pragma once
// A map kept as one sorted array: what a table's keyed container is.
//
// A table's map is filled once, by its build step, and only read after; one sorted array serves
// that better than a tree: one allocation for the whole map instead of one per row, and a
// binary search over contiguous keys. It reads like a const std::map: find, contains, count, at,
// size, and iteration in key order over (key, value) pairs. Text keys are looked up without a
// temporary string (the comparison is transparent).
//
// `assign` takes the entries in the order they were stored; of equal keys the last one stays,
// as `insert_or_assign` would have it. A map keyed by a whole number or a text in the usual
// order is put in key order by one sort that the library compiles once (FlatMap.cpp), not one
// per table.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "cfgtables/core/Export.hpp"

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

// Puts `entries`, gathered in storing order, in key order, equal keys in storing order. Keys in
// the usual order (std::less) that sortKeyPositions sorts go through it: the sorted (key,
// position) pairs say which entry goes to each place, and the entries move there along the cycles
// of that permutation. Others are sorted here.
template <class Compare, class K, class V>
void putInKeyOrder(std::vector<std::pair<K, V>>& entries) {
  const auto before = [](const std::pair<K, V>& a, const std::pair<K, V>& b) {
    return Compare{}(a.first, b.first);
  };
  // Rows mostly come in key order; then there is nothing to sort.
  if (std::is_sorted(entries.begin(), entries.end(), before)) return;
  if constexpr (std::is_void_v<SortKey<K>> || !std::is_same_v<Compare, std::less<>>) {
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

}  // namespace detail

template <class Key, class Value, class Compare = std::less<>>
class FlatMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using iterator = const_iterator;
  using const_reverse_iterator = typename std::vector<value_type>::const_reverse_iterator;
  using reverse_iterator = const_reverse_iterator;
  using size_type = std::size_t;

  FlatMap() = default;

  // Replaces the contents by `entries`, given in storing order.
  void assign(std::vector<value_type> entries) {
    detail::putInKeyOrder<Compare>(entries);
    // Keep the last of each run of equal keys.
    std::size_t out = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (i + 1 < entries.size() && !Compare{}(entries[i].first, entries[i + 1].first)) continue;
      if (out != i) entries[out] = std::move(entries[i]);
      ++out;
    }
    entries.resize(out);
    entries.shrink_to_fit();
    entries_ = std::move(entries);
  }
  void clear() noexcept { entries_.clear(); }

  std::size_t size() const noexcept { return entries_.size(); }
  bool empty() const noexcept { return entries_.empty(); }
  const_iterator begin() const noexcept { return entries_.begin(); }
  const_iterator end() const noexcept { return entries_.end(); }
  const_reverse_iterator rbegin() const noexcept { return entries_.rbegin(); }
  const_reverse_iterator rend() const noexcept { return entries_.rend(); }

  template <class K>
  const_iterator find(const K& key) const {
    const auto it = lower_bound(key);
    return it != end() && !Compare{}(key, it->first) ? it : end();
  }
  template <class K>
  bool contains(const K& key) const {
    return find(key) != end();
  }
  template <class K>
  std::size_t count(const K& key) const {
    return contains(key) ? 1 : 0;
  }
  template <class K>
  const Value& at(const K& key) const {
    const auto it = find(key);
    if (it == end()) throw std::out_of_range("cfg::FlatMap::at: no such key");
    return it->second;
  }
  template <class K>
  const_iterator lower_bound(const K& key) const {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [](const value_type& e, const K& k) { return Compare{}(e.first, k); });
  }

 private:
  std::vector<value_type> entries_;
};

}  // namespace cfg
