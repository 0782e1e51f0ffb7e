/*
 * Checks the table of fight marks and the lists of marks grouped by type. A group's list is made
 * when it is first asked for and then kept, and a new build discards every kept list. The first
 * test therefore follows one table through a fixed sequence, in which each question affects the
 * cache contents checked later. The second shows that a failed build leaves neither rows nor
 * groups behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "cfgtables/config/FightCtrlConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(FightCtrlConf.getInfo(a));
CFG_OPTIONAL_NUMBER_KEY(FightCtrlConf.getInfoByType(a));
CFG_OPTIONAL_NUMBER_KEY(FightCtrlConf.getCountByType(a));

TEST(FightCtrlConf, MarksAndTheirGroups) {
  FightCtrlConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 14u);
  const std::string_view descs[] = {"集火", "封印", "守尸", "物攻", "法攻", "忽略", "喷他",
                                    "防御", "解封", "复活", "加血", "加蓝", "同心", "召唤"};
  for (int index = 1; index <= 14; ++index) {
    const auto* row = table.getInfo(index);
    ASSERT_NE(row, nullptr) << index;
    EXPECT_EQ(row->desc, descs[index - 1]);
    EXPECT_EQ(row->mtype, index <= 7 ? 0 : 1);
  }
  EXPECT_EQ(table.getInfo(15), nullptr);
  EXPECT_EQ(table.getInfo(1.5), nullptr);

  EXPECT_EQ(table.mdata(), nullptr);  // no group asked for yet
  const auto& own = table.getInfoByType(1);
  ASSERT_EQ(own.size(), 7u);
  // Group 1 consists of marks 8 to 14 in index order, and the list holds the same row objects that
  // getInfo gives.
  for (std::size_t i = 0; i < own.size(); ++i) EXPECT_EQ(own[i], table.getInfo(8 + i));
  EXPECT_EQ(&table.getInfoByType(1), &own);  // the cached list itself
  EXPECT_EQ(&table.getInfoByType(1.0), &own);
  EXPECT_EQ(table.getCountByType(0), 7u);
  EXPECT_EQ(table.getCountByType(1), 7u);
  // Asking for a group that no mark belongs to stores an empty list too, which is why the cache
  // holds three groups below.
  EXPECT_EQ(table.getCountByType(2), 0u);

  ASSERT_NE(table.mdata(), nullptr);
  EXPECT_EQ(table.mdata()->size(), 3u);  // groups 0, 1 and the empty group 2
  EXPECT_TRUE(table.mdata()->at(2).empty());
  // The reference taken earlier still names the list in the cache after two more groups were
  // added.
  EXPECT_EQ(&table.mdata()->at(1), &own);

  // No group, or no whole number: an empty list, not cached.
  EXPECT_TRUE(table.getInfoByType(std::nullopt).empty());
  EXPECT_TRUE(table.getInfoByType().empty());
  EXPECT_EQ(table.getCountByType(), 0u);
  EXPECT_EQ(table.getCountByType(0.5), 0u);
  EXPECT_EQ(table.mdata()->size(), 3u);

  // A new build drops the cache.
  table.build();
  // The list behind own belonged to the dropped cache, so own must not be read from here on.
  EXPECT_EQ(table.mdata(), nullptr);
}

TEST(FightCtrlConf, AFailedBuildPublishesNothing) {
  FightCtrlConfTable table;
  table.build();
  // The table was built successfully just before, so the empty data below means that the failure
  // removed the old rows as well.
  EXPECT_THROW(table.build(throwingAt(FightCtrlConfTable::moduleRows(), 14)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_EQ(table.mdata(), nullptr);
  // A failed table throws even for a group that exists in the shipped rows, instead of giving an
  // empty list.
  EXPECT_THROW(table.getInfoByType(0), TableUnavailable);
}

}  // namespace
}  // namespace cfg
