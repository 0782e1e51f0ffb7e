#include "cfgtables/shared/StarUpgradeIndex.hpp"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace cfg {

namespace {

using Plan = StarUpgradePlan;
constexpr std::uint32_t kDense = Plan::kDense;

// A star level's entry on its way into the plan: its quality, star level and row position.
struct Keyed {
  int quality, starLv;
  std::uint32_t position;
};

bool keyLess(const Keyed& a, const Keyed& b) {
  return a.quality != b.quality ? a.quality < b.quality : a.starLv < b.starLv;
}

// `entries` (in row order) sorted by quality and star level, of two under one key the later
// kept. Qualities 0 to 7 and star levels 0 to 15, the ranges of the module's rows, go through a
// table of cells; entries outside them are sorted.
void sortKeepingLast(std::vector<Keyed>& entries) {
  constexpr int kQualities = 8, kStars = 16;
  const bool inCells = std::all_of(entries.begin(), entries.end(), [](const Keyed& e) {
    return e.quality >= 0 && e.quality < kQualities && e.starLv >= 0 && e.starLv < kStars;
  });
  if (inCells) {
    std::uint32_t cell[kQualities][kStars];
    std::uint32_t filled[kQualities] = {};
    for (const Keyed& e : entries) {
      cell[e.quality][e.starLv] = e.position;  // the later row replaces the earlier
      filled[e.quality] |= 1u << e.starLv;
    }
    entries.clear();
    for (int q = 0; q < kQualities; ++q) {
      for (std::uint32_t bits = filled[q]; bits != 0; bits &= bits - 1) {
        const int starLv = std::countr_zero(bits);
        entries.push_back({q, starLv, cell[q][starLv]});
      }
    }
    return;
  }
  std::stable_sort(entries.begin(), entries.end(), keyLess);
  std::size_t kept = 0;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const bool last = k + 1 == entries.size() || keyLess(entries[k], entries[k + 1]);
    if (last) entries[kept++] = entries[k];
  }
  entries.resize(kept);
}

// One run of rows with one id, in row-list order, and its star maps.
struct Run {
  int id;
  std::size_t first, count;  // in the star maps
};

std::uint32_t u32(std::size_t n) { return static_cast<std::uint32_t>(n); }

}  // namespace

