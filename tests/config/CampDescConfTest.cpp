/*
 * Checks five tables of display text: two looked up by a text key, two by position counted from 1,
 * and one of message templates by number. The tests look at the lookups and at the form of the
 * texts, such as numbered lines, separators and closed colour marks. The last test makes builds
 * fail partway under recording services and checks that no rows can be read afterwards. Each test
 * builds local tables, so a failure in one does not reach another.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/client/GuardedBuild.hpp"
#include "cfgtables/config/CampDescConf.hpp"
#include "cfgtables/config/ChallengeDescConf.hpp"
#include "cfgtables/config/FactionMsgConf.hpp"
#include "cfgtables/config/HDemonDescConf.hpp"
#include "cfgtables/config/HuoLiPKDescConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

CFG_TEXT_KEY(cfg::CampDescConf.getDescByKey(a));
CFG_TEXT_KEY(cfg::ChallengeDescConf.getDescByKey(a));
CFG_NUMBER_KEY(cfg::HDemonDescConf.getDataById(a));
CFG_NUMBER_KEY(cfg::HuoLiPKDescConf.getDataById(a));
CFG_NUMBER_KEY(cfg::FactionMsgConf.getConf(a));

// Counts the places where the piece begins. The search moves on by one byte, not by the piece's
// length, so overlapping matches count too: "aa" occurs twice in "aaa".
std::size_t count(std::string_view text, std::string_view piece) {
  std::size_t n = 0;
  for (auto at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) {
    ++n;
  }
  return n;
}

TEST(RulesTexts, PagesByKey) {
  CampDescConfTable camp;
  ChallengeDescConfTable arena;
  camp.build();
  arena.build();

  const auto page = camp.getDescByKey("CampDesc");
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->starts_with("<color=0XFFF6C8FF><size=20>1、")) << *page;
  // Equal data pointers show that the returned view looks into the row's own text and is not a
  // copy.
  EXPECT_EQ(page->data(), camp.data().at(std::string_view("CampDesc"))->desc.data());
  // Keys are matched with regard to case, and an unknown key gives an empty optional, not an empty
  // text.
  EXPECT_EQ(camp.getDescByKey("campDesc"), std::nullopt);
  EXPECT_EQ(camp.getDescByKey(""), std::nullopt);

  const auto rules = arena.getDescByKey("challengeRuleDesc");
  ASSERT_TRUE(rules);
  EXPECT_EQ(arena.getDescByKey("CampDesc"), std::nullopt);
  // Five numbered rules, one a line.
  for (const auto& [text, marks] :
       {std::pair{*page, std::vector<std::string>{"1、", "\n2、", "\n3、", "\n4、", "\n5、"}},
        std::pair{*rules, std::vector<std::string>{"1.", "\n2.", "\n3.", "\n4.", "\n5."}}}) {
    // Five lines need four line breaks, with none at the end beyond those that the marks account
    // for.
    EXPECT_EQ(count(text, "\n"), 4u) << text;
    std::size_t at = 0;
    for (const std::string& mark : marks) {
      // Each search starts where the last mark was found, so the marks must come in rising order.
      // Once one is missing, the position is npos and the later searches fail as well.
      at = text.find(mark, at);
      EXPECT_NE(at, std::string_view::npos) << mark;
    }
  }
}

TEST(RulesTexts, TextListsByPosition) {
  HDemonDescConfTable demon;
  HuoLiPKDescConfTable season;
  demon.build();
  season.build();
  ASSERT_EQ(demon.data().size(), 2u);
  ASSERT_EQ(season.data().size(), 1u);
  // Lookup counts from 1 while data() counts from 0, so key 1 is data()[0] and key 0 lies outside.
  EXPECT_EQ(demon.getDataById(1), demon.data()[0]);
  EXPECT_EQ(demon.getDataById(2.0), demon.data()[1]);
  EXPECT_EQ(season.getDataById(1), season.data()[0]);
  for (double outside : {0.0, 3.0, 1.5, -1.0}) {
    EXPECT_EQ(demon.getDataById(outside), std::nullopt) << outside;
  }
  EXPECT_EQ(season.getDataById(2), std::nullopt);

  // Lines: nine, five and seven, each opening with "<20|00>".
  const std::pair<std::string_view, std::size_t> texts[] = {
      {demon.data()[0], 9}, {demon.data()[1], 5}, {season.data()[0], 7}};
  for (const auto& [text, lines] : texts) {
    EXPECT_EQ(count(text, "<20|00>"), lines) << text;
    // The break stands between lines, so nine lines have eight breaks. The next count requires a
    // line opening right after each of them.
    EXPECT_EQ(count(text, "<br>"), lines - 1) << text;
    EXPECT_EQ(count(text, "<br><20|00>"), lines - 1) << text;
    EXPECT_TRUE(text.starts_with("<20|00>"));
    EXPECT_FALSE(text.ends_with("<br>"));
  }
  // Seven numbered lines and two plain ones in the first text.
  EXPECT_EQ(count(demon.data()[0], "<20|00>7."), 1u);
  EXPECT_EQ(count(demon.data()[0], "<20|00>8."), 0u);
}

TEST(RulesTexts, GuildMessageTemplates) {
  FactionMsgConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 7u);
  for (int id = 1; id <= 7; ++id) {
    // The row is checked against its own id and against the map entry, so the getter must return
    // the very row stored under that number.
    const auto* row = table.getConf(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_EQ(row->id, id);
    EXPECT_EQ(row, table.data().at(std::int64_t{id}));
    // Every slot stands between a colour word and "</color>".
    EXPECT_EQ(count(row->msg, "#p"), count(row->msg, "</color>")) << row->msg;
  }
  // Only the post template has three slots.
  EXPECT_EQ(table.getConf(2)->msg, "#green#p1</color>把#green#p2</color>任命为#coral#p3</color>");
  EXPECT_EQ(count(table.getConf(2)->msg, "#p3"), 1u);
  EXPECT_TRUE(table.getConf(5)->msg.ends_with("<img=\"newui/base/goldmin.png\">"));
  EXPECT_TRUE(table.getConf(6)->msg.ends_with("<img=\"newui/base/coinmin.png\">"));
  EXPECT_EQ(table.getConf(1.0), table.getConf(1));
  EXPECT_EQ(table.getConf(0), nullptr);
  EXPECT_EQ(table.getConf(8), nullptr);
  EXPECT_EQ(table.getConf(1.5), nullptr);
}

TEST(RulesTexts, AFailedBuildPublishesNothing) {
  test::RecordingServices services;
  // Puts the recorder in place while the builds run, so that the failures they report can be
  // counted below.
  ScopedClientServices scope(services);
  CampDescConfTable camp;
  HDemonDescConfTable demon;
  FactionMsgConfTable guild;
  EXPECT_THROW(camp.getDescByKey("CampDesc"), TableUnavailable);
  // The three builds fail at different rows, the first, second and fourth, so rows taken in before
  // the failure must not show either. guardedBuild turns the exception into a false result and
  // reports one traceback for each.
  EXPECT_FALSE(guardedBuild("CampDescConf",
                            [&] { camp.build(throwingAt(CampDescConfTable::moduleRows(), 1)); }));
  EXPECT_FALSE(guardedBuild(
      "HDemonDescConf", [&] { demon.build(throwingAt(HDemonDescConfTable::moduleRows(), 2)); }));
  EXPECT_FALSE(guardedBuild(
      "FactionMsgConf", [&] { guild.build(throwingAt(FactionMsgConfTable::moduleRows(), 4)); }));
  EXPECT_EQ(services.tracebacks.size(), 3u);
  EXPECT_THROW(camp.getDescByKey("CampDesc"), TableUnavailable);
  EXPECT_THROW(demon.getDataById(1), TableUnavailable);
  EXPECT_THROW(guild.getConf(1), TableUnavailable);
  // After a failed build data() can still be called and is empty, while the getters throw.
  EXPECT_TRUE(camp.data().empty());
  EXPECT_TRUE(demon.data().empty());
  EXPECT_TRUE(guild.data().empty());
}

}  // namespace
}  // namespace cfg
