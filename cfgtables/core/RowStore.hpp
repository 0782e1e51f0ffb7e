#pragma once
// The records of a table, at addresses that stay put.
//
// Every container of a table (maps by key, lists in build order, indexes) holds `const Row*`
// into one RowStore, so a row held by two containers is one record. Adding a row never moves
// the others, and moving the store keeps every address: a build step can fill a store of its
// own and publish it by move after its last row.
#include <cstddef>
#include <deque>
#include <utility>

namespace cfg {

template <class Row>
class RowStore {
 public:
  const Row& add(Row row) { return rows_.emplace_back(std::move(row)); }
  std::size_t size() const noexcept { return rows_.size(); }
  bool empty() const noexcept { return rows_.empty(); }
  const Row& operator[](std::size_t i) const { return rows_[i]; }
  auto begin() const noexcept { return rows_.begin(); }
  auto end() const noexcept { return rows_.end(); }
  void clear() noexcept { rows_.clear(); }

 private:
  std::deque<Row> rows_;
};

}  // namespace cfg
