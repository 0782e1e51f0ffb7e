#pragma once
// The records of a table, at addresses that stay put.
//
// Every container of a table (maps by key, lists in build order, indexes) holds `const Row*`
// into one RowStore, so a row held by two containers is one record. Adding a row never moves
// the others, and moving the store keeps every address: a build step can fill a store of its
// own and publish it by move after its last row.
//
// The rows lie in a few blocks, each allocated once with room for a number of rows and never
// grown past it: a block twice the size of the rows so far when the last one is full, or one of
// the size a build step asks for with `reserve` when it knows its count.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace cfg {

template <class Row>
class RowStore {
  using Block = std::vector<Row>;

 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = const Row*;
    using reference = const Row&;

    const_iterator() = default;
    const Row& operator*() const { return (*block_)[at_]; }
    const Row* operator->() const { return &(*block_)[at_]; }
    const_iterator& operator++() {
      if (++at_ == block_->size()) {
        ++block_;
        at_ = 0;
      }
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    friend class RowStore;
    const_iterator(const Block* block, std::size_t at) : block_(block), at_(at) {}
    const Block* block_ = nullptr;
    std::size_t at_ = 0;
  };
  using iterator = const_iterator;

  RowStore() = default;
  RowStore(RowStore&& other) noexcept
      : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0)) {}
  RowStore& operator=(RowStore&& other) noexcept {
    blocks_ = std::move(other.blocks_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  const Row& add(Row row) {
    if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) {
      newBlock(std::max<std::size_t>(16, size_));
    }
    ++size_;
    return blocks_.back().emplace_back(std::move(row));
  }
  // Makes room for `count` more rows in one block.
  void reserve(std::size_t count) {
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < count) {
      newBlock(count);
    }
  }

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  const Row& operator[](std::size_t i) const {
    for (const Block& block : blocks_) {
      if (i < block.size()) return block[i];
      i -= block.size();
    }
    return blocks_.back()[i];  // past the end, as a vector's [] would be
  }
  const_iterator begin() const noexcept { return const_iterator(blocks_.data(), 0); }
  const_iterator end() const noexcept {
    // Only the last block can be empty (reserved, no row in it yet).
    const bool lastEmpty = !blocks_.empty() && blocks_.back().empty();
    return const_iterator(blocks_.data() + blocks_.size() - (lastEmpty ? 1 : 0), 0);
  }
  // Drops every row and frees their blocks.
  void clear() noexcept {
    blocks_ = std::vector<Block>();
    size_ = 0;
  }

 private:
  void newBlock(std::size_t capacity) {
    // An empty last block (a reserve before any row) is replaced rather than left behind.
    if (!blocks_.empty() && blocks_.back().empty()) blocks_.pop_back();
    blocks_.emplace_back().reserve(capacity);
  }
  std::vector<Block> blocks_;
  std::size_t size_ = 0;
};

}  // namespace cfg
