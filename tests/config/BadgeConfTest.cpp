/*
 * Checks the badge table from three sides: the rows and the arithmetic that ties their fields to
 * the badge number, the property map made from a row's flat list, and the lookup by pet and
 * quality. Most tests use a fresh table built from the shipped rows. One builds from its own small
 * rows, to pin down repeated keys and lists of odd length.
 */
#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

#include "cfgtables/config/BadgeConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(BadgeConf.getBadgeInfo(a));
CFG_NUMBER_KEY(BadgeConf.getBadgePropertys(a));
CFG_NUMBER_KEY(BadgeConf.getBadgeInfoByIdQuality(a, 0));
CFG_NUMBER_KEY(BadgeConf.getBadgeInfoByIdQuality(1, a));

using Pairs = std::vector<std::pair<int, int>>;

// Copies the entries in the map's own order, so comparisons with the result check order as well as
// content.
Pairs pairsOf(const BadgeConfTable::PropertyMap& map) { return Pairs(map.begin(), map.end()); }

class BadgeConfTest : public ::testing::Test {
 protected:
  void SetUp() override { table.build(); }
  BadgeConfTable table;
};

TEST_F(BadgeConfTest, FiveGradesPerPetChainedByNextId) {
  const char* names[] = {"贪狼徽章", "伏虎徽章", "降龙徽章", "地煞徽章", "天罡徽章"};
  const int counts[] = {1, 20, 80, 160, 300};
  ASSERT_EQ(table.data().size(), 11u);
  for (const auto& [badgeId, row] : table.data()) {
    SCOPED_TRACE(badgeId);
    EXPECT_EQ(row->badgeId, badgeId);
    // Badge 9 shows the arithmetic: (9 - 1) / 5 + 1 gives pet 2, and (9 - 1) % 5 gives quality 3,
    // hence icon 210003, a count of 160 and next badge 10. A quality of 4 ends the chain with 0.
    EXPECT_EQ(row->petId, (badgeId - 1) / 5 + 1);
    EXPECT_EQ(row->quality, (badgeId - 1) % 5);
    EXPECT_EQ(row->nextBadgeId, row->quality == 4 ? 0 : badgeId + 1);
    EXPECT_EQ(row->name, names[row->quality]);
    EXPECT_EQ(row->icon, 210000 + row->quality);
    EXPECT_EQ(row->needCount, (std::vector<int>{1526, counts[row->quality]}));
  }
  EXPECT_EQ(table.getBadgeInfo(5)->nextBadgeId, 0);
  EXPECT_EQ(table.getBadgeInfo(3)->desc, "全身蓝装后可激活");
  EXPECT_EQ(table.getBadgeInfo(5.0), table.getBadgeInfo(5));
  // Keys outside the table and fractions give null; 2.5 is not rounded to a neighbouring badge.
  for (double id : {0.0, 181.0, 2.5}) EXPECT_EQ(table.getBadgeInfo(id), nullptr) << id;
}

TEST_F(BadgeConfTest, PropertyMaps) {
  struct Case {
    double badgeId;
    Pairs want;
  } cases[] = {
      {1, {{5, 500}}},
      {3, {{0, 300}, {5, 500}, {20, 50}}},
      {5, {{0, 300}, {4, 40000}, {5, 6500}, {20, 50}}},
      {9, {{0, 300}, {4, 40000}, {5, 500}, {20, 50}}},
      {11, {{7, 500}}},
      {0, {}},
      {181, {}},
      {1.5, {}},
  };
  // Badge numbers without a row, and the fraction 1.5, give an empty map.
  for (const Case& c : cases)
    EXPECT_EQ(pairsOf(table.getBadgePropertys(c.badgeId)), c.want) << c.badgeId;
}

TEST(BadgeConfFixture, ALaterPairReplacesAnEarlierValueAndAnOddEntryIsNotRead) {
  // The flat list is read as key, value, key, value. In the first row key 5 comes twice and ends
  // at 700; in the second the final 20 has no partner and adds no entry; the third holds a lone
  // key and gives an empty map.
  const BadgeRow rows[] = {
      {.badgeId = 1, .propertys = cfg::list<5, 500, 5, 700>},
      {.badgeId = 2, .propertys = cfg::list<5, 500, 0, 300, 20>},
      {.badgeId = 3, .propertys = cfg::list<9>},
  };
  BadgeConfTable table;
  table.build(rowsFrom(std::span<const BadgeRow>(rows)));
  EXPECT_EQ(pairsOf(table.getBadgePropertys(1)), (Pairs{{5, 700}}));
  EXPECT_EQ(pairsOf(table.getBadgePropertys(2)), (Pairs{{0, 300}, {5, 500}}));
  EXPECT_EQ(pairsOf(table.getBadgePropertys(3)), Pairs{});
}

TEST_F(BadgeConfTest, RowOfAPetAtAGrade) {
  struct Case {
    double petId, quality;
    int badgeId;  // 0: no row
  } cases[] = {{2, 3, 9}, {1, 0, 1}, {1.0, 4.0, 5}, {3, 0, 11}, {1, 5, 0},
               {3, 1, 0}, {0, 0, 0}, {1, 0.5, 0},   {2.5, 3, 0}};
  // Pet 3 has only badge 11, at quality 0, so asking for its quality 1 gives null. Fractions in
  // either argument also find no row. Comparing pointers proves that both lookups hand out the
  // same row object.
  for (const Case& c : cases) {
    const BadgeRow* row = table.getBadgeInfoByIdQuality(c.petId, c.quality);
    EXPECT_EQ(row, c.badgeId ? table.getBadgeInfo(c.badgeId) : nullptr)
        << c.petId << " " << c.quality;
  }
}

}  // namespace
}  // namespace cfg
