#include "cfgtables/config/EquipShengXingConf.hpp"

#include <array>
#include <limits>
#include <stdexcept>

#include "cfgtables/config/EquipShengXingRows.hpp"
#include "cfgtables/core/Keys.hpp"

namespace cfg {
namespace starup {
namespace {

using AppendFn = void (*)(const StarUpgradeSink&);

// The row groups in the order the build step appends them, group 7 first.
constexpr int kFirstGroup = 7;
constexpr std::array<AppendFn, 10> kRowGroups{
    appendRows07, appendRows08, appendRows09, appendRows10, appendRows11,
    appendRows12, appendRows13, appendRows14, appendRows15, appendRows16};

}  // namespace

RowSource<StarUpgradeRow> rowGroups(int first, int last) {
  const int lastGroup = kFirstGroup + static_cast<int>(kRowGroups.size()) - 1;
  if (first < kFirstGroup || last > lastGroup) {
    throw std::out_of_range("star-upgrade row groups run from 7 to 16");
  }
  return [first, last](const StarUpgradeSink& sink) {
    for (int group = first; group <= last; ++group) kRowGroups[group - kFirstGroup](sink);
  };
}

}  // namespace starup

namespace {

// The int key of a lookup argument: a whole number in the range of the stored keys.
std::optional<int> intKey(double value) noexcept {
  const auto key = wholeKey(value);
  if (!key || *key < std::numeric_limits<int>::min() || *key > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*key);
}

// The entry of `map` under `key`, or nullptr.
template <class Map>
const typename Map::mapped_type* entry(const Map& map, double key) noexcept {
  const std::optional<int> k = intKey(key);
  if (!k) return nullptr;
  const auto it = map.find(*k);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

EquipShengXingConfTable EquipShengXingConf;

EquipShengXingConfTable::EquipShengXingConfTable() : Table("EquipShengXingConf") {}

void EquipShengXingConfTable::build(const RowSource<StarUpgradeRow>& source) {
  beginBuild();
  isParse_ = false;
  data_ = &loadTimeData_;
  builtIndexes_.clear();
  confData_.clear();
  appendRows(source);
  markBuilt();
}

void EquipShengXingConfTable::appendRows(const RowSource<StarUpgradeRow>& source) {
  source([this](StarUpgradeRow row) { confData_.add(std::move(row)); });
}

void EquipShengXingConfTable::parstConfData() const {
  requireBuilt();
  auto index = std::make_unique<StarUpgradeIndex>();
  for (const StarUpgradeRow& row : confData_) {
    (*index)[row.id][row.quality].insert_or_assign(row.starLv, &row);
  }
  builtIndexes_.push_back(std::move(index));
  data_ = builtIndexes_.back().get();
  isParse_ = true;
}

const StarUpgradeIndex& EquipShengXingConfTable::index() const {
  requireBuilt();
  if (!isParse_) parstConfData();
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
  const StarUpgradeQualityMap* byQuality = getDataByType(id);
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
  const StarUpgradeStarMap* byStar = getDataByType(id, quality);
  const StarUpgradeRow* const* row = byStar ? entry(*byStar, starLv) : nullptr;
  return row ? *row : nullptr;
}

}  // namespace cfg
