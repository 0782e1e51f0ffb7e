#pragma once
// What the three boss tables share (FactionBossConf, WorldBossConf, HDXYBossConf): rows kept by
// their `id` in `data`, published after the last row (a failed build publishes none), and the
// number of rows, counted on the first request and kept until the next build. Each table names
// its own row lookups.
//
// One thread builds and reads the tables; nothing is locked.
#include <cstddef>
#include <optional>
#include <string_view>

#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

template <class RowT>
class BossTable : public KeyedTable<RowT> {
 public:
  using Row = RowT;

  // The number of rows, counted on the first call and kept.
  std::size_t getMaxNum() const {
    this->requireBuilt();
    if (!maxNum_) maxNum_ = this->data_.size();
    return *maxNum_;
  }

 protected:
  explicit BossTable(std::string_view name) : KeyedTable<RowT>(name) {}
  ~BossTable() = default;

  // Drops the kept count and publishes the rows of `source` by id.
  void buildFrom(const RowSource<Row>& source) {
    maxNum_.reset();
    this->publishFrom(source, &Row::id);
  }

 private:
  mutable std::optional<std::size_t> maxNum_;
};

}  // namespace cfg
