#pragma once
// The star-upgrade table: for every equipment id, quality and star level, the terms of raising
// that piece by one star.
//
// The rows go into the flat list `confData` as the build step appends them (straight style: a
// build that fails keeps the rows appended before the failure). The nested index `data`, by id,
// then quality, then star level, is deferred: the first lookup builds it from all rows, and it
// is then kept; `isParse` tells whether it has been built. Of two rows with one id, quality and
// star level the later wins in the index; the earlier stays in `confData` only.
//
// The index holds pointers to the rows of `confData`, which never move once appended. A rebuild
// (`parstConfData`) makes a new index and keeps the earlier ones, so a map or a reference taken
// before a rebuild goes on showing the index it came from. Building the table again from a row
// source drops every row and index handed out before.
//
// One thread builds and reads the table; nothing is locked.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cfgtables/config/StarUpgradeRow.hpp"
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMapView.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

// The index of the table, by id, then quality, then star level, leading to the stored row.
// Only keys that some row carries have an entry, so no map in it is empty. Every level is
// walked in ascending key order. The quality and star maps are views into arrays that the
// index owns, so the whole index is a few allocations, and a lookup allocates nothing.
using StarUpgradeStarMap = FlatMapView<int, const StarUpgradeRow*>;
using StarUpgradeQualityMap = FlatMapView<int, StarUpgradeStarMap>;

class CFGTABLES_API StarUpgradeIndex {
 public:
  using key_type = int;
  using mapped_type = StarUpgradeQualityMap;
  using value_type = std::pair<int, StarUpgradeQualityMap>;
  using const_iterator = const value_type*;
  using iterator = const_iterator;

  // The empty index.
  StarUpgradeIndex() = default;
  // The index of `rows`, the later of two rows with one id, quality and star level winning.
  explicit StarUpgradeIndex(const StarUpgradeRows& rows);
  // Its maps view its own arrays: it moves, but is never copied.
  StarUpgradeIndex(const StarUpgradeIndex&) = delete;
  StarUpgradeIndex& operator=(const StarUpgradeIndex&) = delete;
  StarUpgradeIndex(StarUpgradeIndex&&) noexcept = default;
  StarUpgradeIndex& operator=(StarUpgradeIndex&&) noexcept = default;

  std::size_t size() const noexcept { return ids_.size(); }
  bool empty() const noexcept { return ids_.empty(); }
  const_iterator begin() const noexcept { return ids_.data(); }
  const_iterator end() const noexcept { return ids_.data() + ids_.size(); }
  // Ids are hashed: one probe, as a rule.
  const_iterator find(int id) const noexcept {
    const Slot* slot = slotOf(id);
    return slot ? &ids_[slot->position] : end();
  }
  bool contains(int id) const noexcept { return slotOf(id) != nullptr; }
  std::size_t count(int id) const noexcept { return contains(id) ? 1 : 0; }
  const StarUpgradeQualityMap& at(int id) const;

  // The row under all three keys, or nullptr: what find, then the quality map's and the star
  // map's find give, taken in one step where the id's qualities and star levels form a full
  // rectangle (as every id of the module's rows does).
  const StarUpgradeRow* row(int id, int quality, int starLv) const noexcept {
    const Slot* slot = slotOf(id);
    if (!slot) return nullptr;
    if (slot->grid == kNoGrid) return rowByMaps(ids_[slot->position].second, quality, starLv);
    const auto q =
        static_cast<std::uint32_t>(quality) - static_cast<std::uint32_t>(slot->lowQuality);
    const auto s = static_cast<std::uint32_t>(starLv) - static_cast<std::uint32_t>(slot->lowStar);
    if (q >= slot->qualities || s >= slot->stars) return nullptr;
    return values_[slot->grid + q * slot->stars + s];
  }

 private:
  // The star maps' rows, one map after another, and the star levels of the maps whose levels
  // have gaps; the quality maps' star maps, one id after another, and the qualities of the ids
  // whose qualities have gaps; the quality maps by id, ascending.
  std::vector<const StarUpgradeRow*> values_;
  std::vector<int> starKeys_;
  std::vector<StarUpgradeStarMap> qualities_;
  std::vector<int> qualityKeys_;
  std::vector<value_type> ids_;
  static constexpr std::uint32_t kNoGrid = static_cast<std::uint32_t>(-1);
  // Open addressing over the ids: an id, its position in ids_, and where its keys form a
  // rectangle, its lowest quality and star level, their counts and its first row in values_.
  struct Slot {
    int id = 0;
    std::uint32_t position = 0;
    int lowQuality = 0;
    int lowStar = 0;
    std::uint32_t qualities = 0;
    std::uint32_t stars = 0;
    std::uint32_t grid = kNoGrid;
    bool used = false;
  };
  static constexpr std::uint32_t kMix = 0x9E3779B1u;

