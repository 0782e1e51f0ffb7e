#include "cfgtables/config/BadgeConf.hpp"

#include <utility>
#include <vector>

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/PairList.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

BadgeConfTable BadgeConf;

namespace {

// A grade's name, activation text, icon (210000 plus the quality) and count are the same for
// every pet. Fields: badgeId, petId, name, desc, propertys, nextBadgeId, icon, quality,
// needCount.
constexpr BadgeRow kRows[] = {
    {1, 1, "贪狼徽章", "全身白装后可激活", list<5, 500>, 2, 210000, 0, list<1526, 1>},
    {2, 1, "伏虎徽章", "全身绿装后可激活", list<5, 500, 0, 300>, 3, 210001, 1, list<1526, 20>},
    {3, 1, "降龙徽章", "全身蓝装后可激活", list<5, 500, 0, 300, 20, 50>, 4, 210002, 2,
     list<1526, 80>},
    {4, 1, "地煞徽章", "全身紫装后可激活", list<5, 500, 0, 300, 20, 50, 4, 40000>, 5, 210003, 3,
     list<1526, 160>},
    {5, 1, "天罡徽章", "全身橙装后可激活", list<5, 6500, 0, 300, 20, 50, 4, 40000>, 0, 210004, 4,
     list<1526, 300>},
    {6, 2, "贪狼徽章", "全身白装后可激活", list<5, 500>, 7, 210000, 0, list<1526, 1>},
    {7, 2, "伏虎徽章", "全身绿装后可激活", list<5, 500, 0, 300>, 8, 210001, 1, list<1526, 20>},
    {8, 2, "降龙徽章", "全身蓝装后可激活", list<5, 500, 0, 300, 20, 50>, 9, 210002, 2,
     list<1526, 80>},
    {9, 2, "地煞徽章", "全身紫装后可激活", list<5, 500, 0, 300, 20, 50, 4, 40000>, 10, 210003, 3,
     list<1526, 160>},
    {10, 2, "天罡徽章", "全身橙装后可激活", list<5, 6500, 0, 300, 20, 50, 4, 40000>, 0, 210004, 4,
     list<1526, 300>},
    {11, 3, "贪狼徽章", "全身白装后可激活", list<7, 500>, 12, 210000, 0, list<1526, 1>},
};

}  // namespace

RowSource<BadgeRow> BadgeConfTable::moduleRows() { return rowsInPlace(kRows); }

void BadgeConfTable::build(const RowSource<BadgeRow>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const BadgeRow& r) { return std::int64_t{r.badgeId}; });
  markBuilt();
}

const BadgeRow* BadgeConfTable::getBadgeInfo(NumberArg badgeId) const {
  requireBuilt();
  return findRowByNumber(data_, badgeId);
}

BadgeConfTable::PropertyMap BadgeConfTable::getBadgePropertys(NumberArg badgeId) const {
  PropertyMap map;
  const BadgeRow* row = getBadgeInfo(badgeId);
  if (!row) return map;
  std::vector<PropertyMap::value_type> pairs;
  pairs.reserve(pairCount(row->propertys));
  forEachPair(row->propertys, [&](int key, int value) { pairs.emplace_back(key, value); });
  map.assign(std::move(pairs));  // of equal keys the later pair stays
  return map;
}

const BadgeRow* BadgeConfTable::getBadgeInfoByIdQuality(NumberArg petId, NumberArg quality) const {
  requireBuilt();
  for (const auto& [badgeId, row] : data_) {
    if (row->petId == petId && row->quality == quality) return row;
  }
  return nullptr;
}

}  // namespace cfg
