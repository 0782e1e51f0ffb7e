#pragma once
// The star-upgrade table's index: by equipment id, then quality, then star level, leading to the
// stored row.
//
// Only keys that some row carries have an entry, so no map in it is empty. Every level is walked
// in ascending key order. Of two rows with one id, quality and star level the later wins.
//
// The index is made of a plan and of maps. The plan (`StarUpgradePlan`) holds no pointer: the
// keys, the row positions in the row list, the hashed ids. It is made from the rows when the index
// is built at run time, and made by the build for the module's own rows, lying in read-only data.
// A full-key lookup needs the plan alone. The maps that the lookups by id and by id and quality
// hand out (`FlatMapView`s that view arrays of row pointers) are made from the plan on the first
// call that needs one, and then kept; every map handed out is the index's own.
//
// One thread builds and reads it; nothing is locked.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMapView.hpp"
#include "cfgtables/shared/StarUpgradeRow.hpp"

namespace cfg {

using StarUpgradeStarMap = FlatMapView<int, const StarUpgradeRow*>;
using StarUpgradeQualityMap = FlatMapView<int, StarUpgradeStarMap>;

// The index as positions and keys, with no pointer in it.
struct CFGTABLES_API StarUpgradePlan {
  static constexpr std::uint32_t kDense = 0xFFFFFFFFu;  // keys that run without a gap

  // One star map: its quality, where its rows start in `positions` and how many there are, its
  // lowest star level, and where its star levels start in `starKeys` (kDense: from `low` on).
  struct StarMap {
    int quality = 0;
    std::uint32_t first = 0, count = 0;
    int low = 0;
    std::uint32_t keys = kDense;
  };
  // One id: its star maps (stretches of `starMaps`, one per quality), and where its qualities
  // start in `qualityKeys` (kDense: from the first star map's quality on).
  struct Id {
    int id = 0;
    std::uint32_t first = 0, count = 0;
    std::uint32_t keys = kDense;
  };
  // Open addressing over the ids: an id, its position in `ids`, and where its keys form a full
  // rectangle, its lowest quality and star level, their counts and its first row in `positions`.
  struct Slot {
    int id = 0;
    std::uint32_t position = 0;
    int lowQuality = 0;
    int lowStar = 0;
    std::uint32_t qualities = 0;
    std::uint32_t stars = 0;
    std::uint32_t grid = kDense;
    bool used = false;
  };
  static constexpr std::uint32_t kMix = 0x9E3779B1u;

  std::span<const std::uint32_t> positions;  // rows of the star maps, in the row list
  std::span<const int> starKeys;
  std::span<const StarMap> starMaps;
  std::span<const int> qualityKeys;
  std::span<const Id> ids;  // ascending
  std::span<const Slot> slots;
  unsigned shift = 32;

  const Slot* slotOf(int id) const noexcept {
    if (slots.empty()) return nullptr;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = (static_cast<std::uint32_t>(id) * kMix) >> shift;; at = (at + 1) & mask) {
      const Slot& slot = slots[at];
      if (!slot.used) return nullptr;
      if (slot.id == id) return &slot;
    }
  }
};

// A plan made at run time, with the arrays it views.
class CFGTABLES_API StarUpgradePlanData {
 public:
  // The plan of `rows`, the later of two rows with one id, quality and star level winning.
  explicit StarUpgradePlanData(const StarUpgradeRows& rows);
  StarUpgradePlanData(const StarUpgradePlanData&) = delete;
  StarUpgradePlanData& operator=(const StarUpgradePlanData&) = delete;

  const StarUpgradePlan& plan() const noexcept { return plan_; }

 private:
  std::vector<std::uint32_t> positions_;
  std::vector<int> starKeys_;
  std::vector<StarUpgradePlan::StarMap> starMaps_;
  std::vector<int> qualityKeys_;
  std::vector<StarUpgradePlan::Id> ids_;
  std::vector<StarUpgradePlan::Slot> slots_;
  StarUpgradePlan plan_;
};

class CFGTABLES_API StarUpgradeIndex {
 public:
  using key_type = int;
  using mapped_type = StarUpgradeQualityMap;
  using value_type = std::pair<int, StarUpgradeQualityMap>;
  using const_iterator = const value_type*;
  using iterator = const_iterator;

  // The empty index.
  StarUpgradeIndex() = default;
  // The index that `plan` describes over `rows`; both must outlive it.
  StarUpgradeIndex(const StarUpgradePlan& plan, const StarUpgradeRows& rows) noexcept
      : plan_(&plan), rows_(&rows) {}
  // The index of `rows`, built now.
  explicit StarUpgradeIndex(const StarUpgradeRows& rows);
  // Its maps view its own arrays: it is never copied or moved.
  StarUpgradeIndex(const StarUpgradeIndex&) = delete;
  StarUpgradeIndex& operator=(const StarUpgradeIndex&) = delete;

  std::size_t size() const noexcept { return plan_ ? plan_->ids.size() : 0; }
  bool empty() const noexcept { return size() == 0; }
  const_iterator begin() const { return maps().data(); }
  const_iterator end() const { return maps().data() + maps().size(); }
  // Ids are hashed: one probe, as a rule.
  const_iterator find(int id) const {
    const StarUpgradePlan::Slot* slot = plan_ ? plan_->slotOf(id) : nullptr;
    return slot ? &maps()[slot->position] : end();
  }
  bool contains(int id) const noexcept { return plan_ && plan_->slotOf(id) != nullptr; }
  std::size_t count(int id) const noexcept { return contains(id) ? 1 : 0; }
  const StarUpgradeQualityMap& at(int id) const;

  // The row under all three keys, or nullptr: what find, then the quality map's and the star
  // map's find give, taken from the plan in one step where the id's qualities and star levels
  // form a full rectangle (as every id of the module's rows does).
  const StarUpgradeRow* row(int id, int quality, int starLv) const {
    const StarUpgradePlan::Slot* slot = plan_ ? plan_->slotOf(id) : nullptr;
    if (!slot) return nullptr;
    if (slot->grid == StarUpgradePlan::kDense) return rowByMaps(slot->position, quality, starLv);
    const auto q =
        static_cast<std::uint32_t>(quality) - static_cast<std::uint32_t>(slot->lowQuality);
    const auto s = static_cast<std::uint32_t>(starLv) - static_cast<std::uint32_t>(slot->lowStar);
    if (q >= slot->qualities || s >= slot->stars) return nullptr;
    return &(*rows_)[plan_->positions[slot->grid + q * slot->stars + s]];
  }

 private:
  // The maps of every id, made from the plan on first need.
  const std::vector<value_type>& maps() const {
    if (!mapsMade_) makeMaps();
    return ids_;
  }
  void makeMaps() const;
  const StarUpgradeRow* rowByMaps(std::uint32_t position, int quality, int starLv) const;

  std::optional<StarUpgradePlanData> built_;  // the plan, when built at run time
  const StarUpgradePlan* plan_ = nullptr;
  const StarUpgradeRows* rows_ = nullptr;
  mutable bool mapsMade_ = false;
  mutable std::vector<const StarUpgradeRow*> values_;
  mutable std::vector<StarUpgradeStarMap> starMaps_;
  mutable std::vector<value_type> ids_;
};

}  // namespace cfg
