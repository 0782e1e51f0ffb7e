#pragma once
// The list fields of rows that the module carries as literal data.
//
// A `List<T>` is a read-only view of a list written inline in a row's initializer, held in
// static storage with the row: no allocation when the table is built. In a row literal the list
// takes two pairs of braces, `.items = {{611, 612}}`, and nothing or `{}` for an empty list.
// The elements live as long as the row that was initialised with them, so only aggregate
// initialisation of a row (not a copy of a temporary list) may fill one.
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace cfg {

template <class T>
struct List {
  using value_type = T;
  using const_iterator = const T*;
  using iterator = const T*;
  using size_type = std::size_t;

  std::initializer_list<T> items;

  constexpr std::size_t size() const noexcept { return items.size(); }
  constexpr bool empty() const noexcept { return items.size() == 0; }
  constexpr const T* begin() const noexcept { return items.begin(); }
  constexpr const T* end() const noexcept { return items.end(); }
  constexpr const T* data() const noexcept { return items.begin(); }
  constexpr const T& operator[](std::size_t i) const noexcept { return items.begin()[i]; }
  constexpr const T& front() const noexcept { return *items.begin(); }
  constexpr const T& back() const noexcept { return items.end()[-1]; }
  std::vector<T> toVector() const { return std::vector<T>(items.begin(), items.end()); }

  friend constexpr bool operator==(const List& a, const List& b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!(a[i] == b[i])) return false;
    return true;
  }
};

}  // namespace cfg
