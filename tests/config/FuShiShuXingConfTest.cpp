/*
 * Checks the rune attribute table and the combo-skill table, first with the rows that build()
 * supplies by itself and then with three small rows made up here. The fixture builds both global
 * tables once and its tests only read them, so those tests can run in any order. The last test
 * works on a table of its own, because it makes a build fail and that would take the operations
 * away from the shared one. Rows are compared by pointer, which shows that the lookups lead to one
 * record and not to equal copies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <span>
#include <stdexcept>
#include <vector>

#include "cfgtables/config/FuShiShuXingConf.hpp"
#include "cfgtables/config/FuShiSkillConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(FuShiShuXingConf.getDataByIndex(a));
CFG_TEXT_KEY(FuShiShuXingConf.getDataByKey(a));
CFG_NUMBER_KEY(FuShiSkillConf.getDataById(a));

class RuneTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FuShiShuXingConf.build();
    FuShiSkillConf.build();
  }
};

TEST_F(RuneTables, AttributeRowsByNumberAndByCodeAreOneRecord) {
  const auto& byIndex = FuShiShuXingConf.getIndexData();
  EXPECT_EQ(&byIndex, &FuShiShuXingConf.getIndexData());
  ASSERT_EQ(byIndex.size(), 5u);
  for (const auto& [index, row] : byIndex) {
    // The index goes in as a double, so this also covers whole numbers in floating form.
    EXPECT_EQ(FuShiShuXingConf.getDataByKey(row->key), row);
    EXPECT_EQ(FuShiShuXingConf.getDataByIndex(static_cast<double>(index)), row);
  }
  const auto* mhp = FuShiShuXingConf.getDataByIndex(6);
  ASSERT_NE(mhp, nullptr);
  EXPECT_EQ(FuShiShuXingConf.getDataByKey("MHP"), mhp);
  EXPECT_EQ(mhp->name, "生命值");
  EXPECT_EQ(mhp->fuShiId, (std::vector<int>{2}));
  // Codes match by exact case, and the digits of an index are not a code. A fraction finds
  // nothing: 6.5 is not cut down to 6.
  EXPECT_EQ(FuShiShuXingConf.getDataByKey("mhp"), nullptr);
  EXPECT_EQ(FuShiShuXingConf.getDataByKey("6"), nullptr);
  EXPECT_EQ(FuShiShuXingConf.getDataByIndex(7), nullptr);
  EXPECT_EQ(FuShiShuXingConf.getDataByIndex(6.5), nullptr);
  EXPECT_EQ(FuShiShuXingConf.getDataByIndex(10.0)->levelValue_4, (std::vector<int>{42, 200}));
}

// The bands follow their stated rules: contiguous quality bands, level 1 equal to quality 1,
// level N ending where quality N ends, level lows at 1.2, 1.4, 1.7 and 2 times the level-1 low.
TEST_F(RuneTables, AttributeBandsFollowTheirRules) {
  for (const auto& [index, row] : FuShiShuXingConf.getIndexData()) {
    SCOPED_TRACE(row->key);
    const List<int> quality[] = {row->qualityValue_1, row->qualityValue_2, row->qualityValue_3,
                                 row->qualityValue_4, row->qualityValue_5};
    const List<int> level[] = {row->levelValue_1, row->levelValue_2, row->levelValue_3,
                               row->levelValue_4, row->levelValue_5};
    const double factor[] = {1, 1.2, 1.4, 1.7, 2};
    EXPECT_EQ(level[0], quality[0]);
    for (int n = 0; n < 5; ++n) {
      // ASSERT ends the test here, so the [0] and [1] reads below never go past a shorter list.
      ASSERT_EQ(quality[n].size(), 2u);
      ASSERT_EQ(level[n].size(), 2u);
      EXPECT_LT(quality[n][0], quality[n][1]);
      if (n > 0) {
        // Both ends of a band belong to it, so the next band begins one higher, with no gap and no
        // shared value.
        EXPECT_EQ(quality[n][0], quality[n - 1][1] + 1);
      }
      EXPECT_EQ(level[n][1], quality[n][1]);
      // Row 10 has a level-4 low of 42, which comes from a level-1 low of 25: 25 * 1.7 = 42.5,
      // floored to 42. The small addend keeps a product that should be whole, but lands just under
      // it in binary, from being floored one too low.
      EXPECT_EQ(level[n][0], static_cast<int>(std::floor(level[0][0] * factor[n] + 1e-9)));
    }
  }
}

TEST_F(RuneTables, ComboSkillsKeepTheirStoredStoneOrder) {
  const auto& data = FuShiSkillConf.getData();
  EXPECT_EQ(&data, &FuShiSkillConf.getData());
  ASSERT_EQ(data.size(), 11u);
  EXPECT_EQ(FuShiSkillConf.getDataById(12153)->fuShiId, (std::vector<int>{1, 2, 3, 4, 5}));
  // Vectors compare by position, so a build that sorted the stones would fail here.
  EXPECT_EQ(FuShiSkillConf.getDataById(301746)->fuShiId, (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(FuShiSkillConf.getDataById(301740.0)->name, "压制打击");
  EXPECT_EQ(FuShiSkillConf.getDataById(301740), FuShiSkillConf.getDataById(301740.0));
  EXPECT_EQ(FuShiSkillConf.getDataById(301750), nullptr);
  EXPECT_EQ(FuShiSkillConf.getDataById(301740.5), nullptr);
  // Every set of three of the five kinds occurs in exactly one three-kind row.
  std::set<std::set<int>> sets;
  for (const auto& [id, row] : data) {
    if (row->fuShiId.size() == 3) {
      sets.insert(std::set<int>(row->fuShiId.begin(), row->fuShiId.end()));
    }
  }
  // Five kinds give ten sets of three. Of the 11 rows, 12153 holds five kinds, so at most ten rows
  // are left to fill ten distinct sets and none can repeat.
  EXPECT_EQ(sets.size(), 10u);
  for (const auto& set : sets) EXPECT_EQ(set.size(), 3u);
}

// A straight build that fails part way keeps the rows stored before the failure, in both maps,
// and offers no operation.
TEST(RuneTablesFixture, AFailedBuildKeepsItsEarlierRowsInBothMaps) {
  const std::vector<RuneAttributeRow> rows = {
      {.index = 1, .key = "TI", .name = "体力"},
      {.index = 2, .key = "MIN", .name = "敏捷"},
      {.index = 1, .key = "TI2", .name = "later"},
  };
  FuShiShuXingConfTable table;
  // The failing position counts from one: 3 lets the first two rows in, hence two entries in each
  // map.
  EXPECT_THROW(table.build(throwingAt(rowsFrom(std::span(rows)), 3)), std::runtime_error);
  EXPECT_FALSE(table.built());
  EXPECT_EQ(table.indexData().size(), 2u);
  EXPECT_EQ(table.keyData().size(), 2u);
  EXPECT_EQ(table.keyData().at("MIN"), table.indexData().at(2));
  EXPECT_THROW(table.getDataByIndex(1), TableUnavailable);
  EXPECT_THROW(table.getIndexData(), TableUnavailable);

  // Built in full, the later row under number 1 wins there; both codes stay in keyData.
  table.build(rowsFrom(std::span(rows)));
  EXPECT_EQ(table.getDataByIndex(1)->name, "later");
  // The replaced row is still reachable through its code, so the maps may differ in size: three
  // codes over two numbers.
  EXPECT_EQ(table.getDataByKey("TI")->name, "体力");
  EXPECT_EQ(table.getDataByKey("TI2"), table.getDataByIndex(1));
}

}  // namespace
}  // namespace cfg
