#pragma once
// The rows a table holds: where they lie, and what keeps them there.
//
// Every container of a table (maps by key, lists in build order, indexes) holds `const Row*`
// to the rows of a RowStore, which are the rows of the build step's source where they lie:
// the module's literal rows in static storage, or rows the source owns (core/RowSource.hpp),
// which the store then keeps. Nothing is copied, so a row held by two containers is one
// record, and moving the store keeps every address: a build step can fill a store of its own
// and publish it by move after its last row.
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

#include "cfgtables/core/RowSource.hpp"

namespace cfg {

template <class Row>
class RowStore {
 public:
  using const_iterator = const Row*;
  using iterator = const Row*;

  RowStore() = default;
  RowStore(const RowStore&) = delete;
  RowStore& operator=(const RowStore&) = delete;
  RowStore(RowStore&& other) noexcept
      : rows_(std::exchange(other.rows_, {})), owner_(std::move(other.owner_)) {}
  RowStore& operator=(RowStore&& other) noexcept {
    rows_ = std::exchange(other.rows_, {});
    owner_ = std::move(other.owner_);
    return *this;
  }

  // Takes the rows of `source` one at a time, in order, calling each(row) with the row where it
  // stays. A source that throws part way leaves the rows taken before. The store must be empty.
  template <class Each>
  void take(const RowSource<Row>& source, Each&& each) {
    if (!rows_.empty()) throw std::logic_error("cfg::RowStore::take: the store holds rows");
    owner_ = source.owner();
    const std::span<const Row> all = source.rows();
    std::size_t taken = 0;
    source([&](const Row& row) {
      rows_ = all.first(++taken);
      each(row);
    });
  }
  void take(const RowSource<Row>& source) {
    take(source, [](const Row&) {});
  }

  std::size_t size() const noexcept { return rows_.size(); }
  bool empty() const noexcept { return rows_.empty(); }
  const Row& operator[](std::size_t i) const noexcept { return rows_[i]; }
  const Row* begin() const noexcept { return rows_.data(); }
  const Row* end() const noexcept { return rows_.data() + rows_.size(); }

  // Drops the rows (and, for rows the source owned, the last hold on them).
  void clear() noexcept {
    rows_ = {};
    owner_.reset();
  }

 private:
  std::span<const Row> rows_;
  std::shared_ptr<const void> owner_;
};

}  // namespace cfg
