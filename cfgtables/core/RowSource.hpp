#pragma once
// Where a build step takes its rows from.
//
// A build step takes a `RowSource`: a function that hands rows, one at a time and in order, to
// the sink it is given. A table's default source gives the module's own rows; tests pass small
// fixture sources, including ones that throw at some row.
#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>

namespace cfg {

template <class Row>
using RowSink = std::function<void(Row)>;

template <class Row>
using RowSource = std::function<void(const RowSink<Row>&)>;

// A source that gives copies of `rows`, in order. `rows` must outlive the source.
template <class Row>
RowSource<Row> rowsFrom(std::span<const Row> rows) {
  return [rows](const RowSink<Row>& sink) {
    for (const Row& row : rows) sink(row);
  };
}

// A source that gives the rows of `inner` but throws before its row number `k` (from 1).
// For tests of a build step that fails part way.
template <class Row>
RowSource<Row> throwingAt(RowSource<Row> inner, std::size_t k) {
  return [inner = std::move(inner), k](const RowSink<Row>& sink) {
    std::size_t n = 0;
    inner([&](Row row) {
      if (++n == k) throw std::runtime_error("row source failed at row " + std::to_string(k));
      sink(std::move(row));
    });
  };
}

}  // namespace cfg
