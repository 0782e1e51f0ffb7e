/*
 * Builds a table that maps a type to its phases and each phase to a row, and checks the rows, the
 * lookups and two values worked out from formula texts at the player's level. The fixture builds
 * the table before each test and installs a client service whose level the tests set and whose
 * calls they count. That count shows when a formula is evaluated at all. Later tests use small
 * fixture rows for repeated keys and unusable formulas, a build that fails, and the load of the
 * shared tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/ConfigModules.hpp"
#include "cfgtables/config/ExtraAttributesConf.hpp"
#include "cfgtables/config/MasterPhasesConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

using Row = MasterPhasesConfTable::Row;
using Entry = MasterPhasesConfTable::Entry;

class PlayerLevel : public ClientServices {
 public:
  int level = 1;
  // Counts the calls of myLevel, so a test can show that a lookup without a row never reaches the
  // player.
  int asked = 0;
  int myLevel() override {
    ++asked;
    return level;
  }
  // Ignores the report, so the failing build below is judged by guardedBuild's return value and
  // not by a recorded traceback.
  void tracebackHandler(std::string_view) override {}
};

class MasterPhasesConfTest : public ::testing::Test {
 protected:
  void SetUp() override { table.build(); }
  MasterPhasesConfTable table;
  PlayerLevel player;
  // Comes after player because it refers to it and must be destroyed first.
  ScopedClientServices scoped{player};
};

TEST_F(MasterPhasesConfTest, TypesAndTheirPhaseCounts) {
  const std::map<int, std::size_t> phases = {{1, 3}, {2, 4}, {3, 10}, {4, 30}, {5, 30}};
  ASSERT_EQ(table.data().size(), phases.size());
  for (const auto& [type, n] : phases) {
    const auto* set = table.getMasterPhasesSetByType(type);
    ASSERT_NE(set, nullptr) << type;
    EXPECT_EQ(set, &table.data().at(type));
    ASSERT_EQ(set->size(), n) << type;
    // Smallest key 1, largest key n and n entries together mean that the phases run from 1 to n
    // without a gap.
    EXPECT_EQ(set->begin()->first, 1);
    EXPECT_EQ(set->rbegin()->first, static_cast<std::int64_t>(n));
  }
  for (double type : {0.0, 6.0, 2.5}) EXPECT_EQ(table.getMasterPhasesSetByType(type), nullptr);
}

TEST_F(MasterPhasesConfTest, MissingTypeOrPhaseGivesNoRow) {
  EXPECT_EQ(table.getMasterPhases(2, 5), nullptr);
  EXPECT_EQ(table.getMasterPhases(6, 1), nullptr);
  EXPECT_EQ(table.getMasterPhases(1, 0), nullptr);
  EXPECT_EQ(table.getMasterPhases(4, 1.5), nullptr);
  EXPECT_EQ(table.getMasterPhases(4, 30), table.data().at(4).at(30));
  EXPECT_EQ(table.getMasterPhases(4.0, 30.0), table.getMasterPhases(4, 30));
  // The lookups give the module's own rows, which come in type order.
  const auto rows = MasterPhasesConfTable::moduleRows().rows();
  ASSERT_EQ(rows.size(), 77u);
  // The expected indexes follow from the phase counts 3, 4, 10, 30 and 30: type 1 fills rows 0 to
  // 2, type 2 rows 3 to 6, type 3 rows 7 to 16, type 4 rows 17 to 46 and type 5 rows 47 to 76.
  EXPECT_EQ(table.getMasterPhases(1, 1), &rows[0].row);
  EXPECT_EQ(table.getMasterPhases(2, 1), &rows[3].row);
  EXPECT_EQ(table.getMasterPhases(3, 10), &rows[16].row);
  EXPECT_EQ(table.getMasterPhases(5, 30), &rows[76].row);
}

TEST_F(MasterPhasesConfTest, RowsOfTheNumberConditionTypes) {
  for (int p = 1; p <= 3; ++p) {
    const Row* row = table.getMasterPhases(1, p);
    ASSERT_NE(row, nullptr);
    // A number the row does not give is nullopt, not 0, whereas a formula it does not give is an
    // empty text.
    EXPECT_EQ(row->required_item_id, std::nullopt);
    EXPECT_EQ(row->required_item_count, std::nullopt);
    EXPECT_EQ(row->required_coin, std::nullopt);
    EXPECT_EQ(row->required_condition1, 4 + 2 * p);
    EXPECT_EQ(row->required_condition2, "");
    EXPECT_EQ(row->required_condition3, "");
    // Three attributes per phase, without overlap: phase 1 has 1 to 3, phase 2 has 4 to 6 and
    // phase 3 has 7 to 9.
    EXPECT_EQ(row->activated_attributes, (std::vector<int>{3 * p - 2, 3 * p - 1, 3 * p}));
    EXPECT_TRUE(row->skill_ids.empty());
  }
  for (int p = 1; p <= 10; ++p) {
    const Row* row = table.getMasterPhases(3, p);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->required_item_id, std::nullopt);
    EXPECT_EQ(row->required_item_count, std::nullopt);
    EXPECT_EQ(row->required_coin, std::nullopt);
    EXPECT_EQ(row->required_condition1, 2 * p);
    EXPECT_EQ(row->required_condition2, "");
    EXPECT_EQ(row->required_condition3, "");
    // Carries on where type 1 ended, with two attributes per phase: phase 1 has 10 and 11, phase
    // 10 has 28 and 29.
    EXPECT_EQ(row->activated_attributes, (std::vector<int>{2 * p + 8, 2 * p + 9}));
    EXPECT_TRUE(row->skill_ids.empty());
  }
}

TEST_F(MasterPhasesConfTest, RowsOfTheItemTypes) {
  const int counts[30] = {30, 30, 35, 35, 40, 40, 45, 45, 50, 50, 55, 56, 57, 58, 59,
                          60, 61, 62, 63, 64, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89};
  // The two types differ only in the item and the first attribute; counts and coins are the same
  // phase by phase.
  for (const auto& [type, item, firstAttribute] :
       {std::tuple{4, 237, 30}, std::tuple{5, 238, 60}}) {
    for (int p = 1; p <= 30; ++p) {
      SCOPED_TRACE(testing::Message() << "type " << type << " phase " << p);
      const Row* row = table.getMasterPhases(type, p);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->required_item_id, item);
      EXPECT_EQ(row->required_item_count, counts[p - 1]);
      EXPECT_EQ(row->required_coin, 500000 * p);
      EXPECT_EQ(row->required_condition1, std::nullopt);
      EXPECT_EQ(row->required_condition2, "");
      EXPECT_EQ(row->required_condition3, "");
      // One attribute per phase: type 4 covers 30 to 59 and type 5 covers 60 to 89.
      EXPECT_EQ(row->activated_attributes, std::vector<int>{firstAttribute + p - 1});
      EXPECT_TRUE(row->skill_ids.empty());
    }
  }
}

TEST_F(MasterPhasesConfTest, ForgingRows) {
  const Row* first = table.getMasterPhases(2, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->required_item_id, std::nullopt);
  EXPECT_EQ(first->required_item_count, std::nullopt);
  EXPECT_EQ(first->required_coin, std::nullopt);
  EXPECT_EQ(first->required_condition1, std::nullopt);
  EXPECT_EQ(first->required_condition2, "math.floor(level/30)*5+10");
  EXPECT_EQ(first->required_condition3, "math.floor(level/10)*6-10");
  EXPECT_TRUE(first->activated_attributes.empty());
  // A flat list of ten pairs, a number from 1 to 10 followed by its id, so the ids are at the odd
  // indexes: 300921 at 1 and 301787 at 19.
  EXPECT_EQ(first->skill_ids,
            (std::vector<int>{1, 300921, 2, 300926, 3, 300931, 4, 300936, 5,  300941,
                              6, 300946, 7, 300951, 8, 301022, 9, 301351, 10, 301787}));
  const Row* last = table.getMasterPhases(2, 4);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->required_condition3, "math.floor(level/10)*10-10");
  ASSERT_EQ(last->skill_ids.size(), 20u);
  EXPECT_EQ(last->skill_ids[1], 300982);
  EXPECT_EQ(last->skill_ids[19], 301790);
}

TEST_F(MasterPhasesConfTest, EveryExtraAttributeIsActivatedByExactlyOnePhase) {
  ExtraAttributesConfTable extra;
  extra.build();
  std::map<int, int> activations;
  for (const auto& [type, set] : table.data())
    for (const auto& [phase, row] : set)
      for (int id : row->activated_attributes) ++activations[id];
  ASSERT_EQ(activations.size(), extra.data().size());
  // operator[] adds a count of 0 for an id that no phase activates, which then fails against 1.
  // With the equal sizes asserted before, an activated id that is missing from the extra
  // attributes can't go unnoticed either.
  for (const auto& [id, row] : extra.data()) EXPECT_EQ(activations[static_cast<int>(id)], 1) << id;
}

TEST_F(MasterPhasesConfTest, ForgingValuesAtThePlayersLevel) {
  // The attribute comes from required_condition3 and the thump value from required_condition2
  // divided by ten. For phase 1 at level 59, floor(59/10)*6-10 = 20 and floor(59/30)*5+10 = 15,
  // which gives 1.5. The levels sit on both sides of the steps at 10 and 60, where the floors
  // change.
  struct Case {
    int phase;
    int level;
    double attribute;
    double thump;
  } cases[] = {
      {1, 1, -10, 1},     {1, 9, -10, 1},     {1, 10, -4, 1},   {1, 29, 2, 1},
      {1, 59, 20, 1.5},   {1, 60, 26, 2},     {1, 139, 68, 3},  {2, 139, 86, 3.5},
      {3, 139, 101, 3.6}, {4, 139, 120, 3.8}, {4, 5, -10, 1.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " level " << c.level);
    player.level = c.level;
    EXPECT_EQ(table.getDuanZaoAttributeValue(c.phase), c.attribute);
    const auto thump = table.getDuanZaoThumpProbability(c.phase);
    ASSERT_TRUE(thump);
    // Compared with a tolerance because tenths such as 3.6 have no exact binary form; the
    // attribute values are whole numbers and are compared exactly.
    EXPECT_DOUBLE_EQ(*thump, c.thump);
  }
}

TEST_F(MasterPhasesConfTest, MissingForgingPhaseGivesNothingAndReadsNoLevel) {
  for (double phase : {0.0, 5.0, 1.5, -1.0}) {
    EXPECT_EQ(table.getDuanZaoAttributeValue(phase), std::nullopt) << phase;
    EXPECT_EQ(table.getDuanZaoThumpProbability(phase), std::nullopt) << phase;
  }
  // The row is looked up before the level is read, so these eight calls without a row leave the
  // count at 0.
  EXPECT_EQ(player.asked, 0);
  // The level is asked anew at every call.
  player.level = 9;
  EXPECT_EQ(table.getDuanZaoAttributeValue(1), -10);
  player.level = 10;
  EXPECT_EQ(table.getDuanZaoAttributeValue(1), -4);
  // One question per call that finds a row. Levels 9 and 10 lie on either side of a step, so a
  // remembered level would have given -10 twice.
  EXPECT_EQ(player.asked, 2);
}

TEST_F(MasterPhasesConfTest, FixtureRows) {
  // Type 7 comes between the rows of type 2.
  const Entry entries[] = {
      {2, 1, {.required_condition2 = "level", .required_condition3 = "level*2"}},
      {7, 1, {.required_coin = 0}},
      {2, 2, {.required_condition2 = "", .required_condition3 = "level +"}},
      {2, 1, {.required_condition2 = "level+10", .required_condition3 = "level*3"}},
  };
  // A second table beside the one from SetUp; its formulas still get their level from player
  // through the scope.
  MasterPhasesConfTable fixture;
  fixture.build(rowsFrom(std::span<const Entry>(entries)));
  player.level = 5;
  // The later of two rows under one type and phase replaces the earlier.
  EXPECT_EQ(fixture.getDuanZaoAttributeValue(1), 15);
  // At level 5 the later row's "level+10" gives 15, divided by ten 1.5. The replaced row's "level"
  // would have given 0.5.
  EXPECT_EQ(fixture.getDuanZaoThumpProbability(1), 1.5);
  // Formulas that give no value or do not compile give nothing.
  EXPECT_EQ(fixture.getDuanZaoThumpProbability(2), std::nullopt);
  // Phase 2 has an empty text for the thump value and the broken "level +" for the attribute; both
  // end in nullopt, not in an exception.
  EXPECT_EQ(fixture.getDuanZaoAttributeValue(2), std::nullopt);
  // 0 is a value, present in the row.
  ASSERT_NE(fixture.getMasterPhases(7, 1), nullptr);
  EXPECT_EQ(fixture.getMasterPhases(7, 1)->required_coin, 0);
  EXPECT_EQ(fixture.data().size(), 2u);
  // Three entries of type 2 leave two phases, because phase 1 occurs twice.
  EXPECT_EQ(fixture.data().at(2).size(), 2u);
}

TEST_F(MasterPhasesConfTest, MethodsOutliveAFailedBuild) {
  MasterPhasesConfTable fresh;
  // A table that was never built answers with null or nullopt and does not throw, the same as
  // after the failed build below.
  EXPECT_EQ(fresh.getMasterPhasesSetByType(1), nullptr);
  EXPECT_EQ(fresh.getDuanZaoAttributeValue(1), std::nullopt);
  EXPECT_FALSE(guardedBuild("MasterPhasesConf", [&] {
    table.build(throwingAt(MasterPhasesConfTable::moduleRows(), 10));
  }));
  EXPECT_FALSE(table.built());
  // SetUp had filled this table, so the failed build removes the old rows as well, and the nine
  // read before the tenth threw are not shown.
  EXPECT_TRUE(table.data().empty());
  EXPECT_EQ(table.getMasterPhasesSetByType(1), nullptr);
  EXPECT_EQ(table.getMasterPhases(1, 1), nullptr);
  EXPECT_EQ(table.getDuanZaoAttributeValue(1), std::nullopt);
  EXPECT_EQ(table.getDuanZaoThumpProbability(1), std::nullopt);
  EXPECT_EQ(player.asked, 0);
}

TEST(ConfigModules, BuildsExtraAttributesAndMasterPhases) {
  // Builds the shared table objects, not the fixture's; the checks below read those directly.
  loadConfigModules();
  EXPECT_TRUE(ExtraAttributesConf.built());
  // Agrees with the attributes the phases activate: 9 for type 1, 20 for type 3 and 30 each for
  // types 4 and 5 make 89.
  EXPECT_EQ(ExtraAttributesConf.data().size(), 89u);
  EXPECT_TRUE(MasterPhasesConf.built());
  ASSERT_NE(MasterPhasesConf.getMasterPhasesSetByType(4), nullptr);
  EXPECT_EQ(MasterPhasesConf.getMasterPhasesSetByType(4)->size(), 30u);
}

}  // namespace
}  // namespace cfg
