#pragma once
// The records of a table, at addresses that stay put.
//
// Every container of a table (maps by key, lists in build order, indexes) holds `const Row*`
// into one RowStore, so a row held by two containers is one record. Adding a row never moves
// the others, and moving the store keeps every address: a build step can fill a store of its
// own and publish it by move after its last row.
//
// The rows lie in blocks that double in size (8 rows, then 16, 32, ...), so a table of n rows
// costs about log2(n / 8) allocations, whatever the size of a row.
#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace cfg {

template <class Row>
class RowStore {
 public:
  RowStore() = default;
  RowStore(const RowStore&) = delete;
  RowStore& operator=(const RowStore&) = delete;
  RowStore(RowStore&& other) noexcept
      : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0)) {
    other.blocks_.clear();
  }
  RowStore& operator=(RowStore&& other) noexcept {
    if (this != &other) {
      clear();
      blocks_ = std::move(other.blocks_);
      size_ = std::exchange(other.size_, 0);
      other.blocks_.clear();
    }
    return *this;
  }
  ~RowStore() { clear(); }

  const Row& add(Row row) {
    const auto [block, at] = locate(size_);
    if (block == blocks_.size()) {
      blocks_.push_back(std::allocator<Row>().allocate(blockCapacity(block)));
    }
    Row* slot = ::new (static_cast<void*>(blocks_[block] + at)) Row(std::move(row));
    ++size_;
    return *slot;
  }

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  const Row& operator[](std::size_t i) const noexcept {
    const auto [block, at] = locate(i);
    return blocks_[block][at];
  }

  void clear() noexcept {
    for (std::size_t i = 0; i < size_; ++i) {
      const auto [block, at] = locate(i);
      std::destroy_at(blocks_[block] + at);
    }
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
      std::allocator<Row>().deallocate(blocks_[b], blockCapacity(b));
    }
    blocks_.clear();
    size_ = 0;
  }

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = const Row*;
    using reference = const Row&;

    const_iterator() = default;
    reference operator*() const noexcept { return (*store_)[i_]; }
    pointer operator->() const noexcept { return &(*store_)[i_]; }
    const_iterator& operator++() noexcept {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) noexcept {
      const_iterator old = *this;
      ++i_;
      return old;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) noexcept {
      return a.i_ == b.i_;
    }

   private:
    friend class RowStore;
    const_iterator(const RowStore* store, std::size_t i) : store_(store), i_(i) {}
    const RowStore* store_ = nullptr;
    std::size_t i_ = 0;
  };
  const_iterator begin() const noexcept { return {this, 0}; }
  const_iterator end() const noexcept { return {this, size_}; }

 private:
  static constexpr std::size_t kFirstBlock = 8;

  static constexpr std::size_t blockCapacity(std::size_t block) noexcept {
    return kFirstBlock << block;
  }
  // Block b holds the rows from kFirstBlock * (2^b - 1) on.
  static constexpr std::pair<std::size_t, std::size_t> locate(std::size_t i) noexcept {
    const std::size_t block = std::bit_width(i / kFirstBlock + 1) - 1;
    return {block, i - kFirstBlock * ((std::size_t{1} << block) - 1)};
  }

  std::vector<Row*> blocks_;
  std::size_t size_ = 0;
};

}  // namespace cfg
