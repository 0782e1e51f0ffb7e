/*
 * Checks the reward rows as built, the selection of rows by type, and what is left after a build
 * that fails partway. The fixture builds a new table for each of its tests; the last test makes
 * its own, because it breaks the table on purpose.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/PetJingJiRewardConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"
#include "support/TracebackRecorder.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(PetJingJiRewardConf.getListDataByType(a));

// Reduces row pointers to their index fields, so that expected results can be written as plain
// numbers in list order.
std::vector<int> indexes(const std::vector<const PetArenaRewardRow*>& rows) {
  std::vector<int> out;
  for (const auto* row : rows) out.push_back(row->index);
  return out;
}

class PetJingJiRewardConfTest : public ::testing::Test {
 protected:
  void SetUp() override { table.build(); }
  PetJingJiRewardConfTable table;
};

TEST_F(PetJingJiRewardConfTest, FourteenTiersInIndexOrder) {
  const auto& rows = table.getData();
  EXPECT_EQ(&rows, &table.getData());
  ASSERT_EQ(rows.size(), 14u);
  const char* tiers[] = {"王者段位：", "星耀段位：", "钻石段位：", "铂金段位：",
                         "黄金段位：", "白银段位：", "青铜段位："};
  // Number of item groups per row. Each group takes four consecutive numbers in items, so the last
  // row, with 3 groups, holds 12.
  const std::size_t groups[] = {4, 4, 4, 4, 4, 3, 2, 4, 4, 4, 4, 4, 4, 3};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->index, static_cast<int>(i + 1));
    EXPECT_EQ(rows[i]->type, i < 7 ? 1 : 2);
    // The seven tier names repeat for the second type: i = 9 is index 10, type 2, and has the name
    // at position 2.
    EXPECT_EQ(rows[i]->desc, tiers[i % 7]);
    ASSERT_EQ(rows[i]->items.size(), 4 * groups[i]);
    for (std::size_t g = 0; g < groups[i]; ++g) {
      const int item = rows[i]->items[4 * g];
      EXPECT_EQ(rows[i]->items[4 * g + 2], item == 33255 || item == 33280 ? 2 : 3) << item;
      EXPECT_EQ(rows[i]->items[4 * g + 3], 1);
    }
  }
  EXPECT_EQ(rows[0]->items,
            (std::vector<int>{33255, 18, 2, 1, 33280, 3, 2, 1, 6334, 3, 3, 1, 33259, 3, 3, 1}));
  EXPECT_EQ(rows[13]->items, (std::vector<int>{33255, 20, 2, 1, 33280, 3, 2, 1, 33259, 3, 3, 1}));
}

TEST_F(PetJingJiRewardConfTest, RowsOfOneType) {
  struct Case {
    std::optional<NumberArg> type;
    std::vector<int> want;
  } cases[] = {
      {1, {1, 2, 3, 4, 5, 6, 7}}, {2.0, {8, 9, 10, 11, 12, 13, 14}}, {3, {}}, {0, {}}, {1.5, {}},
      {std::nullopt, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(indexes(table.getListDataByType(c.type)), c.want) << (c.type ? c.type->value() : -1);
  }
  EXPECT_TRUE(table.getListDataByType().empty());
  // Each call makes a new list of the table's own rows.
  const auto first = table.getListDataByType(1);
  const auto second = table.getListDataByType(1);
  // Both lists are still alive here, so different addresses prove separate storage; the equality
  // below then compares the row pointers they hold.
  EXPECT_NE(first.data(), second.data());
  EXPECT_EQ(first, second);
  EXPECT_EQ(first[0], table.getData()[0]);
}

TEST(PetJingJiRewardConfFixture, AFailedBuildKeepsTheRowsBeforeItButNoOperation) {
  test::TracebackRecorder recorder;
  ScopedClientServices scope(recorder);
  PetJingJiRewardConfTable table;
  table.build();
  // If rows were appended to the earlier ones, the size below would be 28 instead of 14.
  table.build();  // a second build starts afresh
  ASSERT_EQ(table.getData().size(), 14u);
  EXPECT_FALSE(guardedBuild("PetJingJiRewardConf", [&] {
    // The source throws at row 4, so rows 1 to 3 remain and the 14 of the previous build are gone.
    // data() still shows them, while getData() and the lookup throw.
    table.build(throwingAt(PetJingJiRewardConfTable::moduleRows(), 4));
  }));
  EXPECT_EQ(recorder.tracebacks.size(), 1u);
  ASSERT_EQ(table.data().size(), 3u);
  EXPECT_EQ(table.data()[2]->index, 3);
  EXPECT_THROW(table.getData(), TableUnavailable);
  EXPECT_THROW(table.getListDataByType(1), TableUnavailable);
}

}  // namespace
}  // namespace cfg
