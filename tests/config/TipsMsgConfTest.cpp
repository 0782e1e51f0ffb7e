#include <gtest/gtest.h>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/TipsMsgConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/FakeDeployment.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(TipsMsgConf.getMsgById(a));

TEST(TipsMsgConf, GivesTheTextUnderItsNumber) {
  TipsMsgConfTable table;
  table.build();
  EXPECT_EQ(table.getMsgById(1), "信息");
  EXPECT_EQ(table.getMsgById(2.0), "测试");
  EXPECT_EQ(table.getMsgById(3), std::nullopt);
  EXPECT_EQ(table.getMsgById(1.5), std::nullopt);

  testing::CapturingClient capture;
  ScopedClientServices scope(capture);
  EXPECT_FALSE(guardedBuild("TipsMsgConf",
                            [&] { table.build(throwingAt(TipsMsgConfTable::moduleRows(), 2)); }));
  EXPECT_THROW(table.getMsgById(1), TableUnavailable);
}

}  // namespace
}  // namespace cfg
