/*
 * Checks the two team tables: TeamConf, which groups its rows into folders for a given level, and
 * TeamCopyConf, which finds dungeons by index or difficulty. The fixture builds both global tables
 * once, and its tests only read them. Small helpers reduce folder lists to kinds, names or counts,
 * so that order and content can be compared in one step. Tests that need special rows or a failing
 * build use local tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/TeamConf.hpp"
#include "cfgtables/config/TeamCopyConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(TeamConf.getAllTeamListData(a));
CFG_NUMBER_OR_TEXT_KEY(TeamConf.getTeamInfo(a, 1));
CFG_NUMBER_OR_TEXT_KEY(TeamConf.getTeamInfo(5, a));
CFG_NUMBER_OR_TEXT_KEY(TeamConf.getTeamInfo(a, a));
CFG_NUMBER_OR_TEXT_KEY(TeamCopyConf.getTeamCopyByIndex(a));
CFG_NUMBER_OR_TEXT_KEY(TeamCopyConf.getTeamCopyInfoArr(a));

using Folders = std::vector<TeamConfTable::FolderInfo>;

// The tables are globals that stay built after the suite, so a test that rebuilds or breaks a
// table should use a local one.
class TeamTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TeamConf.build();
    TeamCopyConf.build();
  }
};

std::vector<int> kinds(const Folders& folders) {
  std::vector<int> out;
  for (const auto& f : folders) out.push_back(f.type);
  return out;
}
std::vector<std::string_view> names(const Folders& folders) {
  std::vector<std::string_view> out;
  for (const auto& f : folders) out.push_back(f.name);
  return out;
}
std::vector<std::string_view> entries(const TeamConfTable::FolderInfo& folder) {
  std::vector<std::string_view> out;
  for (const auto& e : folder.list) out.push_back(e.name);
  return out;
}
std::size_t entryCount(const Folders& folders) {
  std::size_t n = 0;
  for (const auto& f : folders) n += f.list.size();
  return n;
}
// Returns a pointer into the given list, so that list must outlive its use. Gives null when no
// folder has the kind.
const TeamConfTable::FolderInfo* folderOf(const Folders& folders, int type) {
  for (const auto& f : folders)
    if (f.type == type) return &f;
  return nullptr;
}

// The 44 folder kinds in the order the table gives them when all qualify. The order is not
// numeric: 7 comes before 5, and 60 before 17.
std::vector<int> allKinds() {
  std::vector<int> k = {10000, 1,  2,  3,  4,  7,  5,  6,  8,  9,  11, 12,
                        13,    14, 16, 18, 19, 60, 17, 66, 85, 87, 89, 91};
  for (int b = 101; b <= 110; ++b) k.push_back(b);
  for (int b = 201; b <= 210; ++b) k.push_back(b);
  return k;
}

TEST_F(TeamTables, RowsStandWhereTheFolderOrdersNeedThem) {
  const auto& rows = TeamConf.data();
  ASSERT_EQ(rows.size(), 285u);
  int allDay = 0;
  for (std::size_t p = 0; p < rows.size(); ++p) {
    const int position = static_cast<int>(p) + 1;
    // Indexes follow the position up to 81 and then skip five: position 82 has index 87, and the
    // last row, 285, has index 290.
    EXPECT_EQ(rows[p]->index, position <= 81 ? position : position + 5) << position;
    // Rows of kind 5 must lie in the first stretch, before the gap in the indexes.
    if (rows[p]->mtype == 5) {
      EXPECT_EQ(rows[p]->index, position);
    }
    allDay += rows[p]->timeStr == "全天";
    // The condition is the whole "or" expression: kinds 12 and 91 expect 1, all others 0.
    EXPECT_EQ(rows[p]->actType, rows[p]->mtype == 12 || rows[p]->mtype == 91 ? 1 : 0);
  }
  EXPECT_EQ(allDay, 260);
  // Subscripts count from 0, so rows[74] is position 75. The next two checks pin the rows on
  // either side of it.
  EXPECT_EQ(rows[74]->subName, "130级剧情");
  EXPECT_EQ(rows[73]->subType, 503);
  EXPECT_EQ(rows[75]->subType, 404);
  EXPECT_EQ(rows.back()->name, "高级·一击必杀");
  EXPECT_EQ(rows.back()->subName, "10星");
  EXPECT_EQ(rows.back()->actId, 1056);
}

TEST_F(TeamTables, FolderListsByLevel) {
  // The pairs 19 and 20, and 139 and 140, stand on both sides of a change: two folders become four
  // at 20, and after 139 no row qualifies. NaN compares false with any bound, so it yields no
  // folders.
  struct Case {
    double level;
    std::size_t folders, entries;
  } cases[] = {
      {0, 0, 0},         {1, 2, 3},      {19, 2, 3},     {20, 4, 5},  {50, 12, 31},
      {75, 26, 148},     {130, 44, 267}, {139, 44, 267}, {140, 0, 0}, {std::nan(""), 0, 0},
      {-INFINITY, 0, 0},
  };
  for (const auto& c : cases) {
    const Folders folders = TeamConf.getAllTeamListData(c.level);
    EXPECT_EQ(folders.size(), c.folders) << c.level;
    EXPECT_EQ(entryCount(folders), c.entries) << c.level;
    // At every level the folders keep the order they have when all kinds qualify.
    const auto all = allKinds();
    // Each search starts where the last one stopped and never goes back, so a kind that stands too
    // early in the list isn't found and the iterator reaches the end.
    auto it = all.begin();
    for (int k : kinds(folders)) {
      it = std::find(it, all.end(), k);
      EXPECT_NE(it, all.end()) << c.level << " kind " << k;
    }
  }
  EXPECT_EQ(kinds(TeamConf.getAllTeamListData(130)), allKinds());

  const Folders low = TeamConf.getAllTeamListData(19);
  EXPECT_EQ(names(low), (std::vector<std::string_view>{"无", "新春年兽"}));
  EXPECT_EQ(entries(low[1]), (std::vector<std::string_view>{"小年兽", "大年兽"}));

  const Folders twenty = TeamConf.getAllTeamListData(20);
  EXPECT_EQ(names(twenty),
            (std::vector<std::string_view>{"无", "剧情任务", "限时活动", "新春年兽"}));
  EXPECT_EQ(entries(twenty[1]), std::vector<std::string_view>{"20级剧情"});
  EXPECT_EQ(entries(twenty[2]), std::vector<std::string_view>{"帮派联赛"});

  EXPECT_EQ(names(TeamConf.getAllTeamListData(50)),
            (std::vector<std::string_view>{"无", "剧情任务", "天师任务", "梦回副本", "星将下凡",
                                           "糖果幽径", "限时活动", "职业大挑战", "野外挂机",
                                           "节日活动", "三百环任务", "新春年兽"}));

  // These 16 kinds and the ten from 101 to 110 make the 26 folders counted above for level 75.
  // Kinds 201 to 210 don't appear yet.
  std::vector<int> at75 = {10000, 1, 2, 3, 4, 7, 5, 6, 8, 11, 12, 13, 14, 16, 85, 91};
  for (int b = 101; b <= 110; ++b) at75.push_back(b);
  const Folders seventyFive = TeamConf.getAllTeamListData(75);
  EXPECT_EQ(kinds(seventyFive), at75);
  EXPECT_EQ(folderOf(seventyFive, 101)->name, "初级·堕落仙王");
  EXPECT_EQ(folderOf(seventyFive, 101)->list.size(), 10u);
}

TEST_F(TeamTables, BandEndsAreInclusiveAndTheTimedFolderKeepsItsName) {
  // Returns a copy, because the folder list is a temporary that ends with the statement. The level
  // must have a folder of kind 5: 20 does, but at 19 folderOf would give null.
  const auto timed = [](double level) { return *folderOf(TeamConf.getAllTeamListData(level), 5); };
  // One group ends at level 89 and the next starts at 90. With both ends inclusive, each level
  // shows exactly one of the two.
  const auto at89 = entries(timed(89));
  const auto at90 = entries(timed(90));
  EXPECT_NE(std::find(at89.begin(), at89.end(), "荒岛降妖丙组"), at89.end());
  EXPECT_EQ(std::find(at89.begin(), at89.end(), "荒岛降妖乙组"), at89.end());
  EXPECT_EQ(std::find(at90.begin(), at90.end(), "荒岛降妖丙组"), at90.end());
  EXPECT_NE(std::find(at90.begin(), at90.end(), "荒岛降妖乙组"), at90.end());

  const auto at130 = timed(130);
  EXPECT_EQ(at130.name, "限时活动");
  EXPECT_EQ(entries(at130),
            (std::vector<std::string_view>{"英雄大会", "武林大挑战", "帮派联赛", "跨服3V3",
                                           "跨服5V5", "跨服5V5", "荒岛降妖新组"}));
  // Two entries share the name "跨服5V5", and only their subtypes, 404 and 504, tell them apart. The
  // closing 204 shows that entries aren't sorted by subtype.
  std::vector<int> subTypes;
  for (const auto& e : at130.list) subTypes.push_back(e.subType);
  EXPECT_EQ(subTypes, (std::vector<int>{1, 2, 3, 113, 404, 504, 204}));
  for (double level : {20.0, 40.0, 50.0, 65.0, 110.0}) EXPECT_EQ(timed(level).name, "限时活动");

  // Festival folder: after the idle-farming folder, before the three-hundred-rounds one.
  const auto fifty = kinds(TeamConf.getAllTeamListData(50));
  // A distance of 1 means that the two folders are direct neighbours.
  EXPECT_EQ(std::find(fifty.begin(), fifty.end(), 12) - std::find(fifty.begin(), fifty.end(), 8),
            1);
  EXPECT_EQ(std::find(fifty.begin(), fifty.end(), 13) - std::find(fifty.begin(), fifty.end(), 12),
            1);
}

TEST_F(TeamTables, EveryCallBuildsItsOwnRecords) {
  // Changes a flag, empties a list and drops a folder in the caller's result. A second call must
  // show none of this, so callers may edit what they get.
  Folders first = TeamConf.getAllTeamListData(75);
  first[0].bShow = true;
  first[0].list.clear();
  first.pop_back();
  const Folders second = TeamConf.getAllTeamListData(75);
  ASSERT_EQ(second.size(), 26u);
  EXPECT_FALSE(second[0].bShow);
  EXPECT_EQ(entries(second[0]), std::vector<std::string_view>{"无"});
  EXPECT_EQ(entryCount(second), 148u);
}

// Rows 1 and 3 share kind 7, but row 1 has subtype 0 and row 3 qualifies only from level 15. At 12
// the folder exists through row 1 with no entries; at 15 row 3 adds the only entry.
TEST(TeamConfFixture, AQualifyingRowWithoutSubTypeMakesAnEmptyFolder) {
  const TeamConfTable::Row rows[] = {
      {1, 7, 0, 0, "糖果幽径", 0, "糖果幽径", 10, 20, "全天"},
      {2, 8, 0, 0, "野外挂机", 1, "野外挂机", 10, 20, "全天"},
      {3, 7, 0, 0, "后来的名字", 2, "第二条", 15, 20, "全天"},
  };
  TeamConfTable table;
  table.build(rowsFrom<TeamConfTable::Row>(rows));
  const Folders at12 = table.getAllTeamListData(12);
  ASSERT_EQ(at12.size(), 2u);
  EXPECT_EQ(at12[0].type, 7);
  EXPECT_TRUE(at12[0].list.empty());
  const Folders at15 = table.getAllTeamListData(15);
  EXPECT_EQ(kinds(at15), (std::vector<int>{7, 8}));
  EXPECT_EQ(at15[0].name, "糖果幽径");  // the first qualifying row names the folder
  EXPECT_EQ(entries(at15[0]), std::vector<std::string_view>{"第二条"});
  // A row with subtype 0 makes no entry in the folder, yet it can still be looked up.
  EXPECT_EQ(table.getTeamInfo(7, 0), table.data()[0]);
}

TEST_F(TeamTables, TeamInfoByKindAndSubType) {
  const auto* row = TeamConf.getTeamInfo(5, 204);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->subName, "荒岛降妖新组");
  // The lookup returns the stored row itself, here the one at position 78.
  EXPECT_EQ(row, TeamConf.data()[77]);
  EXPECT_EQ(TeamConf.getTeamInfo(5.0, 204.0), row);
  // Both the kind and the subtype must match; a known kind with an unknown subtype gives null.
  EXPECT_EQ(TeamConf.getTeamInfo(5, 0), nullptr);
  EXPECT_EQ(TeamConf.getTeamInfo(10000, 1), nullptr);
  EXPECT_EQ(TeamConf.getTeamInfo(10000, 10000)->name, "无");
  // Subtypes 14 and 6 of kind 12 are separate keys that lead to the same actId.
  EXPECT_EQ(TeamConf.getTeamInfo(12, 14)->actId, 10031);
  EXPECT_EQ(TeamConf.getTeamInfo(12, 6)->actId, 10031);
  EXPECT_EQ(TeamConf.getTeamInfo(91, 2)->timeStr, "每天8点到24点");
  EXPECT_EQ(TeamConf.getTeamInfo(210, 10)->minLevel, 130);
  EXPECT_EQ(TeamConf.getTeamInfo(5, 204.5), nullptr);
  // A number never equals a text.
  EXPECT_EQ(TeamConf.getTeamInfo("5", 204), nullptr);
  EXPECT_EQ(TeamConf.getTeamInfo(5, "204"), nullptr);
  EXPECT_EQ(TeamConf.getTeamInfo("5", "204"), nullptr);
}

// The key may be a number or a text, but "6" is not converted to 6. A text gives null or an empty
// list, not an error.
TEST_F(TeamTables, ATextFindsNoDungeon) {
  ASSERT_NE(TeamCopyConf.getTeamCopyByIndex(6), nullptr);
  EXPECT_EQ(TeamCopyConf.getTeamCopyByIndex("6"), nullptr);
  EXPECT_FALSE(TeamCopyConf.getTeamCopyInfoArr(1).empty());
  EXPECT_TRUE(TeamCopyConf.getTeamCopyInfoArr("1").empty());
}

TEST_F(TeamTables, TeamDungeonsByIndexAndDifficulty) {
  std::vector<int> easy;
  for (const auto* row : TeamCopyConf.getTeamCopyInfoArr(1)) {
    // The list must point to the same rows that the lookup by index returns.
    EXPECT_EQ(row, TeamCopyConf.getTeamCopyByIndex(row->index));
    easy.push_back(row->index);
  }
  // Sorted first, so the test doesn't depend on the order in which the rows come back.
  std::sort(easy.begin(), easy.end());
  EXPECT_EQ(easy, (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(TeamCopyConf.getTeamCopyInfoArr(2).size(), 3u);
  EXPECT_TRUE(TeamCopyConf.getTeamCopyInfoArr(3).empty());
  EXPECT_EQ(TeamCopyConf.getTeamCopyByIndex(5), nullptr);
  EXPECT_EQ(TeamCopyConf.getTeamCopyByIndex(6.5), nullptr);
  const auto* hard = TeamCopyConf.getTeamCopyByIndex(11);
  const auto* easyOne = TeamCopyConf.getTeamCopyByIndex(8);
  EXPECT_EQ(hard->name, "梦回清河县");
  EXPECT_EQ(hard->body, 113);
  EXPECT_EQ(hard->level, 95);
  // The two dungeons share one description. The next check rules out that they match only because
  // both are empty.
  EXPECT_EQ(hard->desc, easyOne->desc);
  EXPECT_FALSE(hard->desc.empty());
  EXPECT_EQ(TeamCopyConf.data().size(), 6u);
}

// guardedBuild turns the exception of a failed build into a false result and a recorded traceback,
// so two failures leave two tracebacks.
TEST(TeamTablesBuild, AFailedBuildLeavesNoRowsAndNoOperations) {
  test::RecordingServices services;
  // Must be in place before the first guarded build, so that the tracebacks reach this recorder.
  ScopedClientServices scope(services);
  TeamConfTable team;
  EXPECT_FALSE(
      guardedBuild("TeamConf", [&] { team.build(throwingAt(TeamConfTable::moduleRows(), 100)); }));
  EXPECT_TRUE(team.data().empty());
  EXPECT_THROW(team.getAllTeamListData(50), TableUnavailable);
  // On a built table this text key gives null. Here it throws, so a key that can't match doesn't
  // hide that the table is unavailable.
  EXPECT_THROW(team.getTeamInfo("5", 204), TableUnavailable);
  TeamCopyConfTable copies;
  EXPECT_FALSE(guardedBuild("TeamCopyConf",
                            [&] { copies.build(throwingAt(TeamCopyConfTable::moduleRows(), 3)); }));
  EXPECT_TRUE(copies.data().empty());
  EXPECT_THROW(copies.getTeamCopyByIndex(6), TableUnavailable);
  EXPECT_THROW(copies.getTeamCopyByIndex("6"), TableUnavailable);
  EXPECT_EQ(services.tracebacks.size(), 2u);
}

}  // namespace
}  // namespace cfg
