#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/NpcSelfTalkConf.hpp"
#include "cfgtables/config/NpcTalkConf.hpp"
#include "cfgtables/config/ShopDialogConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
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

enum class Of : std::uint8_t { NpcTalkConf, NpcSelfTalkConf, ShopDialogConf };
constexpr std::string_view kTableNames[] = {"NpcTalkConf", "NpcSelfTalkConf", "ShopDialogConf"};

struct StatedCount {
  Of table;
  std::optional<int> id;  // an NPC, or a quip id; none: the table's rows
  std::size_t count;
};

// Every count that the three tables' content must meet: the rows of each table, the talk lines
// of the NPCs that open the talk table, the idle lines of every NPC that has them, the quips of
// every id.
// clang-format off
constexpr StatedCount kStatedCounts[] = {
    {Of::NpcTalkConf, {}, 560},
    {Of::NpcTalkConf, 140001, 3}, {Of::NpcTalkConf, 140002, 2},
    {Of::NpcTalkConf, 140003, 1}, {Of::NpcTalkConf, 140004, 1}, {Of::NpcTalkConf, 140005, 1},
    {Of::NpcTalkConf, 140006, 1}, {Of::NpcTalkConf, 140007, 1}, {Of::NpcTalkConf, 140008, 1},
    {Of::NpcTalkConf, 140009, 1}, {Of::NpcTalkConf, 140010, 1}, {Of::NpcTalkConf, 140011, 1},
    {Of::NpcTalkConf, 140012, 1}, {Of::NpcTalkConf, 140013, 1},

    {Of::NpcSelfTalkConf, {}, 11},
    {Of::NpcSelfTalkConf, 140002, 2}, {Of::NpcSelfTalkConf, 140003, 3},
    {Of::NpcSelfTalkConf, 140008, 2}, {Of::NpcSelfTalkConf, 140012, 2},
    {Of::NpcSelfTalkConf, 140603, 1}, {Of::NpcSelfTalkConf, 160013, 3},
    {Of::NpcSelfTalkConf, 170005, 2}, {Of::NpcSelfTalkConf, 180009, 3},
    {Of::NpcSelfTalkConf, 190012, 3}, {Of::NpcSelfTalkConf, 190013, 4},
    {Of::NpcSelfTalkConf, 240028, 3},

    {Of::ShopDialogConf, {}, 29},
    {Of::ShopDialogConf, 1, 5}, {Of::ShopDialogConf, 2, 5}, {Of::ShopDialogConf, 3, 4},
    {Of::ShopDialogConf, 4, 4}, {Of::ShopDialogConf, 5, 6}, {Of::ShopDialogConf, 100, 5},
};
// clang-format on

TEST(NpcLines, EveryStatedCount) {
  test::RecordingServices services;
  ScopedClientServices scope{services};
  NpcTalkConfTable talk;
  NpcSelfTalkConfTable selfTalk;
  ShopDialogConfTable shop;
  talk.build();
  selfTalk.build();
  shop.build();
  // Counted through the lookups: the lines an NPC's draw runs over, the lines of its idle text
  // split at every "__", the quips of an id.
  const auto countOf = [&](const StatedCount& c) -> std::size_t {
    switch (c.table) {
      case Of::NpcTalkConf:
        if (!c.id) return talk.data().size();
        services.randomCalls.clear();
        if (!talk.getNpcTalkMsg(*c.id) || services.randomCalls.size() != 1) return 0;
        return static_cast<std::size_t>(services.randomCalls[0].second);
      case Of::NpcSelfTalkConf: {
        if (!c.id) return selfTalk.data().size();
        const auto text = selfTalk.getMsgById(*c.id);
        return text ? linesOf(*text).size() : 0;
      }
      case Of::ShopDialogConf:
        return c.id ? shop.getAllDialogById(*c.id).size() : shop.data().size();
    }
    return 0;
  };
  for (const StatedCount& c : kStatedCounts) {
    EXPECT_EQ(countOf(c), c.count)
        << kTableNames[static_cast<int>(c.table)] << " " << (c.id ? std::to_string(*c.id) : "rows");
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
  // The lines of NPCs 140001 to 140013 open the table.
  const int first[] = {140001, 140001, 140001, 140002, 140002, 140003, 140004, 140005,
                       140006, 140007, 140008, 140009, 140010, 140011, 140012, 140013};
  ASSERT_GT(rows.size(), std::size(first));
  for (std::size_t i = 0; i < std::size(first); ++i) EXPECT_EQ(rows[i].npcid, first[i]) << i;
  for (const auto& row : rows) {
    EXPECT_GE(row.npcid, 140001);
    EXPECT_FALSE(row.msg.empty());
    EXPECT_FALSE(row.name.empty());
  }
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
  for (const auto& [npc, text] : table.data()) {
    for (std::string_view line : linesOf(text)) EXPECT_FALSE(line.empty()) << npc;
  }
  EXPECT_EQ(table.getMsgById(140603)->find("__"), std::string_view::npos);
  EXPECT_EQ(table.getMsgById(140001), std::nullopt);
  EXPECT_EQ(table.getMsgById(140002.5), std::nullopt);
}

TEST(NpcSelfTalkConf, TextsHandedInAtRunTimeLastAsLongAsTheTable) {
  NpcSelfTalkConfTable table;
  {
    std::string read = "风雪越来越大了__往前再走二十里就是草料场";
    SuppliedRows<NpcSelfTalkConfTable::Row> rows;
    rows.add({170005, rows.text(read)});
    read.assign(read.size(), 'x');
    table.build(std::move(rows));
  }
  EXPECT_EQ(table.getMsgById(170005), "风雪越来越大了__往前再走二十里就是草料场");
  EXPECT_EQ(table.data().at(170005), "风雪越来越大了__往前再走二十里就是草料场");
}

TEST(ShopDialogConf, QuipsOfAnIdInTableOrder) {
  ShopDialogConfTable table;
  table.build();
  // The quips of the ids in turn are the stored rows, all of them, in table order: the rows of
  // one id stand together.
  std::vector<const ShopDialogConfTable::Row*> inTurn;
  for (int id : {1, 2, 3, 4, 5, 100}) {
    for (const auto* quip : table.getAllDialogById(id)) inTurn.push_back(quip);
  }
  std::vector<const ShopDialogConfTable::Row*> stored;
  for (const auto& row : table.data()) stored.push_back(&row);
  EXPECT_EQ(inTurn, stored);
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
