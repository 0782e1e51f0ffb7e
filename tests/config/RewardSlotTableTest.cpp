// The slot positions of the two recharge screens.
#include <gtest/gtest.h>

#include "cfgtables/config/DanBiChongZhiPosConf.hpp"
#include "cfgtables/config/FirstRechargePosConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(cfg::FirstRechargePosConf.getInfo(a));
CFG_NUMBER_KEY(cfg::DanBiChongZhiPosConf.getInfo(a));

TEST(RewardSlotTable, FirstRechargeHasOneSlotAboveALineOfFour) {
  FirstRechargePosConfTable t;
  t.build();
  ASSERT_EQ(t.data().size(), 5u);
  // Slot 1 stands above the others with fy 247 against 164, so larger fy values lie higher.
  EXPECT_EQ(t.getInfo(1)->fx, 443);
  EXPECT_EQ(t.getInfo(1)->fy, 247);
  for (int slot = 2; slot <= 5; ++slot) {
    EXPECT_EQ(t.getInfo(slot)->fy, 164) << slot;
    // Neighbours are 82 apart: slot 2 is at 318 and slot 5 at 318 + 82 * 3 = 564.
    EXPECT_EQ(t.getInfo(slot)->fx, 318 + 82 * (slot - 2)) << slot;
  }
  EXPECT_EQ(t.getInfo(6), nullptr);
  EXPECT_EQ(t.getInfo(0), nullptr);
  // 2.5 lies between two existing slots and must match neither.
  EXPECT_EQ(t.getInfo(2.5), nullptr);
}

TEST(RewardSlotTable, SingleRechargeHasALineOfThreeAboveALineOfFive) {
  DanBiChongZhiPosConfTable t;
  t.build();
  ASSERT_EQ(t.data().size(), 8u);
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(t.getInfo(slot)->fx, 335 + 82 * (slot - 1)) << slot;
    EXPECT_EQ(t.getInfo(slot)->fy, 215) << slot;
  }
  for (int slot = 4; slot <= 8; ++slot) {
    // This line starts one step of 82 further left than the upper one, 253 against 335, which
    // centres both on 417: slot 2 is at 335 + 82 and slot 6 at 253 + 164.
    EXPECT_EQ(t.getInfo(slot)->fx, 253 + 82 * (slot - 4)) << slot;
    EXPECT_EQ(t.getInfo(slot)->fy, 131) << slot;
  }
  EXPECT_EQ(t.getInfo(8), t.getInfo(8.0));
  EXPECT_EQ(t.getInfo(9), nullptr);
}

}  // namespace
}  // namespace cfg