StarUpgradePlanData::StarUpgradePlanData(const StarUpgradeRows& rows) {
  // One walk over the rows: each run of one id becomes its star maps at once. The maps of an
  // id with several runs (the eighth job's three blocks) are merged afterwards and placed
  // behind, so that their first versions stay unused.
  std::vector<Plan::StarMap>& stretches = starMaps_;
  stretches.reserve(rows.size() / 8 + 16);
  std::vector<Run> runs;
  runs.reserve(rows.size() / 32 + 16);
  std::vector<Keyed> pending;
  pending.reserve(128);
  positions_.reserve(rows.size() + rows.size() / 8);
  // The star maps of `entries`, sorted by quality and star level, one after another.
  const auto place = [&](const std::vector<Keyed>& entries) {
    const std::size_t first = stretches.size();
    for (std::size_t k = 0; k < entries.size();) {
      std::size_t end = k + 1;
      while (end < entries.size() && entries[end].quality == entries[k].quality) ++end;
      const int low = entries[k].starLv;
      const bool dense = static_cast<long long>(entries[end - 1].starLv) - low ==
                         static_cast<long long>(end - k) - 1;
      stretches.push_back({entries[k].quality, u32(positions_.size()), u32(end - k), low,
                           dense ? kDense : u32(starKeys_.size())});
      for (std::size_t j = k; j < end; ++j) {
        positions_.push_back(entries[j].position);
        if (!dense) starKeys_.push_back(entries[j].starLv);
      }
      k = end;
    }
    return Run{0, first, stretches.size() - first};
  };
  const auto starAt = [&](const Plan::StarMap& st, std::size_t i) {
    return st.keys == kDense ? st.low + static_cast<int>(i) : starKeys_[st.keys + i];
  };

  // The entries of a run go into the arrays as they come while they rise by quality and star
  // level, as the module's rows do; a run that does not rise is sorted when it closes.
  Run open{0, 0, 0};
  int lastQuality = 0, lastStar = 0;
  bool inRun = false, ascending = true;
  const auto closeRun = [&] {
    if (!inRun) return;
    open.count = stretches.size() - open.first;
    if (!ascending) {
      pending.clear();
      for (std::size_t q = open.first; q < stretches.size(); ++q) {
        const Plan::StarMap& st = stretches[q];
        for (std::size_t i = 0; i < st.count; ++i) {
          pending.push_back({st.quality, starAt(st, i), positions_[st.first + i]});
        }
      }
      positions_.resize(stretches[open.first].first);
      for (std::size_t q = open.first; q < stretches.size(); ++q) {
        if (stretches[q].keys != kDense) {
          starKeys_.resize(stretches[q].keys);
          break;
        }
      }
      stretches.resize(open.first);
      sortKeepingLast(pending);
      const int id = open.id;
      open = place(pending);
      open.id = id;
    }
    runs.push_back(open);
  };
  std::uint32_t position = 0;
  for (const StarUpgradeRow& row : rows) {
    if (!inRun || row.id != open.id) {
      closeRun();
      open = {row.id, stretches.size(), 0};
      inRun = true;
      ascending = true;
    } else {
      ascending = ascending && (lastQuality < row.quality ||
                                (lastQuality == row.quality && lastStar < row.starLv));
    }
    lastQuality = row.quality;
    lastStar = row.starLv;
    if (stretches.size() > open.first && stretches.back().quality == row.quality) {
      Plan::StarMap& st = stretches.back();
      if (st.keys == kDense && row.starLv != st.low + static_cast<long long>(st.count)) {
        // A gap: this map's star levels are stored from here on.
        st.keys = u32(starKeys_.size());
        for (std::size_t i = 0; i < st.count; ++i)
          starKeys_.push_back(st.low + static_cast<int>(i));
      }
      if (st.keys != kDense) starKeys_.push_back(row.starLv);
      ++st.count;
    } else {
      stretches.push_back({row.quality, u32(positions_.size()), 1, row.starLv, kDense});
    }
    positions_.push_back(position++);
  }
  closeRun();

  // The runs of each id together, in row order; an id with several runs merged into one.
  std::vector<std::size_t> order(runs.size());
  for (std::size_t r = 0; r < order.size(); ++r) order[r] = r;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return runs[a].id != runs[b].id ? runs[a].id < runs[b].id : a < b;
  });
  std::vector<Run> byId;
  for (std::size_t k = 0; k < order.size();) {
    std::size_t end = k + 1;
    while (end < order.size() && runs[order[end]].id == runs[order[k]].id) ++end;
    if (end - k == 1) {
      byId.push_back(runs[order[k]]);
    } else {
      pending.clear();
      for (std::size_t j = k; j < end; ++j) {
        const Run& run = runs[order[j]];
        for (std::size_t q = run.first; q < run.first + run.count; ++q) {
          const Plan::StarMap& st = stretches[q];
          for (std::size_t i = 0; i < st.count; ++i) {
            pending.push_back({st.quality, starAt(st, i), positions_[st.first + i]});
          }
        }
      }
      sortKeepingLast(pending);
      Run merged = place(pending);
      merged.id = runs[order[k]].id;
      byId.push_back(merged);
    }
    k = end;
  }

  // The ids, their qualities' keys where they have gaps, and the hashed slots.
  ids_.reserve(byId.size());
  std::vector<bool> qualityDense(byId.size());
  for (std::size_t i = 0; i < byId.size(); ++i) {
    const Run& id = byId[i];
    const bool dense = static_cast<long long>(stretches[id.first + id.count - 1].quality) -
                           stretches[id.first].quality ==
                       static_cast<long long>(id.count) - 1;
    qualityDense[i] = dense;
    ids_.push_back(
        {id.id, u32(id.first), u32(id.count), dense ? kDense : u32(qualityKeys_.size())});
    if (!dense) {
      for (std::size_t q = id.first; q < id.first + id.count; ++q) {
        qualityKeys_.push_back(stretches[q].quality);
      }
    }
  }

  unsigned bits = 1;
  while ((std::size_t{1} << bits) < 2 * ids_.size()) ++bits;
  plan_.shift = 32 - bits;
  slots_.assign(std::size_t{1} << bits, Plan::Slot{});
  for (std::size_t p = 0; p < ids_.size(); ++p) {
    const Run& id = byId[p];
    std::size_t at = (static_cast<std::uint32_t>(id.id) * Plan::kMix) >> plan_.shift;
    while (slots_[at].used) at = (at + 1) & (slots_.size() - 1);
    Plan::Slot& slot = slots_[at];
    slot = {.id = id.id, .position = u32(p), .used = true};
    // A rectangle: qualities without a gap, each with the same star levels without a gap, their
    // rows one quality after another.
    const Plan::StarMap& first = stretches[id.first];
    bool rectangle = qualityDense[p];
    for (std::size_t q = 0; rectangle && q < id.count; ++q) {
      const Plan::StarMap& st = stretches[id.first + q];
      rectangle = st.keys == kDense && st.low == first.low && st.count == first.count &&
                  st.first == first.first + q * first.count;
    }
    if (!rectangle) continue;
    slot.lowQuality = first.quality;
    slot.lowStar = first.low;
    slot.qualities = u32(id.count);
    slot.stars = first.count;
    slot.grid = first.first;
  }

  plan_.positions = positions_;
  plan_.starKeys = starKeys_;
  plan_.starMaps = starMaps_;
  plan_.qualityKeys = qualityKeys_;
  plan_.ids = ids_;
  plan_.slots = slots_;
}

