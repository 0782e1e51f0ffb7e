#pragma once
// The list fields of rows.
//
// A `List<T>` is a read-only view of elements that cannot outlive what it views: elements the
// compiler places in static storage, or elements copied into the `SuppliedRows` of a table,
// which last as long as the table (core/SuppliedRows.hpp). A row literal writes a list as
//
//   .items = list<611, 612>                 numbers, or records whose fields are numbers
//   .names = texts<"全部", "30级">           texts
//   .stages = listOf<kStages>               a named constexpr array (records with texts, say)
//
// and leaves an empty list out or writes `{}`. Each of these is checked by the compiler: the
// elements of `list` and `texts` are template constants, and `listOf` takes only a constant
// array in static storage. A braced list (`{{7, 8}}`), a runtime value, an array on the stack
// or a mutable array does not become a `List`, so a list cannot dangle or change.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "cfgtables/core/Text.hpp"

namespace cfg {

template <class Row>
class SuppliedRows;

namespace detail {

// A string literal as a template argument.
template <std::size_t N>
struct LiteralChars {
  char chars[N] = {};
  consteval LiteralChars(const char (&literal)[N]) { std::copy_n(literal, N, chars); }
};

template <class T, auto... V>
struct ListValues {
  static constexpr T values[] = {static_cast<T>(V)...};
};
template <LiteralChars... S>
struct TextValues {
  static constexpr Text values[] = {Text(S.chars)...};
};

template <auto& A>
using ArrayType = std::remove_reference_t<decltype(A)>;

}  // namespace detail

template <auto... V>
struct ListLiteral {};
template <detail::LiteralChars... S>
struct TextsLiteral {};
template <auto& A>
struct ArrayLiteral {};

// An array that `listOf` can view: a constant one (`constexpr`, or `const` in static storage).
// A mutable array can change after the list is made: copy it with rows.list(array) instead.
template <auto& A>
concept ConstantArray = std::is_array_v<detail::ArrayType<A>> &&
    std::is_const_v<detail::ArrayType<A>>;  // a mutable one: copy it, rows.list(array)

// The list literals: `list<1, 2>`, `texts<"a", "b">`, `listOf<kArray>`.
template <auto... V>
inline constexpr ListLiteral<V...> list{};
template <detail::LiteralChars... S>
inline constexpr TextsLiteral<S...> texts{};
template <auto& A>
requires ConstantArray<A>
inline constexpr ArrayLiteral<A> listOf{};

template <class T>
class List {
 public:
  using value_type = T;
  using const_iterator = const T*;
  using iterator = const T*;
  using size_type = std::size_t;

  constexpr List() noexcept = default;
  template <auto... V>
  consteval List(ListLiteral<V...>) noexcept {
    if constexpr (sizeof...(V) > 0) {
      data_ = detail::ListValues<T, V...>::values;
      size_ = sizeof...(V);
    }
  }
  template <detail::LiteralChars... S>
  requires std::is_same_v<T, Text>
  consteval List(TextsLiteral<S...>) noexcept {
    if constexpr (sizeof...(S) > 0) {
      data_ = detail::TextValues<S...>::values;
      size_ = sizeof...(S);
    }
  }
  template <auto& A>
  requires std::is_same_v<std::remove_cvref_t<decltype(A[0])>, T>
  consteval List(ArrayLiteral<A>) noexcept
      : data_(A), size_(std::extent_v<std::remove_cvref_t<decltype(A)>>) {}
  // A list of other elements is not this list (a list of the same elements is copied as it is):
  // to copy values of another type, name the element type, rows.list<T>({...}).
  template <class U>
  List(const List<U>&) = delete;  // another element type: write rows.list<double>({1, 2})

  constexpr std::size_t size() const noexcept { return size_; }
  constexpr bool empty() const noexcept { return size_ == 0; }
  constexpr const T* begin() const noexcept { return data_; }
  constexpr const T* end() const noexcept { return data_ + size_; }
  constexpr const T* data() const noexcept { return data_; }
  constexpr const T& operator[](std::size_t i) const noexcept { return data_[i]; }
  constexpr const T& front() const noexcept { return data_[0]; }
  constexpr const T& back() const noexcept { return data_[size_ - 1]; }
  std::vector<T> toVector() const { return std::vector<T>(begin(), end()); }

  friend constexpr bool operator==(const List& a, const List& b) noexcept {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  template <class Row>
  friend class SuppliedRows;

  constexpr List(const T* data, std::size_t size) noexcept : data_(data), size_(size) {}

  const T* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace cfg
