#pragma once
// One row of the star-upgrade table: the terms of raising one piece of equipment, at one
// quality, by one star level.
//
// The row's text and lists are views into static storage (the module's literal data), so a row
// is a plain value: copied and assigned field by field, with nothing to allocate or free. A row
// made at build time takes its name and lists from literals or from other rows.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API StarUpgradeRow {
  int id = 0;  // equipId: 100000 + 1000 * job + 100 * slot + tier; rings 2000xx, necklaces 2010xx
  Text name;
  int quality = 0;
  int starLv = 0;
  int starRate = 0;
  int stuffId = 0;  // itemId of the material the step consumes
  int stuffCnt = 0;
  int stuffMoney = 0;
  int upRate = 0;
  int downStarLv = 0;
  int downStuffId = 0;
  int downStuffCntRate = 0;
  int downStuffCnt = 0;
  int downStuffMoneyRate = 0;
  int downStuffMoney = 0;
  List<int> attr;    // groups of five: abilityIndex and four numbers
  List<int> xlid;    // itemIds
  List<int> xlcnt;   // one count per entry of xlid
  List<int> skills;  // pair list: (skillId, flag)

  friend bool operator==(const StarUpgradeRow&, const StarUpgradeRow&) = default;
};

using StarUpgradeSink = RowSink<StarUpgradeRow>;

// The star-upgrade table's row list (`confData`): rows at addresses that stay put, as in a
// RowStore, kept in blocks each allocated once. The build step makes room for the module's
// 10,278 rows in one block before it appends them (`reserve`); a row appended with no room left
// opens a block as large as the rows so far. Appending is a plain copy into the open block, and
// a walk goes block by block: the build and the index's walk over every row stay a few
// nanoseconds a row.
class CFGTABLES_API StarUpgradeRows {
  using Block = std::vector<StarUpgradeRow>;

 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = StarUpgradeRow;
    using difference_type = std::ptrdiff_t;
    using pointer = const StarUpgradeRow*;
    using reference = const StarUpgradeRow&;

    const_iterator() = default;
    reference operator*() const noexcept { return (*block_)[at_]; }
    pointer operator->() const noexcept { return &(*block_)[at_]; }
    const_iterator& operator++() noexcept {
      if (++at_ == block_->size()) {
        ++block_;
        at_ = 0;
      }
      return *this;
    }
    const_iterator operator++(int) noexcept {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    friend class StarUpgradeRows;
    const_iterator(const Block* block, std::size_t at) : block_(block), at_(at) {}
    const Block* block_ = nullptr;
    std::size_t at_ = 0;
  };
  using iterator = const_iterator;

  StarUpgradeRows() = default;
  StarUpgradeRows(StarUpgradeRows&& other) noexcept
      : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0)) {}
  StarUpgradeRows& operator=(StarUpgradeRows&& other) noexcept {
    blocks_ = std::move(other.blocks_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  const StarUpgradeRow& add(const StarUpgradeRow& row) {
    if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) {
      openBlock(std::max<std::size_t>(16, size_));
    }
    ++size_;
    return blocks_.back().emplace_back(row);
  }
  // Makes room for `count` more rows in the open block.
  void reserve(std::size_t count) {
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < count) {
      openBlock(count);
    }
  }

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  const StarUpgradeRow& operator[](std::size_t i) const noexcept {
    for (const Block& block : blocks_) {
      if (i < block.size()) return block[i];
      i -= block.size();
    }
    return blocks_.back()[i];  // past the end, as a vector's [] would be
  }
  const_iterator begin() const noexcept { return {blocks_.data(), 0}; }
  const_iterator end() const noexcept {
    // Only the open block can be empty (made room in, no row in it yet).
    const bool openEmpty = !blocks_.empty() && blocks_.back().empty();
    return {blocks_.data() + blocks_.size() - (openEmpty ? 1 : 0), 0};
  }
  // Drops every row and frees the blocks.
  void clear() noexcept {
    blocks_ = std::vector<Block>();
    size_ = 0;
  }

 private:
  void openBlock(std::size_t capacity) {
    if (!blocks_.empty() && blocks_.back().empty()) blocks_.pop_back();
    blocks_.emplace_back().reserve(capacity);
  }

  std::vector<Block> blocks_;  // moving a block keeps its rows where they are
  std::size_t size_ = 0;
};

}  // namespace cfg
