/*
 * Builds the lottery table from its default rows and checks that each of the ten is stored under
 * its own index, while index 11 or 0.5 gives a null pointer.
 */
#include <gtest/gtest.h>

#include "cfgtables/config/LotteryConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(cfg::LotteryConf.getLotteryInfoByIndex(a));

TEST(LotteryConf, PrizesByPositionAllAtOneCost) {
  LotteryConfTable t;
  t.build();
  ASSERT_EQ(t.data().size(), 10u);
  for (const auto& [index, row] : t.data()) {
    EXPECT_EQ(row->index, index);
    EXPECT_EQ(row->mType, 2);
    EXPECT_EQ(row->mCost, 20);
  }
  EXPECT_EQ(t.getLotteryInfoByIndex(4)->id, 18009);
  EXPECT_EQ(t.getLotteryInfoByIndex(4)->count, 10);
  EXPECT_EQ(t.getLotteryInfoByIndex(10)->id, 18001);
  EXPECT_EQ(t.getLotteryInfoByIndex(11), nullptr);
  EXPECT_EQ(t.getLotteryInfoByIndex(0.5), nullptr);
}

}  // namespace
}  // namespace cfg
