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
// as `insert_or_assign` would have it. `assignInKeyOrder` takes entries already in key order
// (equal keys in storing order), as the build steps' publishing hands them over
// (core/Publish.hpp), and so does not compile a sort of its own.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace cfg {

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
    const auto before = [](const value_type& a, const value_type& b) {
      return Compare{}(a.first, b.first);
    };
    // Rows mostly come in key order; then there is nothing to sort.
    if (!std::is_sorted(entries.begin(), entries.end(), before)) {
      std::stable_sort(entries.begin(), entries.end(), before);
    }
    assignInKeyOrder(std::move(entries));
  }
  // Replaces the contents by `entries`, given in key order, equal keys in storing order.
  void assignInKeyOrder(std::vector<value_type> entries) {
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
