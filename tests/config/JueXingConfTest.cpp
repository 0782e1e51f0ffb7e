/*
 * Checks a table of acupoint rows keyed by job, position and level. It can be asked for one row by
 * all three parts, or for a per-job map from level to the row at position one. The fixture tests
 * read the global table, built once for the suite, while the last test builds a local one from
 * rows chosen to cover several jobs and levels. Unusable or absent key parts give nullptr or an
 * empty map, not an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cfgtables/config/JueXingConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(JueXingConf.getListDataByJob(a));
CFG_OPTIONAL_NUMBER_KEY(JueXingConf.getDataByJobPosLevel(a, 1, 1));
CFG_NUMBER_OR_TEXT_KEY(JueXingConf.getDataByJobPosLevel(a, 1, 1));
CFG_OPTIONAL_NUMBER_KEY(JueXingConf.getDataByJobPosLevel(1, a, 1));
CFG_NUMBER_OR_TEXT_KEY(JueXingConf.getDataByJobPosLevel(1, 1, a));
CFG_REJECTS_(JueXingConf.getDataByJobPosLevel(a, 1, 1), char);  // a character is no key part

class Acupoints : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. The tests share this table and only read it.
  static void SetUpTestSuite() { JueXingConf.build(); }
};

TEST_F(Acupoints, ThreePartKeys) {
  using P = std::optional<KeyPart>;
  const std::string one = "1";
  // The "1_2" case guards against a key with a part left out: joined by underscores, "1_2" and 1
  // would spell 1_2_1, the key of a real row, if the absent level were simply skipped.
  struct Case {
    P job, pos, level;
    const char* name;  // nullptr: no row
  } cases[] = {
      {1, 1, 1, "中府"},
      {1, 2, 1, "云门"},
      {1.0, 9, 1.0, "太渊"},
      // A part given as its decimal text makes the same key as the number.
      {"1", 2, 1, "云门"},
      {one, "2", "1", "云门"},
      {std::string_view("1"), 3, 1, "天府"},
      // A fraction, NaN or an absent part finds nothing; so does a text that is not the
      // number's decimal text.
      {1, 2, 1.5, nullptr},
      {0.5, 2, 1, nullptr},
      {std::nan(""), 2, 1, nullptr},
      {std::nullopt, 2, 1, nullptr},
      {1, std::nullopt, 1, nullptr},
      {1, 2, std::nullopt, nullptr},
      {"1.0", 2, 1, nullptr},
      {" 1", 2, 1, nullptr},
      {"1_2", 1, std::nullopt, nullptr},
      {1, 10, 1, nullptr},
      {1, 1, 2, nullptr},
      {2, 1, 1, nullptr},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const auto* row = JueXingConf.getDataByJobPosLevel(c.job, c.pos, c.level);
    if (!c.name) {
      // The case number is printed because several cases differ only in the type of a part.
      EXPECT_EQ(row, nullptr) << "case " << i;
    } else {
      ASSERT_NE(row, nullptr) << "case " << i;
      EXPECT_EQ(row->name, c.name) << "case " << i;
      // Rebuilds the key from the row's own fields and expects the same pointer, so the key a row
      // is stored under and its contents can't disagree.
      EXPECT_EQ(JueXingConf.getData().at(compositeKey(row->job, row->pos, row->level)), row);
    }
  }
}

TEST_F(Acupoints, JobOneLevelOneRows) {
  const auto& data = JueXingConf.getData();
  EXPECT_EQ(&data, &JueXingConf.getData());
  ASSERT_EQ(data.size(), 9u);
  // What all nine rows have in common is checked here. The values that differ are sampled from one
  // row below.
  for (const auto& [key, row] : data) {
    EXPECT_EQ(row->roleLv, 110) << key;
    EXPECT_EQ(row->posStuff, (std::vector<int>{290, 2, 291, 1})) << key;
    EXPECT_EQ(row->skill, 330101) << key;
    EXPECT_EQ(row->skillStuff, (std::vector<int>{287, 10})) << key;
    EXPECT_TRUE(row->skillProperty.empty()) << key;
    EXPECT_EQ(row->posXY.size(), 4u) << key;
    EXPECT_EQ(row->property.size(), 4u) << key;
  }
  const auto* yunMen = JueXingConf.getDataByJobPosLevel(1, 2, 1);
  EXPECT_EQ(yunMen->posXY, (std::vector<int>{270, 322, 152, 304}));
  EXPECT_EQ(yunMen->property, (std::vector<int>{6, 200, 17, 35}));
}

TEST_F(Acupoints, PerJobViewHoldsThePositionOneRowOfEachLevel) {
  const auto view = JueXingConf.getListDataByJob(1);
  // The table has nine rows for job 1, but just one of them is at position 1, so the view has one
  // entry. Its key is the level, not the position.
  ASSERT_EQ(view.size(), 1u);
  EXPECT_EQ(view.at(1), JueXingConf.getDataByJobPosLevel(1, 1, 1));
  EXPECT_EQ(view.at(1)->name, "中府");
  EXPECT_TRUE(JueXingConf.getListDataByJob(std::nullopt).empty());
  EXPECT_TRUE(JueXingConf.getListDataByJob().empty());
  // An argument left out counts as an absent part and finds nothing. It doesn't default to 1.
  EXPECT_EQ(JueXingConf.getDataByJobPosLevel(1, 1), nullptr);
  EXPECT_EQ(JueXingConf.getDataByJobPosLevel(), nullptr);
  EXPECT_TRUE(JueXingConf.getListDataByJob(2).empty());
  // 1.5 must not be cut to job 1, which does have rows.
  EXPECT_TRUE(JueXingConf.getListDataByJob(1.5).empty());
}

TEST(AcupointsFixture, PerJobViewOverSeveralLevelsAndJobs) {
  // The rows are deliberately out of order, and job 1, position 1, level 2 appears twice. The
  // later row replaces the earlier, so six rows give five entries.
  const std::vector<AcupointRow> rows = {
      {.job = 1, .pos = 2, .level = 1, .name = "j1p2l1"},
      {.job = 1, .pos = 1, .level = 2, .name = "j1p1l2"},
      {.job = 1, .pos = 1, .level = 1, .name = "j1p1l1"},
      {.job = 2, .pos = 1, .level = 1, .name = "j2p1l1"},
      {.job = 1, .pos = 2, .level = 2, .name = "j1p2l2"},
      {.job = 1, .pos = 1, .level = 2, .name = "j1p1l2 later"},
  };
  JueXingConfTable table;
  table.build(rowsFrom(std::span(rows)));
  EXPECT_EQ(table.getData().size(), 5u);
  const auto job1 = table.getListDataByJob(1.0);
  // Job 1 has four entries, and the two at position 2 are left out, which leaves levels 1 and 2.
  ASSERT_EQ(job1.size(), 2u);
  EXPECT_EQ(job1.at(1)->name, "j1p1l1");
  EXPECT_EQ(job1.at(2)->name, "j1p1l2 later");
  EXPECT_EQ(job1.at(2), table.getDataByJobPosLevel(1, 1, 2));
  const auto job2 = table.getListDataByJob(2);
  ASSERT_EQ(job2.size(), 1u);
  // Job 2 also has a level 1 row at position 1, so the views of the two jobs must be kept apart.
  EXPECT_EQ(job2.at(1)->name, "j2p1l1");
}

}  // namespace
}  // namespace cfg
