/*
 * Checks the table of ten levels through getInfo, first at both ends and for keys without a row,
 * then as a series across all levels.
 */
#include <gtest/gtest.h>

#include <optional>

#include "cfgtables/config/ZhulingLvUpConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(ZhulingLvUpConf.getInfo(a));

TEST(ZhulingLvUpConf, TenLevels) {
  ZhulingLvUpConf.build();
  const auto* first = ZhulingLvUpConf.getInfo(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->rate, 1000);
  EXPECT_EQ(first->moneycount, 20000);
  const auto* last = ZhulingLvUpConf.getInfo(10.0);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->rate, 30);
  EXPECT_EQ(last->costcount, 14);
  EXPECT_EQ(ZhulingLvUpConf.getInfo(10), last);
  // 0 and 11 lie just outside the levels, 1.5 is not whole, and the last entry is an absent level.
  for (const std::optional<NumberArg> level : {std::optional<NumberArg>(0), {11}, {1.5}, {}}) {
    EXPECT_EQ(ZhulingLvUpConf.getInfo(level), nullptr);
  }
  EXPECT_EQ(ZhulingLvUpConf.getInfo(), nullptr);
  // The series: money rises by 15000 a level, a failure can drop every level but 3, 6 and 9,
  // the rate falls, the returns stay at 750.
  ASSERT_EQ(ZhulingLvUpConf.data().size(), 10u);
  // One above the rate of level 1, which is 1000, so the first strict comparison passes. After
  // that each rate must be below the one before.
  int previousRate = 1001;
  for (int level = 1; level <= 10; ++level) {
    const auto* row = ZhulingLvUpConf.getInfo(level);
    ASSERT_NE(row, nullptr) << level;
    EXPECT_EQ(row->level, level);
    // Level 10 costs 20000 + 15000 * 9 = 155000.
    EXPECT_EQ(row->moneycount, 20000 + 15000 * (level - 1)) << level;
    EXPECT_EQ(row->fail, level % 3 == 0 ? 0 : 1) << level;
    EXPECT_LT(row->rate, previousRate) << level;
    EXPECT_EQ(row->backitem, 750) << level;
    EXPECT_EQ(row->backmoney, 750) << level;
    previousRate = row->rate;
  }
}

}  // namespace
}  // namespace cfg
