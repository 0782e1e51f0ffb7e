#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "cfgtables/config/SkillsConf.hpp"
#include "cfgtables/config/StatusConf.hpp"
#include "cfgtables/config/TestfightinfoConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(testFightInfoConf.getInfoByIndex(a));
CFG_NUMBER_KEY(testFightInfoConf.getTalk(a, 0));
CFG_NUMBER_KEY(testFightInfoConf.getTalk(2, a));
CFG_NUMBER_KEY(testFightInfoConf.getFight(a, 1));
CFG_OPTIONAL_NUMBER_KEY(testFightInfoConf.getFight(2, 1, a));
CFG_NUMBER_KEY(testFightInfoConf.getStatus(a, 1));

using Conf = TestfightinfoConfTable;
using Row = Conf::Row;
using Indexes = std::vector<int>;

// The indexes of a list, checking that it holds the stored rows.
Indexes indexes(const Conf& table, const Conf::RowList& list) {
  Indexes out;
  for (const Row* row : list) {
    EXPECT_EQ(row, table.getInfoByIndex(row->index));
    out.push_back(row->index);
  }
  return out;
}

class TestfightinfoConfTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { table.build(); }
  static Indexes of(const Conf::RowList& list) { return indexes(table, list); }
  static Conf table;
};
Conf TestfightinfoConfTest::table;

TEST_F(TestfightinfoConfTest, ScriptWalksByFightBoutAndKind) {
  // `fight`: the action rows for every job and the fight talk of the bout.
  struct Bout {
    int bout;
    Indexes talk, fight, status;
  };
  const Bout bouts[] = {
      {0, {1, 2, 3}, {}, {}},
      {1, {}, {4, 5, 6}, {7}},
      {2, {8, 9}, {10, 11, 12, 13, 14, 15}, {16}},
      {3, {17, 18}, {19, 20, 21, 22, 23, 24}, {25}},
      {4, {26}, {27, 28, 29, 30, 31, 32, 33}, {34}},
      {5, {35, 36}, {37, 54, 55}, {56}},
      {6, {57, 58, 59, 60}, {}, {}},
      {7, {}, {}, {}},
  };
  for (const Bout& b : bouts) {
    EXPECT_EQ(of(table.getTalk(2, b.bout)), b.talk) << b.bout;
    EXPECT_EQ(of(table.getStatus(2, b.bout)), b.status) << b.bout;
    EXPECT_EQ(of(table.getFight(2, b.bout)), b.fight) << b.bout;
    EXPECT_EQ(of(table.getFight(2, b.bout, std::nullopt)), b.fight) << b.bout;
    EXPECT_EQ(of(table.getTalk(1, b.bout)), Indexes{}) << b.bout;
    EXPECT_EQ(of(table.getFight(1, b.bout, 1)), Indexes{}) << b.bout;
    // Every job sees the same, but in bout 5, where the player's role strikes by its job: rows
    // 38 to 53 for jobs 1 to 16 (jobs 17 to 20 have no move of their own).
    for (int job = -1; job <= 21; ++job) {
      Indexes fight = b.fight;
      if (b.bout == 5 && job >= 1 && job <= 16) fight.insert(fight.begin() + 1, 37 + job);
      EXPECT_EQ(of(table.getFight(2, b.bout, job)), fight) << b.bout << " " << job;
    }
  }
  EXPECT_EQ(of(table.getFight(2, 5, 3.5)), (Indexes{37, 54, 55}));
  EXPECT_EQ(table.getInfoByIndex(5)->fightjob, (std::vector<int>{0}));
  EXPECT_EQ(table.getInfoByIndex(40)->fightjob, (std::vector<int>{3}));
}

TEST_F(TestfightinfoConfTest, TheScriptRows) {
  // Indexes 1 to 60 without a gap, every row of fight 2, and of every kind.
  for (int index = 1; index <= 60; ++index) {
    const Row* row = table.getInfoByIndex(index);
    ASSERT_NE(row, nullptr) << index;
    EXPECT_EQ(row->index, index);
    EXPECT_EQ(row->test, 2) << index;
  }
  EXPECT_EQ(table.data().size(), 60u);
  for (double index : {0.0, 61.0, 1.5, -1.0}) EXPECT_EQ(table.getInfoByIndex(index), nullptr);

  // Rows 4 and 37: 缠魂咒 from position 6 lands on the six demons and lays its curse on each.
  for (int index : {4, 37}) {
    const Row* curse = table.getInfoByIndex(index);
    EXPECT_TRUE(curse->fightjob.empty());
    EXPECT_EQ(curse->fightatk, (std::vector<int>{6}));
    EXPECT_EQ(curse->fighthurt, (std::vector<int>{31, 32, 33, 34, 35, 36}));
    EXPECT_EQ(curse->fightskill, (std::vector<int>{5105}));
    EXPECT_TRUE(curse->fightskp.empty());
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
  }
  EXPECT_EQ(table.getInfoByIndex(1)->talkname, "九幽魔尊");
  EXPECT_EQ(table.getInfoByIndex(1)->talkbody, (std::vector<int>{20301}));
  EXPECT_EQ(table.getInfoByIndex(3)->talkname, "");
  EXPECT_EQ(table.getInfoByIndex(3)->talkbody, (std::vector<int>{0}));
}

