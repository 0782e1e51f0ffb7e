#pragma once
// A map that views sorted keys and their values held elsewhere: the inner maps of a nested
// index, each a stretch of arrays that the index owns.
//
// It reads like a const std::map: find, contains, count, at, size, empty, and iteration in key
// order over (key, value) pairs, each made on the spot from the key and a reference to the
// stored value (so `&it->second` and `&at(key)` are the value's own address). Keys are sorted
// with no key twice. Integer keys that run without a gap (star levels 1 to 10, say) are not
// stored at all: the view keeps the first, and find goes straight to the value.
#include <concepts>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace cfg {

template <class Key, class Value>
class FlatMapView {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, const Value&>;
  using size_type = std::size_t;

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::pair<Key, const Value&>;
    using difference_type = std::ptrdiff_t;
    using reference = value_type;
    struct pointer {
      value_type pair;
      const value_type* operator->() const noexcept { return &pair; }
    };

    constexpr const_iterator() = default;
    constexpr value_type operator*() const noexcept {
      return {map_->keyAt(at_), map_->values_[at_]};
    }
    constexpr pointer operator->() const noexcept { return {**this}; }
    constexpr const_iterator& operator++() noexcept {
      ++at_;
      return *this;
    }
    constexpr const_iterator operator++(int) noexcept {
      const_iterator before = *this;
      ++at_;
      return before;
    }
    friend constexpr bool operator==(const const_iterator& a, const const_iterator& b) noexcept {
      return a.at_ == b.at_;
    }

   private:
    friend class FlatMapView;
    constexpr const_iterator(const FlatMapView* map, std::size_t at) noexcept
        : map_(map), at_(at) {}
    const FlatMapView* map_ = nullptr;
    std::size_t at_ = 0;
  };
  using iterator = const_iterator;

  constexpr FlatMapView() = default;
  // `size` values with their sorted keys.
  constexpr FlatMapView(const Key* keys, const Value* values, std::size_t size) noexcept
      : keys_(keys), values_(values), size_(size) {}
  // `size` values under the keys first, first + 1, ... (integer keys only).
  constexpr FlatMapView(Key first, const Value* values,
                        std::size_t size) noexcept requires std::integral<Key>
      : values_(values), size_(size), low_(first) {}

  constexpr std::size_t size() const noexcept { return size_; }
  constexpr bool empty() const noexcept { return size_ == 0; }
  constexpr const_iterator begin() const noexcept { return {this, 0}; }
  constexpr const_iterator end() const noexcept { return {this, size_}; }

  template <class K>
  constexpr const_iterator find(const K& key) const noexcept {
    if constexpr (std::integral<Key> && std::integral<K>) {
      if (!keys_) {
        if (std::cmp_less(key, low_)) return end();
        const auto at = static_cast<unsigned long long>(key) -
                        static_cast<unsigned long long>(static_cast<long long>(low_));
        return {this, at < size_ ? static_cast<std::size_t>(at) : size_};
      }
    }
    std::size_t low = 0, high = size_;
    while (low < high) {
      const std::size_t mid = low + (high - low) / 2;
      if (keys_[mid] < key) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    return {this, low < size_ && !(key < keys_[low]) ? low : size_};
  }
  template <class K>
  constexpr bool contains(const K& key) const noexcept {
    return find(key) != end();
  }
  template <class K>
  constexpr std::size_t count(const K& key) const noexcept {
    return contains(key) ? 1 : 0;
  }
  template <class K>
  constexpr const Value& at(const K& key) const {
    const const_iterator it = find(key);
    if (it == end()) throw std::out_of_range("cfg::FlatMapView::at: no such key");
    return values_[it.at_];
  }

 private:
  struct NoKey {};
  constexpr Key keyAt(std::size_t at) const noexcept {
    if constexpr (std::integral<Key>) {
      if (!keys_) return static_cast<Key>(low_ + static_cast<Key>(at));
    }
    return keys_[at];
  }

  const Key* keys_ = nullptr;  // nullptr: integer keys from low_ without a gap
  const Value* values_ = nullptr;
  std::size_t size_ = 0;
  [[no_unique_address]] std::conditional_t<std::integral<Key>, Key, NoKey> low_{};
};

}  // namespace cfg
