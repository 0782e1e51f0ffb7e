/*
 * Checks three boss tables: guild bosses, world bosses and the monsters of an event. The fixture
 * builds the shared tables once and its tests only read them, comparing sample rows and rules that
 * hold for every row. The last test works on a table of its own, because it builds twice and would
 * otherwise change the counts the others expect.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string_view>
#include <vector>

#include "cfgtables/config/FactionBossConf.hpp"
#include "cfgtables/config/HDXYBossConf.hpp"
#include "cfgtables/config/WorldBossConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(FactionBossConf.getData(a));
CFG_NUMBER_KEY(HDXYBossConf.getDataById(a));
CFG_NUMBER_KEY(WorldBossConf.getData(a));

class BossTables : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, not before each one; the tests therefore share
  // these tables and must not rebuild them.
  static void SetUpTestSuite() {
    FactionBossConf.build();
    HDXYBossConf.build();
    WorldBossConf.build();
  }
};

TEST_F(BossTables, GuildAndWorldBosses) {
  EXPECT_EQ(FactionBossConf.getData(8), nullptr);
  EXPECT_EQ(FactionBossConf.getData(1.5), nullptr);
  EXPECT_EQ(FactionBossConf.getMaxNum(), 7u);
  // Asked a second time on purpose: a count that added to an earlier result would give 14 here.
  EXPECT_EQ(FactionBossConf.getMaxNum(), 7u);
  const auto* first = FactionBossConf.getData(1);
  EXPECT_EQ(first, FactionBossConf.data().at(1));
  EXPECT_EQ(first->name, "武狂霸天");
  EXPECT_EQ(first->skill.toVector(), (std::vector<int>{1002, 300166, 300164, 300165, 30061}));
  EXPECT_EQ(FactionBossConf.getData(6)->skill[0], 300189);
  EXPECT_EQ(FactionBossConf.getData(7)->scale, 100);
  for (const auto& [id, row] : FactionBossConf.data()) {
    EXPECT_EQ(row->skill.back(), 30061) << id;
    EXPECT_EQ(row->rewards.toVector(), (std::vector<int>{10005, 1, 10006, 1, 10000, 1})) << id;
  }

  EXPECT_EQ(WorldBossConf.getData(2), nullptr);
  EXPECT_EQ(WorldBossConf.getMaxNum(), 1u);
  const auto* boss = WorldBossConf.getData(1.0);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->name, "魔神蚩尤");
  EXPECT_EQ(boss->body, 1117);
  EXPECT_EQ(boss->bossSkill.toVector(),
            (std::vector<int>{300166, 300164, 300165, 300228, 300327, 1002}));
  EXPECT_EQ(boss->roleSkill.toVector(), (std::vector<int>{300340, 300341}));
}

TEST_F(BossTables, EventRosterRepeatsItsFirstFourMonsters) {
  const auto* first = HDXYBossConf.getDataById(422253);
  const auto* again = HDXYBossConf.getDataById(422258);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(again, nullptr);
  // The repeated monster has a row of its own under each id; only the contents agree, not the
  // object.
  EXPECT_NE(first, again);
  EXPECT_EQ(again->name, "蛟龙王");
  EXPECT_EQ(again->bossType, 1);
  EXPECT_EQ(again->shape, first->shape);
  EXPECT_EQ(again->scale, first->scale);
  EXPECT_EQ(again->monDesc, first->monDesc);
  // These two ids lie directly outside the first and last keys, 422253 and 422949, which are
  // checked further down.
  EXPECT_EQ(HDXYBossConf.getDataById(422252), nullptr);
  EXPECT_EQ(HDXYBossConf.getDataById(422950), nullptr);

  const std::vector<std::string_view> names = {"蛟龙王", "黄龙", "雏龙", "朱蚘", "雪驹",
                                               "蛟龙王", "黄龙", "雏龙", "朱蚘"};
  const std::vector<int> shapes = {174, 166, 1084, 167, 1054, 174, 166, 1084, 167};
  for (int k = 0; k < 9; ++k) {
    const auto* row = HDXYBossConf.getDataById(422253 + k);
    ASSERT_NE(row, nullptr) << k;
    EXPECT_EQ(row->name, names[k]);
    EXPECT_EQ(row->shape, shapes[k]);
    EXPECT_EQ(row->scale, 150);
    // True for k = 0 and k = 5, the two places where the roster starts over with its first name;
    // the other seven expect 0.
    EXPECT_EQ(row->bossType, k % 5 == 0 ? 1 : 0);
  }

  const auto& map = HDXYBossConf.getData();
  EXPECT_EQ(&map, &HDXYBossConf.getData());
  // The count equals the number of rows, not the span of ids between the first and last key.
  EXPECT_EQ(HDXYBossConf.getMaxNum(), map.size());
  EXPECT_EQ(map.begin()->first, 422253);
  // The map is ordered by id, so its last element holds the highest one.
  EXPECT_EQ(std::prev(map.end())->first, 422949);
  for (const auto& [id, row] : map) {
    EXPECT_EQ(row->id, id);
    EXPECT_EQ(row->monDesc.substr(0, 5), "#blue") << id;
    // One run of text after the colour word: no further markup.
    EXPECT_EQ(row->monDesc.find_first_of("#<", 1), std::string_view::npos) << id;
  }
}

TEST(BossTablesBuild, TheCountFollowsTheRowsOfTheLatestBuild) {
  const FactionBossConfTable::Row rows[] = {{1, "武狂霸天", 1069, 100, {}, {}},
                                            {2, "蟒蛄朱蛤", 1042, 150, {}, {}}};
  FactionBossConfTable table;
  table.build();
  // The count is asked for before the second build, so a number kept from the first build would
  // show up as 7 instead of 2.
  EXPECT_EQ(table.getMaxNum(), 7u);
  table.build(rowsFrom<FactionBossConfTable::Row>(rows));
  EXPECT_EQ(table.getMaxNum(), 2u);
  EXPECT_EQ(table.getMaxNum(), 2u);
}

}  // namespace
}  // namespace cfg