// Every row holds the fields of its kind: a talk row a speaker and a line, an action row one
// acting fighter, its targets, a skill of the skill table and one outcome over those targets,
// and the status and fight-talk rows one entry of records; every status named is one of the
// status table.
TEST_F(TestfightinfoConfTest, EveryRowHasTheFormOfItsKind) {
  SkillsConfTable skills;
  skills.build();
  StatusConfTable statuses;
  statuses.build();
  const auto knownStatus = [&](const Conf::PositionRecord& r) {
    return r.status && (*r.status == 0 || statuses.getStatusInfo(*r.status) != nullptr);
  };
  int kinds[5] = {};
  for (const auto& [index, row] : table.data()) {
    ASSERT_GE(row->fightstate, Conf::kTalk) << index;
    ASSERT_LE(row->fightstate, Conf::kFightTalk) << index;
    ++kinds[row->fightstate];
    EXPECT_TRUE(row->fightskp.empty()) << index;
    switch (row->fightstate) {
      case Conf::kTalk:
        EXPECT_EQ(row->talkbody.size(), 1u) << index;
        EXPECT_TRUE(row->talkinfo.starts_with("<26|")) << index;
        EXPECT_EQ(row->talkname.empty(), row->talkbody[0] == 0) << index;
        EXPECT_TRUE(row->fightinfo.empty() && row->statuinfo.empty()) << index;
        break;
      case Conf::kAction: {
        EXPECT_EQ(row->fightatk.size(), 1u) << index;
        ASSERT_EQ(row->fightskill.size(), 1u) << index;
        EXPECT_NE(skills.data().find(row->fightskill[0]), skills.data().end()) << index;
        ASSERT_EQ(row->fightinfo.size(), 1u) << index;
        const auto& outcome = row->fightinfo[0];
        ASSERT_EQ(outcome.size(), row->fighthurt.size()) << index;
        for (std::size_t i = 0; i < outcome.size(); ++i) {
          EXPECT_EQ(outcome[i].pos, row->fighthurt[i]) << index;
          EXPECT_TRUE(outcome[i].ar && outcome[i].drt && outcome[i].tag && outcome[i].add) << index;
          EXPECT_TRUE(knownStatus(outcome[i])) << index;
        }
        EXPECT_TRUE(row->talkinfo.empty() && row->statuinfo.empty()) << index;
        break;
      }
      case Conf::kStatus:
      case Conf::kFightTalk:
        ASSERT_EQ(row->statuinfo.size(), 1u) << index;
        ASSERT_FALSE(row->statuinfo[0].empty()) << index;
        for (const auto& record : row->statuinfo[0]) {
          if (row->fightstate == Conf::kFightTalk) {
            EXPECT_TRUE(record.talk && !record.talk->empty()) << index;
          } else {
            EXPECT_TRUE(knownStatus(record) && *record.status != 0 && record.add) << index;
          }
        }
        EXPECT_TRUE(row->fightinfo.empty() && row->talkinfo.empty()) << index;
        break;
    }
  }
  for (int kind = Conf::kTalk; kind <= Conf::kFightTalk; ++kind) EXPECT_GT(kinds[kind], 0);
}

TEST(TestfightinfoConf, ActionRowsByJobAndAWalkThatStopsAtAGap) {
  Conf table;
  static const Row rows[] = {
      {.index = 1, .test = 2, .bout = 0, .fightstate = Conf::kTalk},
      {.index = 2, .test = 2, .bout = 0, .fightstate = Conf::kAction, .fightjob = cfg::list<-1>},
      {.index = 3, .test = 2, .bout = 0, .fightstate = Conf::kAction, .fightjob = cfg::list<3>},
      {.index = 4, .test = 2, .bout = 0, .fightstate = Conf::kAction},
      {.index = 5, .test = 2, .bout = 0, .fightstate = Conf::kFightTalk},
      {.index = 6, .test = 2, .bout = 0, .fightstate = Conf::kAction, .fightjob = cfg::list<0>},
      {.index = 7, .test = 2, .bout = 1, .fightstate = Conf::kAction, .fightjob = cfg::list<3>},
      // Past the gap at 8: no walk reaches these.
      {.index = 9, .test = 2, .bout = 0, .fightstate = Conf::kTalk},
      {.index = 10, .test = 2, .bout = 0, .fightstate = Conf::kAction},
      {.index = 11, .test = 2, .bout = 0, .fightstate = Conf::kStatus},
  };
  table.build(rowsFrom<Row>(rows));
  struct Case {
    std::optional<NumberArg> job;
    Indexes fight;
  };
  const Case cases[] = {
      {3, {2, 3, 4, 5, 6}}, {3.0, {2, 3, 4, 5, 6}}, {7, {2, 4, 5, 6}},
      {0, {2, 4, 5, 6}},    {-1, {2, 4, 5, 6}},     {std::nullopt, {2, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(indexes(table, table.getFight(2, 0, c.job)), c.fight)
        << (c.job ? double{*c.job} : -99);
  }
  EXPECT_EQ(indexes(table, table.getFight(2, 0)), (Indexes{2, 4, 5, 6}));
  EXPECT_EQ(indexes(table, table.getFight(2, 1)), Indexes{});
  EXPECT_EQ(indexes(table, table.getFight(2, 1, 3)), Indexes{7});
  EXPECT_EQ(indexes(table, table.getTalk(2, 0)), Indexes{1});
  EXPECT_EQ(indexes(table, table.getStatus(2, 0)), Indexes{});
  EXPECT_NE(table.getInfoByIndex(10), nullptr);

  EXPECT_THROW(table.build(throwingAt(rowsFrom<Row>(rows), 3)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getTalk(2, 0), TableUnavailable);
  EXPECT_THROW(table.getFight(2, 0), TableUnavailable);
}

}  // namespace
}  // namespace cfg
