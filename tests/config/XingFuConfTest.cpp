#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cfgtables/config/XingFuConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(XingFuConf.getXingFuDataById(a));
CFG_NUMBER_KEY(XingFuConf.getXingFuDescByIdLevel(a, 1));
CFG_OPTIONAL_NUMBER_KEY(XingFuConf.getXingFuDescByIdLevel(1, a));

class Talismans : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { XingFuConf.build(); }
};

TEST_F(Talismans, DescriptionAtALevel) {
  const std::optional<NumberArg> none;
  struct Case {
    double id;
    std::optional<NumberArg> level;
    const char* want;
  } cases[] = {
      {1, 3, "镶嵌后，战斗中提升人物等级*0.3的攻击力"},
      {1, 10, "镶嵌后，战斗中提升人物等级*1的攻击力"},
      {3, 10, "镶嵌后，战斗中提升人物等级*0.1%的物伤减免"},
      {4, 7, "镶嵌后，战斗中提升人物等级*0.07%的魔伤减免"},
      {5, 3, "镶嵌后，战斗中提升人物等级*1.5的生命值"},
      {6, 3, "镶嵌后，战斗中提升人物等级*0.18的灵巧度"},
      {7, 2.0, "镶嵌后，战斗中提升参战召唤兽等级*0.2的攻击力"},
      // No entry for the level: entry 1.
      {1, 0, "镶嵌后，战斗中提升人物等级*0.1的攻击力"},
      {1, 11, "镶嵌后，战斗中提升人物等级*0.1的攻击力"},
      {1, -1, "镶嵌后，战斗中提升人物等级*0.1的攻击力"},
      {1, 2.5, "镶嵌后，战斗中提升人物等级*0.1的攻击力"},
      {1, none, "镶嵌后，战斗中提升人物等级*0.1的攻击力"},
      // No row.
      {8, 1, ""},
      {1.5, 1, ""},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(XingFuConf.getXingFuDescByIdLevel(cases[i].id, cases[i].level), cases[i].want)
        << "case " << i;
  }
  EXPECT_EQ(XingFuConf.getXingFuDescByIdLevel(1), "镶嵌后，战斗中提升人物等级*0.1的攻击力");
}

TEST_F(Talismans, RowsFollowTheirRules) {
  const auto list = XingFuConf.getDataTb();
  ASSERT_EQ(list.size(), 7u);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const TalismanRow* row = list[i];
    SCOPED_TRACE(row->name);
    EXPECT_EQ(row->id, static_cast<int>(i) + 1);
    EXPECT_EQ(row->index, row->id);
    EXPECT_EQ(XingFuConf.getXingFuDataById(row->id), row);
    EXPECT_EQ(row->icon, 310000 + row->id);
    EXPECT_EQ(row->upItemId, 14005 + row->id);
    EXPECT_EQ(row->cTypeDesc, row->cType == 1 ? "人物星符" : "召唤兽星符");
    EXPECT_EQ(row->unlockCnt, row->cType == 1 ? 80 : 70);
    EXPECT_EQ(row->upItemCnt, (std::vector<int>{4, 8, 16, 32, 64, 128, 256, 512, 1024}));
    ASSERT_EQ(row->upgradeNum.size(), 10u);
    for (std::size_t l = 1; l <= 10; ++l) {
      EXPECT_NEAR(row->upgradeNum[l - 1], row->upgradeNum[0] * static_cast<double>(l), 1e-12);
    }
  }
  EXPECT_EQ(XingFuConf.getXingFuDataById(7)->cType, 2);
  EXPECT_EQ(XingFuConf.getXingFuDataById(0), nullptr);
}

TEST(TalismansFixture, DisplayOrderIsByIndexThenIdAndMadeAnew) {
  const std::vector<TalismanRow> rows = {
      {.index = 2, .id = 5},
      {.index = 1, .id = 9},
      {.index = 2, .id = 3},
      {.index = 0, .id = 7},
  };
  XingFuConfTable table;
  table.build(rowsFrom(std::span(rows)));
  auto list = table.getDataTb();
  std::vector<int> ids;
  for (const auto* row : list) ids.push_back(row->id);
  EXPECT_EQ(ids, (std::vector<int>{7, 9, 3, 5}));
  EXPECT_EQ(list[0], table.getXingFuDataById(7));
  list.clear();  // the caller's own list: the next call makes another
  EXPECT_EQ(table.getDataTb().size(), 4u);
}

TEST(TalismansFixture, EmptyFactorsFillZeroAndEveryPlaceholderIsFilled) {
  // Rows with lists live in static storage, as the module's own do: a list views its literal.
  static constexpr TalismanRow rows[] = {
      {.id = 1, .desc = "+#num#"},
      {.id = 2, .desc = "#num# and #num#", .upgradeNum = cfg::list<0.25, 0.5>},
      {.id = 3, .desc = "no placeholder", .upgradeNum = cfg::list<2>},
  };
  XingFuConfTable table;
  table.build(rowsFrom<TalismanRow>(rows));
  EXPECT_EQ(table.getXingFuDescByIdLevel(1, 1), "+0");
  EXPECT_EQ(table.getXingFuDescByIdLevel(2, 2), "0.5 and 0.5");
  EXPECT_EQ(table.getXingFuDescByIdLevel(2, 3), "0.25 and 0.25");
  EXPECT_EQ(table.getXingFuDescByIdLevel(3, 1), "no placeholder");
}

}  // namespace
}  // namespace cfg
