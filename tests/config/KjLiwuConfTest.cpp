/*
 * Checks three gift rows found by item id, with nullptr for an unknown id.
 */
#include <gtest/gtest.h>

#include "cfgtables/config/KjLiwuConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(cfg::KjLiwuConf.getInfo(a));

TEST(KjLiwuConf, GiftsByItemId) {
  KjLiwuConfTable t;
  t.build();
  // Both accessors must return the same map object, not equal copies.
  EXPECT_EQ(&t.getData(), &t.data());
  ASSERT_EQ(t.getData().size(), 3u);
  for (const auto& [itemid, row] : t.getData()) EXPECT_EQ(row->itemid, itemid);
  EXPECT_EQ(t.getInfo(201)->count, 1);
  EXPECT_EQ(t.getInfo(201)->sex, 0);
  EXPECT_EQ(t.getInfo(202)->sex, 2);
  EXPECT_EQ(t.getInfo(203)->value, 99);
  EXPECT_EQ(t.getInfo(203), t.getData().at(203));
  EXPECT_EQ(t.getInfo(204), nullptr);
}

}  // namespace
}  // namespace cfg
