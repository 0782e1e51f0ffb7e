#include "cfgtables/config/MountEquipQiangHuaConf.hpp"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/platform/FormulaTexts.hpp"
#include "cfgtables/shared/MountEquipQiangHuaData.hpp"

namespace cfg {

MountEquipQiangHuaConfTable MountEquipQiangHuaConf;

namespace {

using Row = MountEquipQiangHuaConfTable::Row;
using StarMap = MountEquipQiangHuaConfTable::StarMap;
using QualityMap = MountEquipQiangHuaConfTable::QualityMap;
using Index = MountEquipQiangHuaConfTable::Index;

// The nested index over `rows` (in expansion order); of two rows under one key the later stays.
Index nestedIndex(std::span<const Row> rows) {
  std::vector<const Row*> entries;
  entries.reserve(rows.size());
  for (const Row& row : rows) entries.push_back(&row);
  const auto before = [](const Row* a, const Row* b) {
    return std::tie(a->id, a->quality, a->starLv) < std::tie(b->id, b->quality, b->starLv);
  };
  // Range rows in key order with disjoint ranges expand in key order already.
  if (!std::is_sorted(entries.begin(), entries.end(), before)) {
    std::stable_sort(entries.begin(), entries.end(), before);
  }
  std::vector<Index::value_type> ids;
  for (std::size_t i = 0; i < entries.size();) {
    const int id = entries[i]->id;
    std::vector<QualityMap::value_type> qualities;
    while (i < entries.size() && entries[i]->id == id) {
      const int quality = entries[i]->quality;
      std::vector<StarMap::value_type> stars;
      for (; i < entries.size() && entries[i]->id == id && entries[i]->quality == quality; ++i) {
        stars.emplace_back(entries[i]->starLv, entries[i]);
      }
      StarMap byStar;
      byStar.assign(std::move(stars));  // keeps the last of equal star levels
      qualities.emplace_back(quality, std::move(byStar));
    }
    QualityMap byQuality;
    byQuality.assign(std::move(qualities));
    ids.emplace_back(id, std::move(byQuality));
  }
  Index index;
  index.assign(std::move(ids));
  return index;
}

// The entry of `map` under the whole number `key`, or nullptr.
template <class Map>
const typename Map::mapped_type* entry(const Map& map, NumberArg key) {
  const auto k = wholeKey(key);
  if (!k) return nullptr;
  const auto it = map.find(*k);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

RowSource<StarUpgradeRangeRow> MountEquipQiangHuaConfTable::moduleRows() {
  return rowsInPlace(mountequip::kModuleRows);
}

void MountEquipQiangHuaConfTable::build(const RowSource<StarUpgradeRangeRow>& source) {
  beginBuild();
  isParse_ = false;
  data_ = &loadTimeData_;
  expansions_.clear();
  confData_.clear();
  confData_.take(source);
  markBuilt();
}

bool MountEquipQiangHuaConfTable::holdsModuleRows() const noexcept {
  return confData_.size() == std::size(mountequip::kModuleRows) &&
         confData_.begin() == mountequip::kModuleRows;
}

void MountEquipQiangHuaConfTable::parstConfData() const {
  requireBuilt();
  auto expansion = std::make_unique<Expansion>();
  EvaluationContext& context = evaluationContext();
  if (holdsModuleRows()) {
    const std::span<const Row> written = mountequip::writtenExpansion();
    // What the expansion at run time leaves in the context: the last range row's quality and
    // last star level.
    for (const StarUpgradeRangeRow& range : confData_) {
      if (range.starLvBeg > range.starLvEnd) continue;
      context.starQuality = range.quality;
      context.starLv = range.starLvEnd;
    }
    // The first expansion since the build publishes the written rows; a later one, as every
    // expansion does, makes rows of its own.
    if (expansions_.empty()) {
      expansion->rows = written;
    } else {
      expansion->made.assign(written.begin(), written.end());
      expansion->rows = expansion->made;
    }
  } else {
    expansion->made = expandStarUpgradeRanges(std::span(confData_.begin(), confData_.end()));
    expansion->rows = expansion->made;
  }
  expansion->index = nestedIndex(expansion->rows);
  expansions_.push_back(std::move(expansion));
  data_ = &expansions_.back()->index;
  isParse_ = true;
}

const Row* MountEquipQiangHuaConfTable::getDataByType(std::optional<NumberArg> id,
                                                      std::optional<NumberArg> quality,
                                                      std::optional<NumberArg> starLv) const {
  requireBuilt();
  if (!isParse_) parstConfData();
  if (!id || !quality || !starLv) return nullptr;
  const QualityMap* byQuality = entry(*data_, *id);
  const StarMap* byStar = byQuality ? entry(*byQuality, *quality) : nullptr;
  const Row* const* row = byStar ? entry(*byStar, *starLv) : nullptr;
  return row ? *row : nullptr;
}

}  // namespace cfg
