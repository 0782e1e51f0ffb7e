/*
 * Checks the card benefit table and its two lookups. One finds a row by index; the other gathers
 * the rows of a card type together with the rows shared by both cards. The expected lists also
 * show the order of the result, which is by rising index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cfgtables/config/CardDescConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(cfg::CardDescConf.getInfo(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::CardDescConf.getInfoByType(a));

std::vector<int> indexes(const std::vector<const CardDescConfTable::Row*>& rows) {
  std::vector<int> out;
  for (const auto* row : rows) out.push_back(row->index);
  return out;
}

TEST(CardDescConf, BenefitListOfACardHoldsItsRowsAndTheSharedOnesByIndex) {
  CardDescConfTable t;
  t.build();
  ASSERT_EQ(t.data().size(), 16u);
  // Rows 5 and 6 belong to both lists. Card 1 adds six rows and card 2 adds eight, which accounts
  // for all 16 rows.
  const std::vector<int> shared = {5, 6};
  struct Case {
    const char* call;
    std::vector<const CardDescConfTable::Row*> got;
    std::vector<int> want;
  } cases[] = {
      {"1", t.getInfoByType(1), {1, 3, 5, 6, 7, 9, 10, 13}},
      {"2", t.getInfoByType(2.0), {2, 4, 5, 6, 8, 11, 12, 14, 15, 16}},
      {"0", t.getInfoByType(0), shared},
      {"none", t.getInfoByType(), shared},
      {"\"1\"", t.getInfoByType("1"), shared},
      {"3", t.getInfoByType(3), shared},
      {"1.5", t.getInfoByType(1.5), shared},
      {"NaN", t.getInfoByType(std::nan("")), shared},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(indexes(c.got), c.want) << c.call;
    // The list must point at the table's own rows, not at copies.
    for (const auto* row : c.got) EXPECT_EQ(row, t.getInfo(row->index)) << c.call;
  }
  EXPECT_EQ(t.getInfo(16)->desc, "喇叭*2、基础培养礼包*10、神异丹*1、炼化卡*2");
  EXPECT_EQ(t.getInfo(17), nullptr);
}

}  // namespace
}  // namespace cfg
