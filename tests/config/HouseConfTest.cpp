/*
 * Covers two house tables, one of house sizes by id and one of wall ornaments by map id, and then
 * what a failed build does to both. Built tables answer an unknown id with nullptr, while a table
 * whose build failed throws from its lookups and from data() until a later build succeeds.
 */
#include <gtest/gtest.h>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/HouseConf.hpp"
#include "cfgtables/config/HouseWallConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(cfg::houseConf.getInfo(a));
CFG_NUMBER_KEY(cfg::HouseWallConf.getInfo(a));

TEST(HouseConf, HouseSizes) {
  HouseConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 3u);
  const auto* big = table.getInfo(3);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->name, "大型房屋");
  EXPECT_EQ(big->buylv, 60);
  EXPECT_EQ(big->buymoney, 15000000);
  EXPECT_EQ(big->maxjjcnt, 60);
  EXPECT_EQ(big->maxmoney, 12000000);
  EXPECT_EQ(table.getInfo(2)->maxmoney, 7000000);
  EXPECT_EQ(table.getInfo(1)->taskminmoney, 1400);
  for (const auto& [id, row] : table.data()) {
    EXPECT_EQ(row->taskaddss, 7);
    EXPECT_TRUE(row->desc.ends_with("（附送一套家具）")) << row->desc;
    EXPECT_EQ(table.getInfo(static_cast<double>(id)), row);
  }
  EXPECT_EQ(table.getInfo(0), nullptr);
  EXPECT_EQ(table.getInfo(4), nullptr);
}

TEST(HouseWallConf, OrnamentsByHouseMap) {
  HouseWallConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 4u);
  const auto* hall = table.getInfo(2051);
  ASSERT_NE(hall, nullptr);
  ASSERT_EQ(hall->info.size(), 15u);
  int twice = 0;
  // The list is flat, three numbers to an ornament with the id first, so steps of three visit ids
  // only. The 15 numbers are five ornaments, and the comparison adds 1 for each that has id 9908.
  for (std::size_t i = 0; i < hall->info.size(); i += 3) twice += hall->info[i] == 9908;
  EXPECT_EQ(twice, 2);
  EXPECT_EQ(table.getInfo(2054)->info.size(), 9u);
  EXPECT_EQ(table.getInfo(2049)->info.size(), 12u);
  // Triples in ascending x, ornament ids 9901 to 9913.
  for (const auto& [mapid, row] : table.data()) {
    EXPECT_EQ(row->mapid, mapid);
    ASSERT_EQ(row->info.size() % 3, 0u);
    for (std::size_t i = 0; i < row->info.size(); i += 3) {
      EXPECT_GE(row->info[i], 9901);
      EXPECT_LE(row->info[i], 9913);
      if (i > 0) {
        // i - 2 is the x of the previous triple and i + 1 the x of this one: at i = 3 these are
        // elements 1 and 4. The comparison is strict, so no two ornaments of a map share an x.
        EXPECT_LT(row->info[i - 2], row->info[i + 1]) << mapid;
      }
    }
  }
  // 2050 and 2052 lie between map ids that exist, so the lookup must match exactly and not take a
  // neighbour.
  for (int other : {2001, 2050, 2052, 0}) EXPECT_EQ(table.getInfo(other), nullptr) << other;
}

TEST(HouseTables, AFailedBuildLeavesNeitherDataNorLookups) {
  test::RecordingServices services;
  ScopedClientServices scope(services);
  HouseConfTable houses;
  HouseWallConfTable walls;
  // guardedBuild catches the exception from the failing rows and reports false, so the test can go
  // on to inspect the tables.
  EXPECT_FALSE(guardedBuild("houseConf",
                            [&] { houses.build(throwingAt(HouseConfTable::moduleRows(), 3)); }));
  EXPECT_FALSE(guardedBuild("HouseWallConf",
                            [&] { walls.build(throwingAt(HouseWallConfTable::moduleRows(), 2)); }));
  EXPECT_THROW(houses.data(), TableUnavailable);
  EXPECT_THROW(houses.getInfo(1), TableUnavailable);
  EXPECT_THROW(walls.data(), TableUnavailable);
  EXPECT_THROW(walls.getInfo(2049), TableUnavailable);
  // A failure isn't final: the same object can be built again and then answers lookups.
  houses.build();
  EXPECT_EQ(houses.tableName(), "houseConf");
  EXPECT_NE(houses.getInfo(1), nullptr);
}

}  // namespace
}  // namespace cfg