StarUpgradeIndex::StarUpgradeIndex(const StarUpgradeRows& rows)
    : built_(std::in_place, rows), plan_(&built_->plan()), rows_(&rows) {}

void StarUpgradeIndex::makeMaps() const {
  mapsMade_ = true;
  if (!plan_) return;
  const Plan& plan = *plan_;
  values_.resize(plan.positions.size());
  for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = &(*rows_)[plan.positions[i]];
  starMaps_.reserve(plan.starMaps.size());
  for (const Plan::StarMap& st : plan.starMaps) {
    const StarUpgradeRow* const* rows = values_.data() + st.first;
    starMaps_.push_back(st.keys == kDense
                            ? StarUpgradeStarMap(st.low, rows, st.count)
                            : StarUpgradeStarMap(plan.starKeys.data() + st.keys, rows, st.count));
  }
  ids_.reserve(plan.ids.size());
  for (const Plan::Id& id : plan.ids) {
    const StarUpgradeStarMap* maps = starMaps_.data() + id.first;
    ids_.emplace_back(
        id.id, id.keys == kDense
                   ? StarUpgradeQualityMap(plan.starMaps[id.first].quality, maps, id.count)
                   : StarUpgradeQualityMap(plan.qualityKeys.data() + id.keys, maps, id.count));
  }
}

const StarUpgradeRow* StarUpgradeIndex::rowByMaps(std::uint32_t position, int quality,
                                                  int starLv) const {
  const StarUpgradeQualityMap& qualities = maps()[position].second;
  const auto byQuality = qualities.find(quality);
  if (byQuality == qualities.end()) return nullptr;
  const auto byStar = byQuality->second.find(starLv);
  return byStar == byQuality->second.end() ? nullptr : byStar->second;
}

const StarUpgradeQualityMap& StarUpgradeIndex::at(int id) const {
  const const_iterator it = find(id);
  if (it == end()) throw std::out_of_range("StarUpgradeIndex::at: no such id");
  return it->second;
}

}  // namespace cfg
