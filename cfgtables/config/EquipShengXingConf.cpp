/*
 * Loads star-upgrade rows into one flat store and answers lookups through a nested index built on
 * demand. A build step resets the table and appends rows; the first lookup afterwards goes through
 * `firstIndex` to `parstConfData`, which publishes an index that later lookups reuse. The index
 * points into the row store, so the two must be dropped together and in the right order.
 */
#include "cfgtables/config/EquipShengXingConf.hpp"

#include <limits>
#include <stdexcept>

#include "cfgtables/shared/EquipShengXingData.hpp"

namespace cfg {
namespace starup {

namespace {

constexpr int kFirstGroup = 7, kLastGroup = 16;

}  // namespace

RowSource<StarUpgradeRow> rowGroups(int first, int last) {
  if (first < kFirstGroup || last > kLastGroup) {
    throw std::out_of_range("star-upgrade row groups run from 7 to 16");
  }
  // Reached only with `first` at least 7 and `last` at most 16, so an inverted range such as 9 to
  // 8 yields no rows, and past this line both subscripts below are in range.
  if (last < first) return moduleRows().subrange(0, 0);
  const auto starts = groupStarts();
  // Group g starts at `starts[g - 7]` and ends where the next begins: 14 to 15 takes rows from
  // `starts[7]` up to `starts[9]`. Group 16 reads `starts[10]` as its end.
  const std::size_t begin = starts[static_cast<std::size_t>(first - kFirstGroup)];
  const std::size_t end = starts[static_cast<std::size_t>(last - kFirstGroup + 1)];
  return moduleRows().subrange(begin, end - begin);
}

}  // namespace starup

namespace {

// The int key of a lookup argument: a whole number in the range of the stored keys (NaN fails
// the range test).
bool intKey(double value, int& key) noexcept {
  if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) {
    return false;
  }
  // The range test must come first, since casting an out-of-range double to int is undefined. The
  // cast truncates: 4.5 becomes 4, differs from `value` and is refused.
  key = static_cast<int>(value);
  return key == value;
}

// The entry of `map` under `key`, or nullptr.
template <class Map>
const typename Map::mapped_type* entry(const Map& map, double key) {
  int k = 0;
  if (!intKey(key, k)) return nullptr;
  const auto it = map.find(k);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

EquipShengXingConfTable EquipShengXingConf;

EquipShengXingConfTable::EquipShengXingConfTable() : Table("EquipShengXingConf") {}

void EquipShengXingConfTable::beginRows() {
  beginBuild();
  isParse_ = false;
  // Leaves the built index before `clear` destroys it; the indexes in turn go before the rows they
  // point to.
  data_ = &loadTimeData_;
  builtIndexes_.clear();
  confData_.clear();
}

void EquipShengXingConfTable::build() {
  beginRows();
  confData_.append(starup::moduleRows());
  markBuilt();
}

void EquipShengXingConfTable::build(const RowSource<StarUpgradeRow>& source) {
  beginRows();
  appendRows(source);
  markBuilt();
}

void EquipShengXingConfTable::appendRows(const RowSource<StarUpgradeRow>& source) {
  confData_.append(source);
}

bool EquipShengXingConfTable::holdsModuleRows() const noexcept {
  const std::span<const StarUpgradeRow> module = starup::moduleRows().rows();
  // Compares size and address, not contents, so equal rows stored elsewhere get an index worked
  // out from scratch.
  return confData_.size() == module.size() && confData_.firstPart().data() == module.data();
}

void EquipShengXingConfTable::parstConfData() const {
  requireBuilt();
  builtIndexes_.push_back(
      holdsModuleRows() ? std::make_unique<const StarUpgradeIndex>(starup::modulePlan(), confData_)
                        : std::make_unique<const StarUpgradeIndex>(confData_));
  // Set only once the new index exists: if building it throws, the previous index and flag stay in
  // force.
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
  // Fetched before the keys are tested, so even a call with a bad key builds the index.
  const StarUpgradeIndex& built = index();
  int keys[3];
  if (!id || !intKey(*id, keys[0]) || !intKey(quality, keys[1]) || !intKey(starLv, keys[2])) {
    return nullptr;
  }
  return built.row(keys[0], keys[1], keys[2]);
}

}  // namespace cfg
