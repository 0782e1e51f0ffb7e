#include "cfgtables/config/EquipShengXingConf.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <stdexcept>

#include "cfgtables/config/EquipShengXingRows.hpp"
#include "cfgtables/core/Keys.hpp"

namespace cfg {
namespace starup {
namespace {

using AppendFn = void (*)(StarUpgradeRows&);

// The row groups in the order the build step appends them, group 7 first.
constexpr int kFirstGroup = 7;
constexpr std::array<AppendFn, 10> kRowGroups{
    appendRows07, appendRows08, appendRows09, appendRows10, appendRows11,
    appendRows12, appendRows13, appendRows14, appendRows15, appendRows16};

// The rows of groups 7 to 16, so that the build step makes room for them at once.
constexpr std::size_t kModuleRows = 10278;

void checkGroups(int first, int last) {
  const int lastGroup = kFirstGroup + static_cast<int>(kRowGroups.size()) - 1;
  if (first < kFirstGroup || last > lastGroup) {
    throw std::out_of_range("star-upgrade row groups run from 7 to 16");
  }
}

void appendGroups(StarUpgradeRows& rows, int first, int last) {
  for (int group = first; group <= last; ++group) kRowGroups[group - kFirstGroup](rows);
}

}  // namespace

RowSource<StarUpgradeRow> rowGroups(int first, int last) {
  checkGroups(first, last);
  return [first, last](const StarUpgradeSink& sink) {
    StarUpgradeRows rows;
    appendGroups(rows, first, last);
    for (const StarUpgradeRow& row : rows) sink(row);
  };
}

}  // namespace starup

namespace {

// The int key of a lookup argument: a whole number in the range of the stored keys (NaN fails
// the range test).
bool intKey(double value, int& key) noexcept {
  if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) {
    return false;
  }
  key = static_cast<int>(value);
  return key == value;
}

// The entry of `map` under `key`, or nullptr.
template <class Map>
const typename Map::mapped_type* entry(const Map& map, double key) noexcept {
  int k = 0;
  if (!intKey(key, k)) return nullptr;
  const auto it = map.find(k);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

namespace {

// A star level's entry on its way into the index: its quality, star level and row.
struct Keyed {
  int quality, starLv;
  const StarUpgradeRow* row;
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
    const StarUpgradeRow* cell[kQualities][kStars];
    std::uint32_t filled[kQualities] = {};
    for (const Keyed& e : entries) {
      cell[e.quality][e.starLv] = e.row;  // the later row replaces the earlier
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

// One quality's star map on its way into the index: its quality, where its rows start in
// values_ and how many there are, and where its star levels start in starKeys_ (kDense when they
// run without a gap from `low`).
struct StarStretch {
  int quality;
  std::size_t first, count;
  int low;
  std::size_t keys;
};
constexpr std::size_t kDense = static_cast<std::size_t>(-1);

// One run of rows with one id, in `confData` order, and its star maps.
struct Run {
  int id;
  std::size_t first, count;  // in the star stretches
};

}  // namespace

StarUpgradeIndex::StarUpgradeIndex(const StarUpgradeRows& rows) {
  // One walk over the rows: each run of one id becomes its star maps at once. The maps of an
  // id with several runs (the eighth job's three blocks) are merged afterwards and placed
  // behind, so that their first versions stay unused in values_.
  // Room for the module's rows: a run of 40 rows or more in four qualities, a few merged maps.
  std::vector<StarStretch> stretches;
  stretches.reserve(rows.size() / 8 + 16);
  std::vector<Run> runs;
  runs.reserve(rows.size() / 32 + 16);
  std::vector<Keyed> pending;
  pending.reserve(128);
  values_.reserve(rows.size() + rows.size() / 8);
  // The star maps of `entries`, sorted by quality and star level, one after another.
  const auto place = [&](const std::vector<Keyed>& entries) {
    const std::size_t first = stretches.size();
    for (std::size_t k = 0; k < entries.size();) {
      std::size_t end = k + 1;
      while (end < entries.size() && entries[end].quality == entries[k].quality) ++end;
      const int low = entries[k].starLv;
      const bool dense = static_cast<long long>(entries[end - 1].starLv) - low ==
                         static_cast<long long>(end - k) - 1;
      stretches.push_back(
          {entries[k].quality, values_.size(), end - k, low, dense ? kDense : starKeys_.size()});
      for (std::size_t j = k; j < end; ++j) {
        values_.push_back(entries[j].row);
        if (!dense) starKeys_.push_back(entries[j].starLv);
      }
      k = end;
    }
    return Run{0, first, stretches.size() - first};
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
        const StarStretch& st = stretches[q];
        for (std::size_t i = 0; i < st.count; ++i) {
          const int starLv =
              st.keys == kDense ? st.low + static_cast<int>(i) : starKeys_[st.keys + i];
          pending.push_back({st.quality, starLv, values_[st.first + i]});
        }
      }
      const StarStretch& first = stretches[open.first];
      values_.resize(first.first);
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
      StarStretch& st = stretches.back();
      if (st.keys == kDense && row.starLv != st.low + static_cast<long long>(st.count)) {
        // A gap: this map's star levels are stored from here on.
        st.keys = starKeys_.size();
        for (std::size_t i = 0; i < st.count; ++i) {
          starKeys_.push_back(st.low + static_cast<int>(i));
        }
      }
      if (st.keys != kDense) starKeys_.push_back(row.starLv);
      ++st.count;
    } else {
      stretches.push_back({row.quality, values_.size(), 1, row.starLv, kDense});
    }
    values_.push_back(&row);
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
          const StarStretch& st = stretches[q];
          for (std::size_t i = 0; i < st.count; ++i) {
            const int starLv =
                st.keys == kDense ? st.low + static_cast<int>(i) : starKeys_[st.keys + i];
            pending.push_back({st.quality, starLv, values_[st.first + i]});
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

  // The arrays are final: the maps can view them.
  qualities_.reserve(stretches.size());
  std::vector<std::size_t> qualityFirst(byId.size());
  std::vector<bool> qualityDense(byId.size());
  for (std::size_t i = 0; i < byId.size(); ++i) {
    const Run& id = byId[i];
    qualityFirst[i] = qualities_.size();
    const bool dense = static_cast<long long>(stretches[id.first + id.count - 1].quality) -
                           stretches[id.first].quality ==
                       static_cast<long long>(id.count) - 1;
    qualityDense[i] = dense;
    for (std::size_t q = id.first; q < id.first + id.count; ++q) {
      const StarStretch& st = stretches[q];
      const StarUpgradeRow* const* values = values_.data() + st.first;
      qualities_.push_back(st.keys == kDense
                               ? StarUpgradeStarMap(st.low, values, st.count)
                               : StarUpgradeStarMap(starKeys_.data() + st.keys, values, st.count));
      if (!dense) qualityKeys_.push_back(st.quality);
    }
  }
  ids_.reserve(byId.size());
  for (std::size_t i = 0, keys = 0; i < byId.size(); ++i) {
    const Run& id = byId[i];
    const StarUpgradeStarMap* values = qualities_.data() + qualityFirst[i];
    if (qualityDense[i]) {
      ids_.emplace_back(id.id,
                        StarUpgradeQualityMap(stretches[id.first].quality, values, id.count));
    } else {
      ids_.emplace_back(id.id, StarUpgradeQualityMap(qualityKeys_.data() + keys, values, id.count));
      keys += id.count;
    }
  }

  unsigned bits = 1;
  while ((std::size_t{1} << bits) < 2 * ids_.size()) ++bits;
  shift_ = 32 - bits;
  slots_.assign(std::size_t{1} << bits, Slot{});
  for (std::size_t p = 0; p < ids_.size(); ++p) {
    const Run& id = byId[p];
    std::size_t at = (static_cast<std::uint32_t>(id.id) * kMix) >> shift_;
    while (slots_[at].used) at = (at + 1) & (slots_.size() - 1);
    Slot& slot = slots_[at];
    slot = {.id = id.id, .position = static_cast<std::uint32_t>(p), .used = true};
    // A rectangle: qualities without a gap, each with the same star levels without a gap, their
    // rows one quality after another.
    const StarStretch& first = stretches[id.first];
    bool rectangle = qualityDense[p];
    for (std::size_t q = 0; rectangle && q < id.count; ++q) {
      const StarStretch& st = stretches[id.first + q];
      rectangle = st.keys == kDense && st.low == first.low && st.count == first.count &&
                  st.first == first.first + q * first.count;
    }
    if (!rectangle) continue;
    slot.lowQuality = first.quality;
    slot.lowStar = first.low;
    slot.qualities = static_cast<std::uint32_t>(id.count);
    slot.stars = static_cast<std::uint32_t>(first.count);
    slot.grid = static_cast<std::uint32_t>(first.first);
  }
}

const StarUpgradeRow* StarUpgradeIndex::rowByMaps(const StarUpgradeQualityMap& qualities,
                                                  int quality, int starLv) noexcept {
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

EquipShengXingConfTable EquipShengXingConf;

EquipShengXingConfTable::EquipShengXingConfTable() : Table("EquipShengXingConf") {}

void EquipShengXingConfTable::beginRows() {
  beginBuild();
  isParse_ = false;
  data_ = &loadTimeData_;
  builtIndexes_.clear();
  confData_.clear();
}

void EquipShengXingConfTable::build() {
  beginRows();
  confData_.reserve(starup::kModuleRows);
  starup::appendGroups(confData_, 7, 16);
  markBuilt();
}

void EquipShengXingConfTable::build(const RowSource<StarUpgradeRow>& source) {
  beginRows();
  appendRows(source);
  markBuilt();
}

void EquipShengXingConfTable::appendRows(const RowSource<StarUpgradeRow>& source) {
  source([this](StarUpgradeRow row) { confData_.add(row); });
}

void EquipShengXingConfTable::parstConfData() const {
  requireBuilt();
  builtIndexes_.push_back(std::make_unique<const StarUpgradeIndex>(confData_));
  data_ = builtIndexes_.back().get();
  isParse_ = true;
}

const StarUpgradeIndex& EquipShengXingConfTable::firstIndex() const {
  requireBuilt();
  parstConfData();
  return *data_;
}

const StarUpgradeIndex& EquipShengXingConfTable::getData() const { return index(); }

const StarUpgradeQualityMap* EquipShengXingConfTable::getDataByType(
    std::optional<NumberArg> id) const {
  const StarUpgradeIndex& built = index();  // also when `id` is absent
  return id ? entry(built, *id) : nullptr;
}

const StarUpgradeStarMap* EquipShengXingConfTable::getDataByType(std::optional<NumberArg> id,
                                                                 NumberArg quality) const {
  const StarUpgradeIndex& built = index();
  const StarUpgradeQualityMap* byQuality = id ? entry(built, *id) : nullptr;
  return byQuality ? entry(*byQuality, quality) : nullptr;
}

const StarUpgradeStarMap* EquipShengXingConfTable::getDataByType(std::optional<NumberArg> id,
                                                                 std::nullopt_t,
                                                                 NumberArg starLv) const {
  // With the quality left out, the star level takes its place one level up.
  return getDataByType(id, starLv);
}

const StarUpgradeRow* EquipShengXingConfTable::getDataByType(std::optional<NumberArg> id,
                                                             NumberArg quality,
                                                             NumberArg starLv) const {
  const StarUpgradeIndex& built = index();
  int keys[3];
  if (!id || !intKey(*id, keys[0]) || !intKey(quality, keys[1]) || !intKey(starLv, keys[2])) {
    return nullptr;
  }
  return built.row(keys[0], keys[1], keys[2]);
}

}  // namespace cfg
