/*
 * Builds the global table of exchange items and checks one item in full, exact lookup by id, and
 * the values that all ten items share.
 */
#include <gtest/gtest.h>

#include "cfgtables/config/SuHunPfspConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(SuHunPfspConf.getDataById(a));

TEST(SuHunPfspConf, ExchangeItems) {
  SuHunPfspConf.build();
  const auto& data = SuHunPfspConf.getData();
  // Both calls must return a reference to the same container, not a fresh copy.
  EXPECT_EQ(&data, &SuHunPfspConf.getData());
  ASSERT_EQ(data.size(), 10u);
  const auto* row = SuHunPfspConf.getDataById(33341);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->name, "Q萌雪人");
  EXPECT_EQ(row->subType, 1);
  EXPECT_EQ(row->weight, 5);
  EXPECT_EQ(row->kinds, 2);
  EXPECT_EQ(SuHunPfspConf.getDataById(33341.0), row);
  EXPECT_EQ(data.at(33341), row);
  // Neither a neighbouring id nor a fraction finds a row.
  EXPECT_EQ(SuHunPfspConf.getDataById(33342), nullptr);
  EXPECT_EQ(SuHunPfspConf.getDataById(33341.5), nullptr);
  int sharedWeight2 = 0;
  for (const auto& [id, item] : data) {
    EXPECT_EQ(item->type, 1) << id;
    EXPECT_EQ(item->sellNum, 50) << id;
    EXPECT_EQ(item->buyNum, 100) << id;
    // Counts the items of weight 2; exactly two are expected.
    sharedWeight2 += item->weight == 2;
  }
  EXPECT_EQ(sharedWeight2, 2);
}

}  // namespace
}  // namespace cfg
