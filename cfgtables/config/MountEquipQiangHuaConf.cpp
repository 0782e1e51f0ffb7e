#include "cfgtables/config/MountEquipQiangHuaConf.hpp"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/platform/FormulaTexts.hpp"

namespace cfg {

MountEquipQiangHuaConfTable MountEquipQiangHuaConf;

namespace {

using Row = MountEquipQiangHuaConfTable::Row;
using StarMap = MountEquipQiangHuaConfTable::StarMap;
using QualityMap = MountEquipQiangHuaConfTable::QualityMap;
using Index = MountEquipQiangHuaConfTable::Index;

// The four terms that every range row computes.
constexpr Text kStarRate = "return starLv*4+1";
constexpr Text kStuffCnt = "return math.floor(starLv/10) + 5";
constexpr Text kUpRate =
    "if starLv < 10 then return 100 elseif starLv < 20 then return 85 "
    "elseif starLv < 30 then return 70 elseif starLv < 40 then return 55 "
    "elseif starLv < 50 then return 40 elseif starLv < 60 then return 30 "
    "elseif starLv < 70 then return 20 elseif starLv < 80 then return 15 "
    "elseif starLv < 90 then return 10 else return 7 end";
constexpr Text kDownStuffCnt = "return starLv";

constexpr Text kCrown = "鎏金马冠";
constexpr Text kNecklace = "鸾铃项圈";
constexpr Text kArmour = "玄甲马铠";
constexpr Text kBoots = "追风蹄铁";

// Fields: id, name, quality, starLvBeg, starLvEnd, starRate, stuffId, stuffCnt, stuffMoney,
// upRate, downStarLv, downStuffId, downStuffCntRate, downStuffCnt, downStuffMoneyRate,
// downStuffMoney, attr, xlid, xlcnt, skills.
// clang-format off
constexpr StarUpgradeRangeRow kRows[] = {
    {210000, kCrown, 1, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210000, kCrown, 2, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210000, kCrown, 3, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210000, kCrown, 4, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210001, kNecklace, 1, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210001, kNecklace, 2, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210001, kNecklace, 3, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210001, kNecklace, 4, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210002, kArmour, 1, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210002, kArmour, 2, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210002, kArmour, 3, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210002, kArmour, 4, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210003, kBoots, 1, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210003, kBoots, 2, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210003, kBoots, 3, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
    {210003, kBoots, 4, 1, 99, kStarRate, 210005, kStuffCnt, 35000, kUpRate, 0, 210005, 1000, kDownStuffCnt, 750, 26250, {}, {}, {}, {}},
};
// clang-format on

// The range row without its range and formula fields.
Row trimmed(const StarUpgradeRangeRow& range) {
  return {.id = range.id,
          .name = ShortText<23>(range.name),
          .quality = range.quality,
          .stuffId = range.stuffId,
          .stuffMoney = range.stuffMoney,
          .downStarLv = range.downStarLv,
          .downStuffId = range.downStuffId,
          .downStuffCntRate = range.downStuffCntRate,
          .downStuffMoneyRate = range.downStuffMoneyRate,
          .downStuffMoney = range.downStuffMoney,
          .attr = range.attr,
          .xlid = range.xlid,
          .xlcnt = range.xlcnt,
          .skills = range.skills};
}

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
  return rowsInPlace(kRows);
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
  return confData_.size() == std::size(kRows) && confData_.begin() == kRows;
}

void MountEquipQiangHuaConfTable::parstConfData() const {
  requireBuilt();
  auto expansion = std::make_unique<Expansion>();
  EvaluationContext& context = evaluationContext();
  if (const auto written = writtenExpansion(); !written.empty() && holdsModuleRows()) {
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
    expand(expansion->made);
    expansion->rows = expansion->made;
  }
  expansion->index = nestedIndex(expansion->rows);
  expansions_.push_back(std::move(expansion));
  data_ = &expansions_.back()->index;
  isParse_ = true;
}

void MountEquipQiangHuaConfTable::expand(std::vector<Row>& rows) const {
  std::int64_t levels = 0;
  for (const StarUpgradeRangeRow& range : confData_) {
    levels += std::max<std::int64_t>(0, std::int64_t{range.starLvEnd} - range.starLvBeg + 1);
  }
  rows.reserve(static_cast<std::size_t>(levels));
  EvaluationContext& context = evaluationContext();
  for (const StarUpgradeRangeRow& range : confData_) {
    const Row base = trimmed(range);
    // A text that does not compile comes back as fnReturnZero: 0 at every level, silently.
    const Formula starRate = compileStarFormula(range.starRate).formula;
    const Formula stuffCnt = compileStarFormula(range.stuffCnt).formula;
    const Formula upRate = compileStarFormula(range.upRate).formula;
    const Formula downStuffCnt = compileStarFormula(range.downStuffCnt).formula;
    if (range.starLvBeg > range.starLvEnd) continue;
    context.starQuality = range.quality;
    for (int level = range.starLvBeg; level <= range.starLvEnd; ++level) {
      context.starLv = level;
      Row& row = rows.emplace_back(base);
      row.starLv = level;
      row.starRate = starRate.run();
      row.stuffCnt = stuffCnt.run();
      row.upRate = upRate.run();
      row.downStuffCnt = downStuffCnt.run();
    }
  }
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
