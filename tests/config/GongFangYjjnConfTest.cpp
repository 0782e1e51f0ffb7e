/*
 * Tests the workshop research table, which keeps its rows in two maps: one entry for each pair of
 * id and level, and one entry for each group. Both are filled from the same rows in build order,
 * so a group ends up with the row that came last. The fixture's tests read the global table, built
 * once for all of them, while the last test builds and breaks a table of its own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "cfgtables/config/GongFangYjjnConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(GongFangYjjnConf.getDataByIdLevel(a, 1));
// The id is held at one that has rows, so the result depends on the level alone.
CFG_NUMBER_OR_TEXT_KEY(GongFangYjjnConf.getDataByIdLevel(301695, a));
CFG_NUMBER_KEY(GongFangYjjnConf.getXgDataById(a));

class WorkshopResearch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { GongFangYjjnConf.build(); }
};

TEST_F(WorkshopResearch, TwoPartKeys) {
  using P = std::optional<KeyPart>;
  struct Case {
    P id, level;
    // Zero can stand for a missing row because the stored levels run from 1 to 9.
    int wantLevel;  // 0: no row
  } cases[] = {
      {301695, 1, 1},       {301695.0, 9, 9},
      {"301695", "5", 5},   {301695, 0, 0},
      {301695, 10, 0},      {301695, 1.5, 0},
      {std::nullopt, 1, 0}, {301695, std::nullopt, 0},
      {301696, 1, 0},       {"301695_1", std::nullopt, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Number and text parts meet in one key, so 301695 and "301695" find the same row. The joined
    // form "301695_1" is how the map stores it, but given as an id without a level it finds
    // nothing.
    const auto* row = GongFangYjjnConf.getDataByIdLevel(cases[i].id, cases[i].level);
    EXPECT_EQ(row ? row->level : 0, cases[i].wantLevel) << "case " << i;
  }
  EXPECT_EQ(GongFangYjjnConf.getDataByIdLevel(301695), nullptr);
  EXPECT_EQ(GongFangYjjnConf.getDataByIdLevel(), nullptr);
  EXPECT_EQ(GongFangYjjnConf.getData().at("301695_1"),
            GongFangYjjnConf.getDataByIdLevel(301695, 1));
}

TEST_F(WorkshopResearch, LevelsOfTheFirstItem) {
  const auto& data = GongFangYjjnConf.getData();
  EXPECT_EQ(&data, &GongFangYjjnConf.getData());
  ASSERT_EQ(data.size(), 9u);
  const int workshop[] = {1, 1, 1, 2, 2, 3, 3, 4, 4};
  for (int level = 1; level <= 9; ++level) {
    const auto* row = GongFangYjjnConf.getDataByIdLevel(301695, level);
    ASSERT_NE(row, nullptr) << level;
    EXPECT_EQ(row->xgId, row->id);
    EXPECT_EQ(row->type, 2);
    EXPECT_EQ(row->gongFangLv, workshop[level - 1]) << level;
    EXPECT_EQ(row->yanJiuDianCnt, level == 9 ? 11 : 10) << level;
    EXPECT_EQ(row->jinBiCnt, level <= 5 ? 300 : 400) << level;
    EXPECT_EQ(row->time, level <= 5 ? 3600 : 4500) << level;
    EXPECT_EQ(row->itemId, 33031);
    EXPECT_EQ(row->itemCnt, 5);
    // The last number rises by 50 with each level: 100 at level 1, 100 + 50 * 8 = 500 at level 9.
    EXPECT_EQ(row->shuXing, (std::vector<int>{0, 6, 100 + 50 * (level - 1)})) << level;
  }
}

TEST_F(WorkshopResearch, EachGroupKeepsTheRowBuiltLast) {
  const auto* last = GongFangYjjnConf.getXgDataById(301695);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->level, 9);
  EXPECT_EQ(last, GongFangYjjnConf.getDataByIdLevel(301695, 9));
  // All nine rows share one group number, so each replaces the one before and a single entry
  // remains.
  EXPECT_EQ(GongFangYjjnConf.getXgData().size(), 1u);
  EXPECT_EQ(&GongFangYjjnConf.getXgData(), &GongFangYjjnConf.getXgData());
  EXPECT_EQ(GongFangYjjnConf.getXgDataById(301695.5), nullptr);
  EXPECT_EQ(GongFangYjjnConf.getXgDataById(1), nullptr);
}

// Built last, not highest: the order of the rows decides, in both maps and after a failure.
TEST(WorkshopResearchFixture, TheRowBuiltLastWinsAndAFailureKeepsBothMaps) {
  // Group 7 gets level 2 first and level 1 after it, so keeping the highest level would give 2
  // where the test expects 1.
  const std::vector<ResearchLevelRow> rows = {{.id = 1, .level = 2, .xgId = 7},
                                              {.id = 1, .level = 1, .xgId = 7},
                                              {.id = 2, .level = 1, .xgId = 8}};
  GongFangYjjnConfTable table;
  table.build(rowsFrom(std::span(rows)));
  EXPECT_EQ(table.getXgDataById(7)->level, 1);
  EXPECT_THROW(table.build(throwingAt(rowsFrom(std::span(rows)), 3)), std::runtime_error);
  // The rebuild starts from empty maps: the row 2_1 of the successful build is gone, and so is
  // group 8. Only the two rows before the failure are left.
  EXPECT_EQ(table.data().size(), 2u);
  EXPECT_EQ(table.xgData().size(), 1u);
  EXPECT_EQ(table.xgData().at(7), table.data().at("1_1"));
  EXPECT_THROW(table.getXgDataById(7), TableUnavailable);
}

}  // namespace
}  // namespace cfg
