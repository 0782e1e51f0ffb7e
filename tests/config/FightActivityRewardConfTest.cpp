/*
 * Checks the reward table of the ranking activity, which files its rows into five maps by kind,
 * each keyed by ranking and then by place or count. A row filed under a band of places is found
 * from every place in it, and its reward is worked out from money, gold and items by rules that
 * differ per kind. The first tests read the shared table as shipped. The fixture tests build local
 * tables from hand-made rows, to reach amounts of 0, reversed bands, repeated keys and rows that
 * must make the build fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/FightActivityRewardConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

using Conf = FightActivityRewardConfTable;
using Row = Conf::Row;

// Each lookup with two arguments is listed twice, with the other argument held at a value that
// exists, 1071 or 1, so that a miss can only come from the varied one.
CFG_NUMBER_OR_TEXT_KEY(FightActivityRewardConf.getDailyDataById(a, 1));
CFG_NUMBER_OR_TEXT_KEY(FightActivityRewardConf.getDailyDataById(1071, a));
CFG_NUMBER_OR_TEXT_KEY(FightActivityRewardConf.getQuarterDataById(a, 1));
CFG_NUMBER_OR_TEXT_KEY(FightActivityRewardConf.getQuarterDataById(1071, a));
CFG_NUMBER_OR_TEXT_KEY(FightActivityRewardConf.getPromotionDataById(a, 1));
CFG_NUMBER_OR_TEXT_KEY(FightActivityRewardConf.getPromotionDataById(1071, a));
CFG_NUMBER_OR_TEXT_KEY(FightActivityRewardConf.getJobDataById(a, 1));
CFG_NUMBER_OR_TEXT_KEY(FightActivityRewardConf.getJobDataById(1071, a));
CFG_NUMBER_OR_TEXT_KEY(FightActivityRewardConf.getLjcycsData(a));

// Turns a lookup result into a plain list for comparison. Both a missing row and a row without a
// reward become {-1}, which stays distinct from {}, a reward that exists but holds nothing.
std::vector<int> reward(const Row* row) {
  if (!row) return {-1};
  const auto made = row->reward();
  if (!made) return {-1};  // a row without a reward
  return made->toVector();
}

class FightRewards : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FightActivityRewardConf.build(); }
  // Refers to the shared table, so all tests of this fixture see the one built above and can only
  // read it through t.
  const Conf& t = FightActivityRewardConf;
};

TEST_F(FightRewards, TheGivenRowsAndTheirRewards) {
  // The addresses are equal, so the table points at the module's rows and does not hold copies.
  EXPECT_EQ(t.getDailyDataById(1071, 1), &Conf::moduleRows().rows()[0]) << "the module's own row";
  EXPECT_EQ(t.getDailyDataById(1071, "1"), t.getDailyDataById(1071, 1));
  EXPECT_EQ(t.getDailyDataById("1071", 1), nullptr) << "the ranking id is not converted";
  EXPECT_EQ(t.getLjcycsData("1072"), nullptr);
  EXPECT_EQ(reward(t.getDailyDataById(1071, 1)), (std::vector<int>{10000, 100000, 60043, 1}));
  EXPECT_EQ(reward(t.getDailyDataById(1071, 5)), (std::vector<int>{10000, 1000000, 60047, 1}));
  // The list reads in pairs of id and amount: 5000000 of 10000, 80000 of 10011, one of 60048.
  EXPECT_EQ(reward(t.getQuarterDataById(1071, 1)),
            (std::vector<int>{10000, 5000000, 10011, 80000, 60048, 1}));
  // Places 7, 15 and 50 fall into bands held by rows 9, 10 and 11. Places 51 and 0 lie outside
  // every band.
  EXPECT_EQ(t.getQuarterDataById(1071, 7)->index, 9);
  EXPECT_EQ(reward(t.getQuarterDataById(1071, 7)),
            (std::vector<int>{10000, 1000000, 10011, 20000, 60051, 1}));
  EXPECT_EQ(t.getQuarterDataById(1071, 15)->index, 10);
  EXPECT_EQ(t.getQuarterDataById(1071, 50)->index, 11);
  EXPECT_EQ(t.getQuarterDataById(1071, 51), nullptr);
  EXPECT_EQ(t.getQuarterDataById(1071, 0), nullptr);
  EXPECT_EQ(t.getPromotionDataById(1071, 3)->index, 14);
  // A promotion reward is a single number and not a list of pairs, and an amount of 0 is kept.
  EXPECT_EQ(reward(t.getPromotionDataById(1071, 3)), std::vector<int>{0});
  EXPECT_EQ(reward(t.getJobDataById(1071, 20)),
            (std::vector<int>{10000, 300000, 10011, 5000, 60120, 1}));
  // Every place of a band finds the one row of the band.
  for (int place = 11; place <= 20; ++place) {
    EXPECT_EQ(t.getQuarterDataById(1071, place), t.getQuarterDataById(1071, 11)) << place;
  }
  // Ranking 1072 must have a row for each of the places 1 to 100, with no gap between bands.
  for (int place = 1; place <= 100; ++place) {
    EXPECT_NE(t.getQuarterDataById(1072, place), nullptr) << place;
  }
}

// The second argument is converted from text: "15", " 2 " with its spaces and the hexadecimal
// "0x3" all find their rows. Text that gives no whole number, such as "1.5", "one", "nan" or the
// empty string, finds nothing. The ranking may be a floating-point number if it is whole, so
// 1071.0 matches and 1071.5 does not.
TEST_F(FightRewards, OnlyTheKeyIsConverted) {
  struct Case {
    const Row* got;
    int index;  // 0: nothing
  } cases[] = {
      {t.getQuarterDataById(1071, "15"), 10},   {t.getQuarterDataById(1071, 15.0), 10},
      {t.getDailyDataById(1071, "1"), 1},       {t.getDailyDataById(1071, " 2 "), 2},
      {t.getDailyDataById(1071.0, 3), 3},       {t.getPromotionDataById(1071, "0x3"), 14},
      {t.getJobDataById(1071, "1"), 15},        {t.getDailyDataById(1071, "1.5"), 0},
      {t.getDailyDataById(1071, 1.5), 0},       {t.getDailyDataById(1071, "one"), 0},
      {t.getDailyDataById(1071, ""), 0},        {t.getDailyDataById(1071.5, 1), 0},
      {t.getDailyDataById(1070, 1), 0},         {t.getDailyDataById(1071, 6), 0},
      {t.getPromotionDataById(1071, "nan"), 0}, {t.getJobDataById(1071, 21), 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // A missing row is read as index 0, which lets hits and misses share one comparison.
    EXPECT_EQ(cases[i].got ? cases[i].got->index : 0, cases[i].index) << "case " << i;
  }
}

TEST_F(FightRewards, CumulativeParticipationMapsByRanking) {
  // A ranking without participation rows gives a null pointer, not an empty map, so callers must
  // test before they use the result.
  EXPECT_EQ(t.getLjcycsData(1071), nullptr);  // a ranking without such rows: nothing
  const Conf::KeyMap* map = t.getLjcycsData(1072);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map, t.getLjcycsData(1072));
  // The lookup hands out the table's own inner map, not a copy.
  EXPECT_EQ(map, &t.ljcycsData().at(1072));
  EXPECT_EQ(map->size(), 8u);
  EXPECT_EQ(reward(map->at(150)), (std::vector<int>{6334, 1}));
  EXPECT_EQ(t.getLjcycsData(1073)->size(), 9u);
  EXPECT_EQ(t.dailyData().size(), 3u);
  // There are 50 keys because a band is filed once under each of its places, each key leading to
  // the same row.
  EXPECT_EQ(t.quarterData().at(1071).size(), 50u);
}

// A fixture with every kind: amounts of 0, money on a participation row, a row of kind 5, a
// reversed band, and two rows under one index.
const Row kFixture[] = {
    {.index = 1,
     .type = 3,
     .rankId = 9,
     .id = cfg::list<2>,
     .money = 0,
     .gold = 30,
     .items = cfg::list<700, 2>},
    {.index = 2,
     .type = 4,
     .rankId = 9,
     .id = cfg::list<10>,
     .money = 500,
     .gold = 5,
     .items = cfg::list<701, 3>},
    {.index = 3, .type = 4, .rankId = 9, .id = cfg::list<20>, .money = 0, .gold = 0, .items = {}},
    {.index = 4, .type = 2, .rankId = 9, .id = cfg::list<1>, .money = 80, .gold = 0},
    {.index = 5, .type = 5, .rankId = 9, .id = cfg::list<1>},
    {.index = 6,
     .type = 1,
     .rankId = 9,
     .id = cfg::list<8, 3>,
     .money = 1,
     .gold = 1,
     .items = cfg::list<1, 1>},
    {.index = 7, .type = 1, .rankId = 9, .id = cfg::list<1, 2>, .money = 9, .gold = 0, .items = {}},
    {.index = 8,
     .type = 0,
     .rankId = 9,
     .id = cfg::list<1>,
     .money = 0,
     .gold = 0,
     .items = cfg::list<702, 1>},
    {.index = 8,
     .type = 0,
     .rankId = 9,
     .id = cfg::list<1>,
     .money = 0,
     .gold = 7,
     .items = cfg::list<703, 1>},
};

// The type picks the map: 0 daily, 1 quarter, 2 promotion, 3 job, 4 cumulative participation.
// Types 0, 1 and 3 build the reward from money as id 10000, gold as id 10011 and then the items,
// leaving out amounts of 0. Type 2 gives the bare gold, and type 4 gives the items alone.
TEST(FightRewardsFixture, RewardsByKind) {
  Conf table;
  table.build(rowsFrom<Row>(kFixture));
  // Money is 0 and drops out; gold 30 becomes the pair 10011, 30, followed by the item pair.
  EXPECT_EQ(reward(table.getJobDataById(9, 2)), (std::vector<int>{10011, 30, 700, 2}));
  // The row has money 500 and gold 5, but participation pays items only.
  EXPECT_EQ(reward(table.getLjcycsData(9)->at(10)), (std::vector<int>{701, 3}));
  // An empty item list still makes a reward, so this is {} and not {-1}.
  EXPECT_EQ(reward(table.getLjcycsData(9)->at(20)), std::vector<int>{});
  // The row's money of 80 is ignored; its gold of 0 is the whole reward.
  EXPECT_EQ(reward(table.getPromotionDataById(9, 1)), std::vector<int>{0});
  EXPECT_EQ(reward(table.getQuarterDataById(9, 2)), (std::vector<int>{10000, 9}));
  EXPECT_EQ(table.getQuarterDataById(9, 1), table.getQuarterDataById(9, 2));
  // The reversed band 8..3 files nothing.
  for (int place = 3; place <= 8; ++place) EXPECT_EQ(table.getQuarterDataById(9, place), nullptr);
  // The band 1 to 2 gives two keys and the reversed band none, so two is the total.
  EXPECT_EQ(table.quarterData().at(9).size(), 2u);
  // A reversed band and a row of kind 5 have no reward.
  EXPECT_EQ(reward(&kFixture[5]), std::vector<int>{-1});
  EXPECT_EQ(reward(&kFixture[4]), std::vector<int>{-1});
  // Kind 5 stands in no map.
  for (const auto* map : {&table.dailyData(), &table.quarterData(), &table.promotionData(),
                          &table.jobData(), &table.ljcycsData()}) {
    for (const auto& [rank, keys] : *map) {
      // In this fixture only the row of kind 5 has index 5, so the index is enough to recognise
      // it.
      for (const auto& [key, row] : keys) EXPECT_NE(row->index, 5);
    }
  }
  // Of two rows with one index the later stays.
  EXPECT_EQ(reward(table.getDailyDataById(9, 1)), (std::vector<int>{10011, 7, 703, 1}));
  // No row of the fixture belongs to ranking 10.
  EXPECT_EQ(table.getLjcycsData(10), nullptr);
}

// An amount left out is not the same as an amount of 0, and items marked as not given are not the
// same as an empty list: the fixture above builds with zeros and empty items, while these rows
// make the build fail. A quarter row also needs both ends of its band, and a promotion row needs a
// key.
TEST(FightRewardsFixture, RowsWithoutWhatTheirKindNeedFailTheBuild) {
  struct Case {
    const char* what;
    Row row;
  } cases[] = {
      {"has no money",
       {.index = 1,
        .type = 0,
        .rankId = 9,
        .id = cfg::list<1>,
        .gold = 0,
        .items = cfg::list<1, 1>}},
      {"has no gold",
       {.index = 1,
        .type = 3,
        .rankId = 9,
        .id = cfg::list<1>,
        .money = 0,
        .items = cfg::list<1, 1>}},
      {"has no gold",
       {.index = 1,
        .type = 1,
        .rankId = 9,
        .id = cfg::list<1, 2>,
        .money = 0,
        .items = cfg::list<1, 1>}},
      {"has no items",
       {.index = 1, .type = 4, .rankId = 9, .id = cfg::list<1>, .itemsGiven = false}},
      {"has no items",
       {.index = 1,
        .type = 0,
        .rankId = 9,
        .id = cfg::list<1>,
        .money = 0,
        .gold = 0,
        .itemsGiven = false}},
      {"has one place",
       {.index = 1,
        .type = 1,
        .rankId = 9,
        .id = cfg::list<4>,
        .money = 1,
        .gold = 1,
        .items = cfg::list<1, 1>}},
      {"has no key", {.index = 1, .type = 2, .rankId = 9, .gold = 1}},
  };
  for (const auto& c : cases) {
    // Declared before the scope that uses it, so it is destroyed after that scope has ended. A new
    // recorder for each case keeps the traceback count at one.
    test::RecordingServices services;
    ScopedClientServices scope(services);
    Conf table;
    // A good build comes first, so the checks below show that the failed one took the old rows
    // away, not merely that nothing was ever built.
    table.build(rowsFrom<Row>(kFixture));
    // The valid job row stands before the bad one. It must not become visible either, although it
    // is read before the failure.
    const Row rows[] = {kFixture[0], c.row};
    // The guard turns the exception into a false result and one recorded traceback, so the test
    // goes on.
    EXPECT_FALSE(
        guardedBuild("FightActivityRewardConf", [&] { table.build(rowsFrom<Row>(rows)); }));
    ASSERT_EQ(services.tracebacks.size(), 1u);
    EXPECT_NE(services.tracebacks[0].find(c.what), std::string::npos) << services.tracebacks[0];
    // After a failed build a lookup throws instead of returning null, which keeps "no such row"
    // apart from "no table". The plain map accessor does not throw and gives an empty map.
    EXPECT_THROW(table.getJobDataById(9, 2), TableUnavailable);
    EXPECT_TRUE(table.jobData().empty());
  }
  // A promotion row needs neither items nor money; a row of another kind needs nothing.
  const Row fine[] = {
      {.index = 1, .type = 2, .rankId = 9, .id = cfg::list<1>, .gold = 3, .itemsGiven = false},
      {.index = 2, .type = 7, .rankId = 9, .itemsGiven = false}};
  Conf table;
  // The row of type 7 has neither key, money, gold nor items and still passes, because the
  // requirements depend on the kind.
  table.build(rowsFrom<Row>(fine));
  EXPECT_EQ(reward(table.getPromotionDataById(9, 1)), std::vector<int>{3});
}

}  // namespace
}  // namespace cfg
