#include "cfgtables/config/BadgeConf.hpp"

#include <utility>
#include <vector>

#include "cfgtables/core/PairList.hpp"

namespace cfg {

BadgeConfTable BadgeConf;

namespace {

using Row = BadgeRow;

// A grade's name, activation text, icon (210000 plus the quality) and count are the same for
// every pet.
// clang-format off
constexpr Row kRows[] = {
    {.badgeId = 1, .petId = 1, .name = "贪狼徽章", .desc = "全身白装后可激活",
     .propertys = list<5, 500>, .nextBadgeId = 2, .icon = 210000, .quality = 0,
     .needCount = list<1526, 1>},
    {.badgeId = 2, .petId = 1, .name = "伏虎徽章", .desc = "全身绿装后可激活",
     .propertys = list<5, 500, 0, 300>, .nextBadgeId = 3, .icon = 210001, .quality = 1,
     .needCount = list<1526, 20>},
    {.badgeId = 3, .petId = 1, .name = "降龙徽章", .desc = "全身蓝装后可激活",
     .propertys = list<5, 500, 0, 300, 20, 50>, .nextBadgeId = 4, .icon = 210002, .quality = 2,
     .needCount = list<1526, 80>},
    {.badgeId = 4, .petId = 1, .name = "地煞徽章", .desc = "全身紫装后可激活",
     .propertys = list<5, 500, 0, 300, 20, 50, 4, 40000>, .nextBadgeId = 5, .icon = 210003,
     .quality = 3, .needCount = list<1526, 160>},
    {.badgeId = 5, .petId = 1, .name = "天罡徽章", .desc = "全身橙装后可激活",
     .propertys = list<5, 6500, 0, 300, 20, 50, 4, 40000>, .nextBadgeId = 0, .icon = 210004,
     .quality = 4, .needCount = list<1526, 300>},
    {.badgeId = 6, .petId = 2, .name = "贪狼徽章", .desc = "全身白装后可激活",
     .propertys = list<5, 500>, .nextBadgeId = 7, .icon = 210000, .quality = 0,
     .needCount = list<1526, 1>},
    {.badgeId = 7, .petId = 2, .name = "伏虎徽章", .desc = "全身绿装后可激活",
     .propertys = list<5, 500, 0, 300>, .nextBadgeId = 8, .icon = 210001, .quality = 1,
     .needCount = list<1526, 20>},
    {.badgeId = 8, .petId = 2, .name = "降龙徽章", .desc = "全身蓝装后可激活",
     .propertys = list<5, 500, 0, 300, 20, 50>, .nextBadgeId = 9, .icon = 210002, .quality = 2,
     .needCount = list<1526, 80>},
    {.badgeId = 9, .petId = 2, .name = "地煞徽章", .desc = "全身紫装后可激活",
     .propertys = list<5, 500, 0, 300, 20, 50, 4, 40000>, .nextBadgeId = 10, .icon = 210003,
     .quality = 3, .needCount = list<1526, 160>},
    {.badgeId = 10, .petId = 2, .name = "天罡徽章", .desc = "全身橙装后可激活",
     .propertys = list<5, 6500, 0, 300, 20, 50, 4, 40000>, .nextBadgeId = 0, .icon = 210004,
     .quality = 4, .needCount = list<1526, 300>},
    {.badgeId = 11, .petId = 3, .name = "贪狼徽章", .desc = "全身白装后可激活",
     .propertys = list<7, 500>, .nextBadgeId = 12, .icon = 210000, .quality = 0,
     .needCount = list<1526, 1>},
};
// clang-format on

}  // namespace

RowSource<Row> BadgeConfTable::moduleRows() { return rowsInPlace(kRows); }

void BadgeConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::badgeId); }

BadgeConfTable::PropertyMap BadgeConfTable::getBadgePropertys(NumberArg badgeId) const {
  PropertyMap map;
  const Row* row = getBadgeInfo(badgeId);
  if (!row) return map;
  std::vector<PropertyMap::value_type> pairs;
  pairs.reserve(pairCount(row->propertys));
  forEachPair(row->propertys, [&](int key, int value) { pairs.emplace_back(key, value); });
  map.assign(std::move(pairs));  // of equal keys the later pair stays
  return map;
}

const Row* BadgeConfTable::getBadgeInfoByIdQuality(NumberArg petId, NumberArg quality) const {
  requireBuilt();
  for (const auto& [badgeId, row] : data_) {
    if (row->petId == petId && row->quality == quality) return row;
  }
  return nullptr;
}

}  // namespace cfg
