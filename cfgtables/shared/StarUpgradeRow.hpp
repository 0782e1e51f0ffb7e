#pragma once
// One row of the star-upgrade table: the terms of raising one piece of equipment, at one
// quality, by one star level; and the table's row list.
//
// The module's 10,278 rows lie in read-only data as the build made them. Their names are
// positions in the name table that the build writes beside them (a RowName, no pointer), so
// that the rows need no fixing up when the program is loaded and their pages are read only when
// a lookup reaches them; a row made at run time names itself with a Text of any length.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowName.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

// The name table of the module's rows, written by the build beside them.
struct CFGTABLES_API StarUpgradeNames {
  static std::string_view text() noexcept;
};

struct CFGTABLES_API StarUpgradeRow {
  int id = 0;  // equipId: 100000 + 1000 * job + 100 * slot + tier; rings 2000xx, necklaces 2010xx
  RowName<StarUpgradeNames> name = {};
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
  List<int> attr = {};    // groups of five: abilityIndex and four numbers
  List<int> xlid = {};    // itemIds
  List<int> xlcnt = {};   // one count per entry of xlid
  List<int> skills = {};  // pair list: (skillId, flag)

  friend bool operator==(const StarUpgradeRow&, const StarUpgradeRow&) = default;
};

// The star-upgrade table's row list (`confData`): the rows of the build step's source where they
// lie, then the rows of each source appended after it, in order. A row keeps its address while
// the list holds it; the list keeps what owns the rows of each source.
class CFGTABLES_API StarUpgradeRows {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = StarUpgradeRow;
    using difference_type = std::ptrdiff_t;
    using pointer = const StarUpgradeRow*;
    using reference = const StarUpgradeRow&;

    const_iterator() = default;
    reference operator*() const noexcept { return (*part_)[at_]; }
    pointer operator->() const noexcept { return &(*part_)[at_]; }
    const_iterator& operator++() noexcept {
      if (++at_ == part_->size()) {
        ++part_;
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
    const_iterator(const std::span<const StarUpgradeRow>* part, std::size_t at)
        : part_(part), at_(at) {}
    const std::span<const StarUpgradeRow>* part_ = nullptr;
    std::size_t at_ = 0;
  };
  using iterator = const_iterator;

  StarUpgradeRows() = default;
  StarUpgradeRows(StarUpgradeRows&&) noexcept = default;
  StarUpgradeRows& operator=(StarUpgradeRows&&) noexcept = default;

  // Appends the rows of `source` in order. A source that throws part way leaves the rows it
  // gave before.
  void append(const RowSource<StarUpgradeRow>& source) {
    const std::span<const StarUpgradeRow> taken = source.rowsBeforeFailure();
    if (!taken.empty()) {  // no part is ever empty
      owners_.push_back(source.owner());
      parts_.push_back(taken);
      size_ += taken.size();
    }
    source.failIfFailing();
  }

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  // The row at `i` (from 0): straight into the first source's rows, as a rule.
  const StarUpgradeRow& operator[](std::size_t i) const noexcept {
    if (!parts_.empty() && i < parts_.front().size()) return parts_.front()[i];
    return inLaterParts(i);
  }
  // The rows of the first source, where they lie.
  std::span<const StarUpgradeRow> firstPart() const noexcept {
    return parts_.empty() ? std::span<const StarUpgradeRow>() : parts_.front();
  }
  const_iterator begin() const noexcept { return {parts_.data(), 0}; }
  const_iterator end() const noexcept { return {parts_.data() + parts_.size(), 0}; }
  // Drops every row (and the hold on rows that their sources owned).
  void clear() noexcept {
    parts_.clear();
    owners_.clear();
    size_ = 0;
  }

 private:
  const StarUpgradeRow& inLaterParts(std::size_t i) const noexcept {
    for (const auto& part : parts_) {
      if (i < part.size()) return part[i];
      i -= part.size();
    }
    return parts_.back()[i];  // past the end, as a vector's [] would be
  }

  std::vector<std::span<const StarUpgradeRow>> parts_;
  std::vector<std::shared_ptr<const void>> owners_;
  std::size_t size_ = 0;
};

}  // namespace cfg
