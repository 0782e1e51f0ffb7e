/*
 * Checks the star node table, whose rows are found by group, id and level together. Most tests
 * share one global table that is built once for the suite and then only read; the last test builds
 * its own from hand-written rows. Lookups by three parts, the per-group view and the rules between
 * columns all draw on the same six rows. parsePropertyValue is tested apart from the rows, as
 * plain arithmetic on its arguments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "cfgtables/config/ShengHunConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(ShengHunConf.getListDataByGroup(a));
CFG_OPTIONAL_NUMBER_KEY(ShengHunConf.getDataByGroupIdLevel(a, 1, 1));
CFG_NUMBER_OR_TEXT_KEY(ShengHunConf.getDataByGroupIdLevel(1, a, 1));
CFG_NUMBER_OR_TEXT_KEY(ShengHunConf.getDataByGroupIdLevel(1, 1, a));
CFG_OPTIONAL_NUMBER_KEY(ShengHunConf.parsePropertyValue(a, 1, 1));
CFG_OPTIONAL_NUMBER_KEY(ShengHunConf.parsePropertyValue(1, a, 1));
CFG_OPTIONAL_NUMBER_KEY(ShengHunConf.parsePropertyValue(1, 1, a));

class HolySouls : public ::testing::Test {
 protected:
  // This runs once before the first test of the suite. The tests share the global table, so a test
  // that changed it would affect those after it.
  static void SetUpTestSuite() { ShengHunConf.build(); }
};

TEST_F(HolySouls, ThreePartKeys) {
  using P = std::optional<KeyPart>;
  // A part may be a number, a text or absent, which lets one case table cover all three.
  struct Case {
    P group, id, level;
    int wantLevel;  // 0: no row
    const char* name;
  } cases[] = {
      {1, 1, 3, 3, "天魁星"},
      {1, 1, 5.0, 5, "天魁星"},
      {1, 2, 1, 1, "天罡星"},
      {"1", "1", 3, 3, "天魁星"},
      {1, 2, "1", 1, "天罡星"},
      {1, 1, 2.5, 0, nullptr},
      {std::nullopt, 1, 1, 0, nullptr},
      {1, std::nullopt, 1, 0, nullptr},
      {1, 1, std::nullopt, 0, nullptr},
      {1, 2, 2, 0, nullptr},
      {2, 1, 1, 0, nullptr},
      {"01", 1, 1, 0, nullptr},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const auto* row = ShengHunConf.getDataByGroupIdLevel(c.group, c.id, c.level);
    // A null name marks a case that must find no row; wantLevel is not read for it.
    if (!c.name) {
      EXPECT_EQ(row, nullptr) << "case " << i;
      continue;
    }
    ASSERT_NE(row, nullptr) << "case " << i;
    // Name and level are both compared, so a row of the right node at the wrong level fails too.
    EXPECT_EQ(row->name, c.name) << "case " << i;
    EXPECT_EQ(row->level, c.wantLevel) << "case " << i;
  }
  EXPECT_EQ(ShengHunConf.getDataByGroupIdLevel(1, 1, 3)->conditionStr, "全部星节升级到2级");
  // The key joins the parts as group_id_level. This explains the cases above: 5.0 has to be
  // written as 5, "1" fits as it stands, and "01" would form a different key and misses.
  EXPECT_EQ(ShengHunConf.getData().at("1_1_3"), ShengHunConf.getDataByGroupIdLevel(1, 1, 3));
}

// The given rows follow their stated rules: the beast's and general's items have the
// character's counts, the conditions name all eight nodes, entries are (1, code, growth, 0).
TEST_F(HolySouls, RowsFollowTheirRules) {
  const auto& data = ShengHunConf.getData();
  EXPECT_EQ(&data, &ShengHunConf.getData());
  // Five levels of node 1 and one level of node 2 make up the six rows.
  ASSERT_EQ(data.size(), 6u);
  for (const auto& [key, row] : data) {
    SCOPED_TRACE(key);
    EXPECT_EQ(row->petNeedXn, row->roleNeedXn);
    EXPECT_EQ(row->xjNeedXn, row->roleNeedXn);
    ASSERT_EQ(row->petNeedItem.size(), row->roleNeedItem.size());
    ASSERT_EQ(row->xjNeedItem.size(), row->roleNeedItem.size());
    // The first entry is the item, which differs for character, beast and general. The loop below
    // starts at 1 for that reason and compares the rest.
    EXPECT_EQ(row->roleNeedItem[0], 33256);
    EXPECT_EQ(row->petNeedItem[0], 33257);
    EXPECT_EQ(row->xjNeedItem[0], 33258);
    for (std::size_t i = 1; i < row->roleNeedItem.size(); ++i) {
      EXPECT_EQ(row->petNeedItem[i], row->roleNeedItem[i]);
      EXPECT_EQ(row->xjNeedItem[i], row->roleNeedItem[i]);
    }
    EXPECT_EQ(row->conditionTb.empty(), row->conditionStr.empty());
    // The item list has four entries exactly when the row has a condition.
    EXPECT_EQ(row->roleNeedItem.size() == 4, !row->conditionTb.empty());
    if (!row->conditionTb.empty()) {
      ASSERT_EQ(row->conditionTb.size(), 16u);
      for (int node = 1; node <= 8; ++node) {
        // The list holds pairs of node and required level: node 1 at indexes 0 and 1, node 8 at 14
        // and 15. The required level is one below the row's own, so the level 3 row asks for level
        // 2, as its conditionStr says.
        EXPECT_EQ(row->conditionTb[2 * node - 2], node);
        EXPECT_EQ(row->conditionTb[2 * node - 1], row->level - 1);
      }
    }
    for (const List<double>* entry : {&row->roleProperty, &row->petProperty, &row->xjProperty}) {
      ASSERT_EQ(entry->size(), 4u);
      EXPECT_EQ((*entry)[0], 1);
      // The code follows from the node id: 18 for id 1 and 19 for id 2.
      EXPECT_EQ((*entry)[1], 17 + row->id);
      EXPECT_EQ((*entry)[3], 0);
    }
  }
  // The growth is proportional to the node level (written as stated, not computed).
  const double role1 = ShengHunConf.getDataByGroupIdLevel(1, 1, 1)->roleProperty[2];
  for (int level = 1; level <= 5; ++level) {
    // The product may differ from the stated decimal in its last bits, hence the tolerance.
    EXPECT_NEAR(ShengHunConf.getDataByGroupIdLevel(1, 1, level)->roleProperty[2], role1 * level,
                1e-12);
  }
  EXPECT_EQ(ShengHunConf.getDataByGroupIdLevel(1, 1, 5)->petProperty[2], 1.1);
  // Here the stated number itself is compared, so it must match exactly.
  EXPECT_EQ(ShengHunConf.getDataByGroupIdLevel(1, 1, 3)->roleProperty[2], 0.63);
}

TEST_F(HolySouls, PerGroupViewHoldsTheLevelOneRowOfEachNode) {
  const auto view = ShengHunConf.getListDataByGroup(1);
  // The view is keyed by node id and leaves out levels above 1, so the six rows shrink to two.
  ASSERT_EQ(view.size(), 2u);
  EXPECT_EQ(view.at(1)->name, "天魁星");
  EXPECT_EQ(view.at(2)->name, "天罡星");
  EXPECT_EQ(view.at(1), ShengHunConf.getDataByGroupIdLevel(1, 1, 1));
  EXPECT_EQ(view.at(2)->level, 1);
  // A missing or unknown group gives an empty view, so callers can loop over it without a check.
  EXPECT_TRUE(ShengHunConf.getListDataByGroup(std::nullopt).empty());
  EXPECT_TRUE(ShengHunConf.getListDataByGroup().empty());
  EXPECT_EQ(ShengHunConf.getDataByGroupIdLevel(1, 1), nullptr);
  EXPECT_EQ(ShengHunConf.getDataByGroupIdLevel(), nullptr);
  EXPECT_TRUE(ShengHunConf.getListDataByGroup(2).empty());
}

// The value is base + level * growth: 10 + 50 * 0.5 = 35, and level 0 gives the base alone. With
// level -2 the sum 1 - 2 * 0.5 comes to 0 as well.
TEST_F(HolySouls, PropertyValue) {
  const std::optional<NumberArg> none;
  struct Case {
    std::optional<NumberArg> level, base, growth;
    double want;
  } cases[] = {
      {50, 10, 0.5, 35}, {0, 5, 2, 5},    {3, 0, 0.21, 0.63}, {10, 5, 0, 5},
      {none, 5, 2, 0},   {1, none, 2, 0}, {1, 5, none, 0},    {-2, 1, 0.5, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_DOUBLE_EQ(ShengHunConf.parsePropertyValue(c.level, c.base, c.growth), c.want)
        << "case " << i;
  }
  EXPECT_EQ(ShengHunConf.parsePropertyValue(3, 1, 0.5), 2.5);  // unrounded
  // A missing growth makes the whole result 0; the base of 10 is not returned in its place.
  EXPECT_EQ(ShengHunConf.parsePropertyValue(50, 10), 0);
  EXPECT_EQ(ShengHunConf.parsePropertyValue(), 0);
}

TEST(HolySoulsFixture, PerGroupViewOverSeveralGroups) {
  const std::vector<StarNodeRow> rows = {
      {.id = 1, .level = 1, .name = "a", .group = 1},
      {.id = 1, .level = 2, .name = "b", .group = 1},
      {.id = 3, .level = 1, .name = "c", .group = 1},
      {.id = 1, .level = 1, .name = "d", .group = 2},
  };
  ShengHunConfTable table;
  table.build(rowsFrom(std::span(rows)));
  const auto group1 = table.getListDataByGroup(1);
  // Row "b" is left out because its level is 2, which leaves "a" and "c".
  ASSERT_EQ(group1.size(), 2u);
  EXPECT_EQ(group1.at(1)->name, "a");
  // The key is the node id and not a position: node 3 is found under 3 although the group has no
  // node 2.
  EXPECT_EQ(group1.at(3)->name, "c");
  EXPECT_EQ(table.getListDataByGroup(2.0).at(1)->name, "d");
}

}  // namespace
}  // namespace cfg