  const Slot* slotOf(int id) const noexcept {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = (static_cast<std::uint32_t>(id) * kMix) >> shift_;;
         at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (!slot.used) return nullptr;
      if (slot.id == id) return &slot;
    }
  }
  static const StarUpgradeRow* rowByMaps(const StarUpgradeQualityMap& qualities, int quality,
                                         int starLv) noexcept;

  std::vector<Slot> slots_;
  unsigned shift_ = 32;
};

namespace starup {

// The rows of the row groups `first` to `last`, appended in group order (groups 7 to 16, see
// EquipShengXingRows.hpp; std::out_of_range outside them). The table's own rows are
// rowGroups(7, 16); a range of groups builds the table as far as those groups reach.
CFGTABLES_API RowSource<StarUpgradeRow> rowGroups(int first = 7, int last = 16);

}  // namespace starup

class CFGTABLES_API EquipShengXingConfTable : public Table {
 public:
  EquipShengXingConfTable();

  // The build step: drops what the table held, then appends every row of `source` to
  // `confData`, in order. The lookups are available once the last row is in. Without a source
  // the module's own rows (row groups 7 to 16) go straight into `confData`.
  void build();
  void build(const RowSource<StarUpgradeRow>& source);

  // Appends the rows of `source` at the end of `confData`, as a later row group of the build
  // step would. The lookups do not see them until the index is built again (`parstConfData`).
  void appendRows(const RowSource<StarUpgradeRow>& source);

  // The fields of the table. They exist from construction, whatever became of the build, and
  // test no flag: all rows in the order appended; whether the index has been built; the
  // current index (the empty load-time map until the first build).
  const StarUpgradeRows& confData() const noexcept { return confData_; }
  bool isParse() const noexcept { return isParse_; }
  const StarUpgradeIndex& data() const noexcept { return *data_; }

  // Builds a new index from all rows of `confData`, the later of two rows with one key
  // winning, makes it `data` and sets `isParse`. A repeated call builds afresh.
  void parstConfData() const;

  // The whole index, built first while `isParse` is false: the same map on every call until
  // a rebuild.
  const StarUpgradeIndex& getData() const;

  // The lookup, in one overload per set of given arguments, each building the index first
  // while `isParse` is false (also when `id` is absent). A key is a whole number: 1001 and
  // 1001.0 find the same entry, a fraction or NaN finds nothing, 0 is a key like any other.
  // An absent `id`, an id without rows, or a missing quality or star level gives nullptr.
  // Results are the index's own maps and rows.
  //
  // (id): the id's quality map.
  const StarUpgradeQualityMap* getDataByType(std::optional<NumberArg> id = std::nullopt) const;
  // (id, quality): the star map of that quality.
  const StarUpgradeStarMap* getDataByType(std::optional<NumberArg> id, NumberArg quality) const;
  // (id, absent quality, starLv): the id's quality map looked up with the star level as a
  // quality, so the star map of the quality numbered `starLv`; never a row.
  const StarUpgradeStarMap* getDataByType(std::optional<NumberArg> id, std::nullopt_t,
                                          NumberArg starLv) const;
  // (id, quality, starLv): the row.
  const StarUpgradeRow* getDataByType(std::optional<NumberArg> id, NumberArg quality,
                                      NumberArg starLv) const;

 private:
  // The index, built first while `isParse` is false (which it also is after any build step, so
  // that a table whose build failed answers nothing).
  const StarUpgradeIndex& index() const { return isParse_ ? *data_ : firstIndex(); }
  const StarUpgradeIndex& firstIndex() const;

  void beginRows();

  StarUpgradeRows confData_;
  mutable bool isParse_ = false;
  const StarUpgradeIndex loadTimeData_;
  // Every index built since the last build step, kept so that no map handed out dangles.
  mutable std::vector<std::unique_ptr<const StarUpgradeIndex>> builtIndexes_;
  // The current index: the load-time map, or the last one built.
  mutable const StarUpgradeIndex* data_ = &loadTimeData_;
};

extern CFGTABLES_API EquipShengXingConfTable EquipShengXingConf;

}  // namespace cfg
