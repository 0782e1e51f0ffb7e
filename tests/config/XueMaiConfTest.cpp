/*
 * Checks the bloodline table through its lookup by three-part key and its per-group view. The
 * tests on the Bloodlines fixture read the global XueMaiConf, built once for all of them. The
 * module rows give group 1 a single position, so the test with several positions builds a local
 * table from rows of its own. Results are mostly compared as pointers, which shows that both
 * lookups lead to the same stored row and not to equal copies.
 */
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

#include "cfgtables/config/XueMaiConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(XueMaiConf.getListDataByGroup(a));
// The argument under check is a, while the other parts of the key stay at 1, so each of the three
// parts is checked on its own.
CFG_OPTIONAL_NUMBER_KEY(XueMaiConf.getDataByLevel(a, 1, 1));
CFG_NUMBER_OR_TEXT_KEY(XueMaiConf.getDataByLevel(1, a, 1));
CFG_NUMBER_OR_TEXT_KEY(XueMaiConf.getDataByLevel(1, 1, a));

class Bloodlines : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. The tests can share the result because none of
  // them rebuilds or changes the table.
  static void SetUpTestSuite() { XueMaiConf.build(); }
};

TEST_F(Bloodlines, ThreePartKeys) {
  using P = std::optional<KeyPart>;
  // Rows are keyed by a text such as 1_1_2. The number 9.0 and the text "2" therefore reach a row,
  // but the text "2.0" finds none, although it equals 2 as a number.
  struct Case {
    P groupId, posId, level;
    int wantId;  // 0: no row
  } cases[] = {
      {1, 1, 2, 2},
      {1, 1, 9.0, 9},
      {"1", 1, "2", 2},
      {1, 1, 10, 0},
      {1, 2, 1, 0},
      {1, 1, 1.5, 0},
      {std::nullopt, 1, 1, 0},
      {1, std::nullopt, 1, 0},
      {1, 1, std::nullopt, 0},
      {"1", "1", "2.0", 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const auto* row = XueMaiConf.getDataByLevel(c.groupId, c.posId, c.level);
    if (c.wantId == 0) {
      EXPECT_EQ(row, nullptr) << "case " << i;
    } else {
      // Ends the test on a null row, since the next two lines read through the pointer.
      ASSERT_NE(row, nullptr) << "case " << i;
      EXPECT_EQ(row->id, c.wantId) << "case " << i;
      // In the module rows the id equals the level, so one expected number serves for both fields.
      EXPECT_EQ(row->level, c.wantId) << "case " << i;
    }
  }
  EXPECT_EQ(XueMaiConf.getData().at("1_1_2"), XueMaiConf.getDataByLevel(1, 1, 2));
}

// Every level shares the position's fields; the attribute entries are the stated multiples of
// the level, written as their decimals (0.45 at level 3, not 0.15 * 3).
TEST_F(Bloodlines, LevelsOfTheFirstPosition) {
  const auto& data = XueMaiConf.getData();
  EXPECT_EQ(&data, &XueMaiConf.getData());
  ASSERT_EQ(data.size(), 9u);
  for (const auto& [key, row] : data) {
    SCOPED_TRACE(key);
    EXPECT_EQ(row->name, "1层血脉");
    EXPECT_EQ(row->icon, 10);
    EXPECT_EQ(row->maxLv, 10);
    EXPECT_EQ(row->skillId, 810000);
    EXPECT_EQ(row->sxPercent, (std::vector<double>{20, 30}));
    EXPECT_EQ(row->stuff, (std::vector<int>{33781, 3, 33782, 2}));
    EXPECT_TRUE(row->roleSxParam.empty());
    const double l = row->level;
    ASSERT_EQ(row->sxParam.size(), 8u);
    // At level 3 this gives 6, -7.5, 0.75, 1, 8, 1.5, 0.45, 1.
    const double want[] = {6, -2.5 * l, 0.25 * l, 1, 8, 0.5 * l, 0.15 * l, 1};
    // The products are rounded in binary and may miss the stored decimals by their last bits,
    // hence the tolerance. The exact comparisons after the loop cover levels 3 and 9.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(row->sxParam[i], want[i], 1e-12) << i;
  }
  EXPECT_EQ(XueMaiConf.getDataByLevel(1, 1, 3)->sxParam,
            (std::vector<double>{6, -7.5, 0.75, 1, 8, 1.5, 0.45, 1}));
  EXPECT_EQ(XueMaiConf.getDataByLevel(1, 1, 9)->sxParam[6], 1.35);
}

TEST_F(Bloodlines, PerGroupViewHoldsTheLevelOneRowOfEachPosition) {
  const auto view = XueMaiConf.getListDataByGroup(1);
  ASSERT_EQ(view.size(), 1u);
  EXPECT_EQ(view.at(1), XueMaiConf.getDataByLevel(1, 1, 1));
  EXPECT_EQ(view.at(1)->level, 1);
  EXPECT_TRUE(XueMaiConf.getListDataByGroup(std::nullopt).empty());
  EXPECT_TRUE(XueMaiConf.getListDataByGroup().empty());
  // A missing level is not taken as level 1: the row 1_1_1 exists, yet the result is null.
  EXPECT_EQ(XueMaiConf.getDataByLevel(1, 1), nullptr);
  EXPECT_EQ(XueMaiConf.getDataByLevel(), nullptr);
  EXPECT_TRUE(XueMaiConf.getListDataByGroup(2).empty());
}

TEST(BloodlinesFixture, PerGroupViewOverSeveralPositions) {
  // Group 1 has level 1 rows at positions 1 and 2, with ids 1 and 3. Row 2 is at level 2 and must
  // stay out of the view, and row 4 belongs to group 2.
  const std::vector<BloodlineRow> rows = {
      {.id = 1, .groupId = 1, .posId = 1, .level = 1},
      {.id = 2, .groupId = 1, .posId = 1, .level = 2},
      {.id = 3, .groupId = 1, .posId = 2, .level = 1},
      {.id = 4, .groupId = 2, .posId = 1, .level = 1},
  };
  XueMaiConfTable table;
  table.build(rowsFrom(std::span(rows)));
  const auto group1 = table.getListDataByGroup(1);
  ASSERT_EQ(group1.size(), 2u);
  EXPECT_EQ(group1.at(1)->id, 1);
  EXPECT_EQ(group1.at(2)->id, 3);
  EXPECT_EQ(table.getListDataByGroup(2).at(1)->id, 4);
}

}  // namespace
}  // namespace cfg
