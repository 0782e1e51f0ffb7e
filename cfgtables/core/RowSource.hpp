#pragma once
// Where a build step takes its rows from.
//
// A build step takes a `RowSource`: rows at addresses that stay put for as long as the table
// keeps the source's owner, handed out one at a time and in order. The table keeps pointers to
// them; it copies no row. A source is one of:
//   - rows in static storage, the module's own above all: `rowsInPlace(kRows)`. The table points
//     at them where the compiler put them, and the load costs no copy. Only an array in static
//     storage compiles there.
//   - rows made at run time, handed over in a `SuppliedRows` (core/SuppliedRows.hpp), which the
//     table then owns with every text and list copied into it.
//   - `rowsFrom(rows)`: copies of rows held elsewhere (a test's fixture in a vector, or rows
//     copied out of another table, say), owned by the source with copies of every text and list
//     they view (core/SuppliedRows.hpp).
// `throwingAt(source, k)` gives the rows of `source` but throws before row k, for tests of a
// build step that fails part way.
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace cfg {

template <class Row>
class SuppliedRows;

// Rows in static storage. Made by `rowsInPlace`, which the compiler checks.
template <class Row>
class StaticRows {
 public:
  constexpr std::span<const Row> rows() const noexcept { return rows_; }
  // Rows `first` to `first + count - 1` of these: still in static storage.
  constexpr StaticRows subrange(std::size_t first, std::size_t count) const {
    return StaticRows(rows_.subspan(first, count));
  }

 private:
  template <class R, std::size_t N>
  friend consteval StaticRows<R> rowsInPlace(const R (&rows)[N]) noexcept;
  template <class R, std::size_t N>
  friend consteval StaticRows<R> rowsInPlace(const std::array<R, N>& rows) noexcept;
  constexpr explicit StaticRows(std::span<const Row> rows) noexcept : rows_(rows) {}
  std::span<const Row> rows_;
};

// The rows of a constant array in static storage (a namespace-scope or `static` constexpr
// array), to be pointed at where they are. An array on the stack is not a constant and does not
// compile; nor does a mutable one, whose rows could change under the table.
template <class Row, std::size_t N>
consteval StaticRows<Row> rowsInPlace(const Row (&rows)[N]) noexcept {
  return StaticRows<Row>(std::span<const Row>(rows, N));
}
template <class Row, std::size_t N>
consteval StaticRows<Row> rowsInPlace(const std::array<Row, N>& rows) noexcept {
  return StaticRows<Row>(std::span<const Row>(rows.data(), N));
}
// Mutable rows can change under the table: make the array constexpr, or hand the rows over in a
// SuppliedRows.
template <class Row, std::size_t N>
StaticRows<Row> rowsInPlace(Row (&rows)[N]) = delete;  // mutable rows: make the array constexpr
template <class Row, std::size_t N>
StaticRows<Row> rowsInPlace(std::array<Row, N>& rows) = delete;  // mutable: make it constexpr

template <class Row>
class RowSource {
 public:
  RowSource(StaticRows<Row> rows) noexcept : rows_(rows.rows()) {}

  // Calls fn(row) for every row in order; `row` keeps its address while owner() is kept.
  template <class Fn>
  void operator()(Fn&& fn) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (i + 1 == failAt_) fail();
      fn(rows_[i]);
    }
  }

  // For a build that takes the rows at once rather than one at a time: the rows it takes (all of
  // them, or those before the row at which the source fails), after which failIfFailing() throws
  // as the walk would have.
  std::span<const Row> rowsBeforeFailure() const noexcept {
    return failAt_ == 0 || failAt_ > rows_.size() ? rows_ : rows_.first(failAt_ - 1);
  }
  void failIfFailing() const {
    if (failAt_ != 0 && failAt_ <= rows_.size()) fail();
  }

  // All the rows, failing or not: for a build that takes them at once.
  std::span<const Row> rows() const noexcept { return rows_; }
  // The row number (from 1) before which the source throws, or 0.
  std::size_t failsAt() const noexcept { return failAt_; }
  // What keeps the rows where they are: empty for rows in static storage.
  const std::shared_ptr<const void>& owner() const noexcept { return owner_; }

  template <class R>
  friend RowSource<R> throwingAt(RowSource<R> inner, std::size_t k);

 private:
  friend class SuppliedRows<Row>;
  RowSource(std::span<const Row> rows, std::shared_ptr<const void> owner) noexcept
      : rows_(rows), owner_(std::move(owner)) {}
  [[noreturn]] void fail() const {
    throw std::runtime_error("row source failed at row " + std::to_string(failAt_));
  }

  std::span<const Row> rows_;
  std::shared_ptr<const void> owner_;
  std::size_t failAt_ = 0;
};

// The rows of `inner`, but the source throws before its row number `k` (from 1).
template <class Row>
RowSource<Row> throwingAt(RowSource<Row> inner, std::size_t k) {
  inner.failAt_ = k;
  return inner;
}

}  // namespace cfg
