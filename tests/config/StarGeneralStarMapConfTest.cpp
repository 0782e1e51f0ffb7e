/*
 * Builds the star map table and checks that each of its four rows holds seven points as 14 numbers
 * in posArr, and that lookup by id finds only exact ids.
 */
#include <gtest/gtest.h>

#include "cfgtables/config/StarGeneralStarMapConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(StarGeneralStarMapConf.getInfoById(a));

TEST(StarGeneralStarMapConf, FourLayoutsOfSevenPoints) {
  StarGeneralStarMapConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 4u);
  for (const auto& [id, row] : table.data()) {
    EXPECT_EQ(row->id, id);
    EXPECT_EQ(row->posArr.size(), 14u) << id;
  }
  const StarMapLayoutRow* two = table.getInfoById(2);
  const StarMapLayoutRow* four = table.getInfoById(4.0);
  ASSERT_NE(two, nullptr);
  ASSERT_NE(four, nullptr);
  // Layouts 2 and 4 are two rows with equal coordinates, so the pointers differ while the lists
  // match.
  EXPECT_NE(two, four);
  EXPECT_EQ(four->posArr, two->posArr);
  EXPECT_EQ(two->posArr, (std::vector<int>{145, 320, 138, 236, 245, 216, 379, 222, 368, 315, 254,
                                           300, 284, 398}));
  EXPECT_EQ(table.getInfoById(1)->posArr[0], 166);
  EXPECT_EQ(table.getInfoById(3)->posArr[13], 322);
  EXPECT_NE(table.getInfoById(1)->posArr, two->posArr);
  // Unknown ids give null with no fallback row, and 1.5 isn't rounded to 1 or 2.
  for (double id : {5.0, 0.0, 1.5}) EXPECT_EQ(table.getInfoById(id), nullptr) << id;
}

}  // namespace
}  // namespace cfg
