#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "cfgtables/config/TestfightinfoConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(testFightInfoConf.getInfoByIndex(a));
CFG_NUMBER_KEY(testFightInfoConf.getTalk(a, 0));
CFG_NUMBER_KEY(testFightInfoConf.getTalk(2, a));
CFG_NUMBER_KEY(testFightInfoConf.getFight(2, 1, a));
CFG_NUMBER_KEY(testFightInfoConf.getStatus(a, 1));

using Conf = TestfightinfoConfTable;
using Row = Conf::Row;

class TestfightinfoConfTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { table.build(); }
  // The indexes of a list, checking that it holds the stored rows.
  static std::vector<int> indexes(const Conf::RowList& list) {
    std::vector<int> out;
    for (const Row* row : list) {
      EXPECT_EQ(row, table.getInfoByIndex(row->index));
      out.push_back(row->index);
    }
    return out;
  }
  static Conf table;
};
Conf TestfightinfoConfTest::table;

using Indexes = std::vector<int>;

TEST_F(TestfightinfoConfTest, ScriptWalksByFightBoutAndKind) {
  EXPECT_EQ(indexes(table.getTalk(2, 0)), (Indexes{1, 2, 3}));
  EXPECT_EQ(indexes(table.getTalk(2, 1)), Indexes{});
  EXPECT_EQ(indexes(table.getTalk(2, 3)), (Indexes{13, 14}));
  EXPECT_EQ(indexes(table.getTalk(1, 0)), Indexes{});
  EXPECT_EQ(indexes(table.getStatus(2, 1)), Indexes{7});
  EXPECT_EQ(indexes(table.getStatus(2, 2)), Indexes{12});
  EXPECT_EQ(indexes(table.getStatus(2, 0)), Indexes{});
  for (int job = 0; job <= 20; ++job) {
    EXPECT_EQ(indexes(table.getFight(2, 1, job)), (Indexes{4, 5, 6})) << job;
  }
  // Bout 2 has a move of the player's own role for jobs 1 and 3.
  EXPECT_EQ(indexes(table.getFight(2, 2, 1)), (Indexes{8, 10, 11}));
  EXPECT_EQ(indexes(table.getFight(2, 2, 3)), (Indexes{9, 10, 11}));
  EXPECT_EQ(indexes(table.getFight(2, 2, 5)), (Indexes{10, 11}));
  EXPECT_EQ(indexes(table.getFight(2, 2, 3.5)), (Indexes{10, 11}));
  EXPECT_EQ(table.getInfoByIndex(5)->fightjob, (List<int>{{0}}));
}

TEST_F(TestfightinfoConfTest, TheScriptRows) {
  // Indexes 1 to the last without a gap; every row belongs to fight 2.
  const auto& rows = table.data();
  ASSERT_FALSE(rows.empty());
  int expected = 1;
  int jobThree = 0;
  for (const auto& [index, row] : rows) {
    EXPECT_EQ(index, expected++);
    EXPECT_EQ(row->test, 2);
    if (row->fightstate == Conf::kAction && !row->fightjob.empty() && row->fightjob[0] == 3) {
      ++jobThree;
    }
  }
  EXPECT_EQ(jobThree, 1);
  // The curse of row 4 lands on the six targets.
  const Row* curse = table.getInfoByIndex(4);
  ASSERT_EQ(curse->fightinfo.size(), 1u);
  const auto& outcome = curse->fightinfo[0];
  ASSERT_EQ(outcome.size(), 6u);
  for (std::size_t i = 0; i < outcome.size(); ++i) {
    EXPECT_EQ(outcome[i].pos, static_cast<int>(31 + i));
    EXPECT_EQ(outcome[i].ar, 1);
    EXPECT_EQ(outcome[i].drt, 3);
    EXPECT_EQ(outcome[i].tag, 1);
    EXPECT_EQ(outcome[i].status, 51050);
    EXPECT_EQ(outcome[i].add, 1);
    EXPECT_EQ(outcome[i].talk, std::nullopt);
  }
  EXPECT_EQ(curse->fightskill, (List<int>{{5105}}));
  const Row* talk = table.getInfoByIndex(6);
  ASSERT_EQ(talk->statuinfo.size(), 1u);
  ASSERT_EQ(talk->statuinfo[0].size(), 1u);
  EXPECT_NE(talk->statuinfo[0][0].talk, std::nullopt);
  EXPECT_EQ(table.getInfoByIndex(1)->talkname, "九幽魔尊");
  EXPECT_EQ(table.getInfoByIndex(3)->talkname, "");
  EXPECT_EQ(table.getInfoByIndex(1.5), nullptr);
  EXPECT_EQ(table.getInfoByIndex(0), nullptr);
}

TEST(TestfightinfoConf, AWalkStopsAtTheFirstMissingIndex) {
  Conf table;
  static const Row rows[] = {
      {.index = 1, .test = 2, .bout = 0, .fightstate = Conf::kTalk},
      {.index = 2, .test = 2, .bout = 0, .fightstate = Conf::kAction, .fightjob = {{-1}}},
      {.index = 4, .test = 2, .bout = 0, .fightstate = Conf::kTalk},
      {.index = 5, .test = 2, .bout = 0, .fightstate = Conf::kStatus},
  };
  table.build(rowsFrom<Row>(rows));
  EXPECT_EQ(table.getTalk(2, 0).size(), 1u);
  EXPECT_EQ(table.getStatus(2, 0).size(), 0u);
  const auto fight = table.getFight(2, 0, 7);  // a job of 0 or less stands for every job
  ASSERT_EQ(fight.size(), 1u);
  EXPECT_EQ(fight[0], table.getInfoByIndex(2));
  EXPECT_NE(table.getInfoByIndex(4), nullptr);

  EXPECT_THROW(table.build(throwingAt(rowsFrom<Row>(rows), 3)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getTalk(2, 0), TableUnavailable);
}

}  // namespace
}  // namespace cfg
