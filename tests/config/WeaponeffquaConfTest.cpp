#include <gtest/gtest.h>

#include <stdexcept>

#include "cfgtables/config/WeaponeffquaConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(weaponEffQuaConf.getInfo(a));

TEST(WeaponeffquaConf, GlowRowsByQuality) {
  WeaponeffquaConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 5u);
  // The colour of each job's weapon, jobs 1 to 18 and jobs 19 and 20; 0 where nothing glows.
  const struct {
    int qua, isopen, jobs1to18, jobs19and20;
  } cases[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 1, 160, 160}, {3, 1, 300, 260}, {4, 1, 0, 330}};
  for (const auto& c : cases) {
    const auto* row = table.getInfo(c.qua);
    ASSERT_NE(row, nullptr) << c.qua;
    EXPECT_EQ(row->qua, c.qua);
    EXPECT_EQ(row->index, c.qua + 1);
    EXPECT_EQ(row->isopen, c.isopen);
    if (c.isopen == 0) {
      EXPECT_TRUE(row->effcolor.empty()) << c.qua;
      continue;
    }
    ASSERT_EQ(row->effcolor.size(), 20u) << c.qua;
    for (int job = 1; job <= 20; ++job) {
      EXPECT_EQ(row->effcolor[job - 1], job <= 18 ? c.jobs1to18 : c.jobs19and20) << c.qua << job;
    }
  }
  EXPECT_EQ(table.getInfo(3.0), table.getInfo(3));
  for (double qua : {5.0, -1.0, 2.5}) EXPECT_EQ(table.getInfo(qua), nullptr) << qua;
}

TEST(WeaponeffquaConf, AFailedBuildPublishesNothing) {
  WeaponeffquaConfTable table;
  table.build();
  EXPECT_THROW(table.build(throwingAt(WeaponeffquaConfTable::moduleRows(), 4)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getInfo(0), TableUnavailable);
}

}  // namespace
}  // namespace cfg
