#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cfgtables/config/NpcSelfTalkConf.hpp"
#include "cfgtables/config/NpcTalkConf.hpp"
#include "cfgtables/config/ShopDialogConf.hpp"
#include "cfgtables/core/GuardedBuild.hpp"
#include "support/ArgumentRules.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(cfg::NpcTalkConf.getNpcTalkMsg(a));
CFG_NUMBER_KEY(cfg::NpcSelfTalkConf.getMsgById(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::ShopDialogConf.getAllDialogById(a));

using Bounds = std::vector<std::pair<std::int64_t, std::int64_t>>;

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0;;) {
    const std::size_t join = text.find("__", at);
    lines.push_back(text.substr(at, join - at));
    if (join == std::string_view::npos) return lines;
    at = join + 2;
  }
}

class NpcTalk : public ::testing::Test {
 protected:
  void SetUp() override { table.build(); }
  test::RecordingServices services;
  ScopedClientServices scope{services};
  NpcTalkConfTable table;
};

TEST_F(NpcTalk, RowsAndTheirGroupingByNpc) {
  const auto& rows = table.data();
  ASSERT_EQ(rows.size(), 560u);
  // NPC 140001 has three lines, 140002 two, 140003 to 140013 one each; they open the table.
  const int first[] = {140001, 140001, 140001, 140002, 140002, 140003, 140004, 140005,
                       140006, 140007, 140008, 140009, 140010, 140011, 140012, 140013};
  for (std::size_t i = 0; i < std::size(first); ++i) EXPECT_EQ(rows[i].npcid, first[i]) << i;
  std::map<int, int> count;
  for (const auto& row : rows) {
    ++count[row.npcid];
    EXPECT_GE(row.npcid, 140001);
    EXPECT_FALSE(row.msg.empty());
    EXPECT_FALSE(row.name.empty());
  }
  EXPECT_EQ(count[140001], 3);
  EXPECT_EQ(count[140002], 2);
  for (int npc = 140003; npc <= 140013; ++npc) EXPECT_EQ(count[npc], 1) << npc;
  // The rows of one NPC stand together, NPCs in ascending order.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_LE(rows[i - 1].npcid, rows[i].npcid) << i;
  }
}

TEST_F(NpcTalk, DrawsALineOverTheNpcsLines) {
  const auto& rows = table.data();
  // A single line: the draw over a list of one.
  EXPECT_EQ(table.getNpcTalkMsg(140003), rows[5].msg);
  EXPECT_EQ(services.randomCalls, (Bounds{{1, 1}}));

  // Three lines: each drawn position gives its line; a position that holds none gives line 1.
  services.randomCalls.clear();
  services.draws = {2, 1, 3, 0, 4};
  EXPECT_EQ(table.getNpcTalkMsg(140001), rows[1].msg);
  EXPECT_EQ(table.getNpcTalkMsg(140001.0), rows[0].msg);
  EXPECT_EQ(table.getNpcTalkMsg(140001), rows[2].msg);
  EXPECT_EQ(table.getNpcTalkMsg(140001), rows[0].msg);
  EXPECT_EQ(table.getNpcTalkMsg(140001), rows[0].msg);
  EXPECT_EQ(services.randomCalls, (Bounds{{1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}}));
  // The answer is the stored line itself.
  services.draws = {2};
  EXPECT_EQ(table.getNpcTalkMsg(140002)->data(), rows[4].msg.data());

  // No lines, no draw.
  services.randomCalls.clear();
  EXPECT_EQ(table.getNpcTalkMsg(999999), std::nullopt);
  EXPECT_EQ(table.getNpcTalkMsg(140001.5), std::nullopt);
  EXPECT_EQ(services.randomCalls, Bounds{});
}

TEST_F(NpcTalk, EveryRowAddsOneEntryAndARebuildDropsTheGrouping) {
  using Row = NpcTalkConfTable::Row;
  const std::vector<Row> rows = {
      {7, "甲", "早"}, {8, "乙", "晚"}, {7, "甲", "好"}, {7, "甲", "早"}};
  table.build(rowsFrom(std::span(rows)));
  services.draws = {3, 2};
  EXPECT_EQ(table.getNpcTalkMsg(7), "早");  // a text stored twice is drawn at two positions
  EXPECT_EQ(table.getNpcTalkMsg(7), "好");
  EXPECT_EQ(services.randomCalls, (Bounds{{1, 3}, {1, 3}}));
  EXPECT_EQ(table.getNpcTalkMsg(140001), std::nullopt);

  table.build(rowsFrom(std::span(rows).first(2)));
  services.randomCalls.clear();
  EXPECT_EQ(table.getNpcTalkMsg(7), "早");
  EXPECT_EQ(services.randomCalls, (Bounds{{1, 1}}));

  EXPECT_FALSE(
      guardedBuild("NpcTalkConf", [&] { table.build(throwingAt(rowsFrom(std::span(rows)), 3)); }));
  EXPECT_THROW(table.getNpcTalkMsg(7), TableUnavailable);
  EXPECT_TRUE(table.data().empty());
}

TEST(NpcSelfTalkConf, IdleLinesJoinedByTwoUnderscores) {
  NpcSelfTalkConfTable table;
  table.build();
  const std::pair<int, std::size_t> lines[] = {{140002, 2}, {140003, 3}, {140008, 2}, {140012, 2},
                                               {140603, 1}, {160013, 3}, {170005, 3}, {180009, 3},
                                               {190012, 3}, {190013, 4}, {240028, 3}};
  EXPECT_EQ(table.data().size(), std::size(lines));
  for (const auto& [npc, n] : lines) {
    const auto text = table.getMsgById(npc);
    ASSERT_TRUE(text) << npc;
    const auto parts = linesOf(*text);
    EXPECT_EQ(parts.size(), n) << *text;
    for (std::string_view part : parts) EXPECT_FALSE(part.empty()) << *text;
  }
  EXPECT_EQ(table.getMsgById(140603)->find("__"), std::string_view::npos);
  EXPECT_EQ(table.getMsgById(140001), std::nullopt);
  EXPECT_EQ(table.getMsgById(140002.5), std::nullopt);
}

TEST(ShopDialogConf, QuipsOfAnIdInTableOrder) {
  ShopDialogConfTable table;
  table.build();
  const auto& rows = table.data();
  ASSERT_EQ(rows.size(), 29u);
  const std::pair<int, std::size_t> groups[] = {{1, 5}, {2, 5}, {3, 4}, {4, 4}, {5, 6}, {100, 5}};
  std::size_t at = 0;
  for (const auto& [id, n] : groups) {
    const auto quips = table.getAllDialogById(id);
    ASSERT_EQ(quips.size(), n) << id;
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(quips[i], &rows[at + i]) << id;
    at += n;
  }
  const auto five = table.getAllDialogById(5);
  for (const char* text : {"5", "5.0", " 5 "}) {
    EXPECT_EQ(table.getAllDialogById(text), five) << text;
  }
  EXPECT_EQ(table.getAllDialogById(std::string("100")).size(), 5u);
  for (const char* text : {"abc", "", "5x"}) {
    EXPECT_TRUE(table.getAllDialogById(text).empty()) << text;
  }
  EXPECT_TRUE(table.getAllDialogById(6).empty());
  EXPECT_TRUE(table.getAllDialogById(5.5).empty());
}

}  // namespace
}  // namespace cfg
