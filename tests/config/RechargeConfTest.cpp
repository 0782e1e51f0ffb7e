/*
 * Checks the recharge rewards, which are found by position rather than by a stored id, and what
 * remains of them when a rebuild fails.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/RechargeConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(cfg::RechargeConf.getDataByIdx(a));

TEST(RechargeConf, RewardsByPosition) {
  RechargeConfTable t;
  t.build();
  ASSERT_EQ(t.data().size(), 8u);
  EXPECT_EQ(t.getDataByIdx(1)->itemId, 10010);
  EXPECT_EQ(t.getDataByIdx(2)->count, 10);
  EXPECT_EQ(t.getDataByIdx(8)->itemId, 5001);
  // Positions start at 1 and the list at 0, so position 8 is element 7.
  EXPECT_EQ(t.getDataByIdx(8.0), &t.data()[7]);
  EXPECT_EQ(t.getDataByIdx(9), nullptr);
  EXPECT_EQ(t.getDataByIdx(0), nullptr);
  EXPECT_EQ(t.getDataByIdx(-1), nullptr);
  EXPECT_EQ(t.getDataByIdx(1.5), nullptr);
  EXPECT_EQ(t.getDataByIdx(std::nan("")), nullptr);
}

TEST(RechargeConf, AFailedBuildPublishesNoReward) {
  test::TracebackRecorder services;
  ScopedClientServices scope(services);
  RechargeConfTable t;
  t.build();
  EXPECT_FALSE(guardedBuild("RechargeConf",
                            [&] { t.build(throwingAt(RechargeConfTable::moduleRows(), 4)); }));
  // The first build succeeded and the second threw at row 4. Neither the eight old rewards nor the
  // three read before the throw may remain.
  EXPECT_EQ(t.data().size(), 0u);
  EXPECT_THROW(t.getDataByIdx(1), TableUnavailable);
}

}  // namespace
}  // namespace cfg
