/*
 * Tests the hero table: its stored rows, the description shown for a level, and the bonus counted
 * for that level. getDesc and calValue both hand the row's formula and the level to the client's
 * formula service, which a double replaces here so that calls can be recorded and answers chosen.
 * Only a level above zero is evaluated; other levels give 0. An unknown hero gives an empty text
 * and an empty bonus.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/Func.hpp"
#include "cfgtables/config/HeroBookHeroConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/FormulaServiceDouble.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(HeroBookHeroConf.getInfo(a));
CFG_OPTIONAL_NUMBER_KEY(HeroBookHeroConf.getDesc(a, 10));
CFG_OPTIONAL_NUMBER_KEY(HeroBookHeroConf.getDesc(300678, a));
CFG_OPTIONAL_NUMBER_KEY(HeroBookHeroConf.calValue(a, 10));
CFG_OPTIONAL_NUMBER_KEY(HeroBookHeroConf.calValue(300678, a));

using test::FormulaCall;

std::size_t utf8Chars(std::string_view text) {
  std::size_t n = 0;
  // In UTF-8 each byte after the first of a character has the form 10xxxxxx. Counting the other
  // bytes counts characters: "生命值" has 9 bytes and gives 3.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

class HeroBookHeroConfTest : public ::testing::Test {
 protected:
  void SetUp() override { table.build(); }
  HeroBookHeroConfTable table;
  test::FormulaServiceDouble services;
  // Declared after services, so the double is there when the scope takes it and outlives it at the
  // end.
  ScopedClientServices scope{services};
};

TEST_F(HeroBookHeroConfTest, TwentyHeroesFiveOfEachQuality) {
  ASSERT_EQ(table.data().size(), 20u);
  std::set<std::string_view> names;
  std::set<int> stars, keys;
  // Indexed by quality, 1 to 4, with slot 0 unused. The ASSERT in the loop keeps the index in
  // range before it is counted.
  int perQuality[5] = {};
  for (const auto& [heroId, row] : table.data()) {
    SCOPED_TRACE(heroId);
    EXPECT_EQ(row->heroId, heroId);
    EXPECT_EQ(table.getInfo(static_cast<double>(heroId)), row);
    const std::size_t length = utf8Chars(row->heroName);
    EXPECT_TRUE(length == 2 || length == 3) << row->heroName;
    // These characters take three bytes each in UTF-8, so one ASCII letter among them would break
    // the equation.
    EXPECT_EQ(row->heroName.size(), 3 * length);  // Chinese characters only
    EXPECT_TRUE(names.insert(row->heroName).second) << row->heroName;
    EXPECT_TRUE(stars.insert(row->starId).second);
    EXPECT_TRUE(keys.insert(row->formulaKey).second);
    EXPECT_TRUE(row->starId >= 10000 && row->starId <= 10023);
    ASSERT_TRUE(row->heroQuality >= 1 && row->heroQuality <= 4);
    ++perQuality[row->heroQuality];
    EXPECT_NE(row->heroDesc.find("Formula"), std::string_view::npos);
    EXPECT_TRUE(Func::doFormulaString(row->descFormula, "Level", 1)) << row->descFormula;
  }
  EXPECT_EQ(std::vector<int>(perQuality + 1, perQuality + 5), (std::vector<int>{5, 5, 5, 5}));
  EXPECT_EQ(table.data().begin()->first, 300678);
  EXPECT_EQ(std::prev(table.data().end())->first, 300697);
  EXPECT_EQ(table.getInfo(300688)->heroIcon, 1047);
}

TEST_F(HeroBookHeroConfTest, DescriptionsAndAmountsAtALevel) {
  // The first rows follow 4 * level + 200: 240 at level 10 and 210 at level 2.5, so a fractional
  // level is not rounded. Hero 300683 has 0.1 * level + 5, yet level 0 gives 0 and not 5, because
  // the formula is not evaluated there. NaN ends the same way, as it is not above zero.
  struct Case {
    std::optional<NumberArg> heroId, level;
    const char* desc;
    FormulaBonus bonus;
  } cases[] = {
      {300678, 10, "生命值：+240", {6, 240}},
      {300678, 2.5, "生命值：+210", {6, 210}},
      {300678.0, 1, "生命值：+204", {6, 204}},
      {300683, 13, "物伤减免：+6.3%", {24, 0.1 * 13 + 5}},
      {300681, 20, "命中率：+100", {14, 100}},
      {300683, 0, "物伤减免：+0%", {24, 0}},
      {300683, std::nullopt, "物伤减免：+0%", {24, 0}},
      {300683, -1, "物伤减免：+0%", {24, 0}},
      {300683, std::nan(""), "物伤减免：+0%", {24, 0}},
      {1, 10, "", {0, 0}},
      {300678.5, 10, "", {0, 0}},
      {std::nullopt, 10, "", {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desc);
    EXPECT_EQ(table.getDesc(c.heroId, c.level), c.desc);
    EXPECT_EQ(table.calValue(c.heroId, c.level), c.bonus);
  }
  EXPECT_EQ(table.getDesc(), "");
  EXPECT_EQ(table.calValue(), FormulaBonus{});
}

TEST_F(HeroBookHeroConfTest, OnlyALevelAboveZeroReachesTheService) {
  table.getDesc(300679, 7);
  table.calValue(300679, 7.5);
  table.getDesc(300679, 0);
  table.calValue(300679, -3);
  table.getDesc(300679);
  // Five calls leave two records: level 0, level -3 and the missing level never reach the service.
  // The text and the amount are evaluated by separate calls.
  EXPECT_EQ(services.formulaCalls,
            (std::vector<FormulaCall>{{"2*Level+100", "Level", 7}, {"2*Level+100", "Level", 7.5}}));
}

TEST_F(HeroBookHeroConfTest, WhatTheServiceGivesIsShownAndCounted) {
  // The text shows the answer as it comes, while the amount needs a number: "12.5" counts as 12.5
  // and a text that is no number as 0. The product 0.1 * 3 is shown as 0.3 but counted unrounded.
  // With no answer the text has a blank after the plus sign.
  struct Case {
    std::optional<NumberOrText> answer;
    const char* desc;
    double amount;
  } cases[] = {
      {std::nullopt, "生命值：+", 0},
      {NumberOrText(std::string("12.5")), "生命值：+12.5", 12.5},
      {NumberOrText(0.1 * 3), "生命值：+0.3", 0.1 * 3},
      {NumberOrText(std::string("很多")), "生命值：+很多", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desc);
    services.answer = [&](std::string_view, double) { return c.answer; };
    EXPECT_EQ(table.getDesc(300678, 10), c.desc);
    EXPECT_EQ(table.calValue(300678, 10), (FormulaBonus{6, c.amount}));
  }
}

TEST(HeroBookHeroConfFixture, AnEmptyFormulaKeepsThePlaceholderAndGivesNoKey) {
  const HeroBookHeroRow rows[] = {
      {.heroId = 1, .heroDesc = "攻击力：+Formula / Formula", .formulaKey = 9},
      {.heroId = 2,
       .heroDesc = "两处：Formula与Formula",
       .descFormula = "Level*3",
       .formulaKey = 9},
      {.heroId = 3, .heroDesc = "无占位", .descFormula = "Level", .formulaKey = 4},
  };
  HeroBookHeroConfTable table;
  table.build(rowsFrom(std::span<const HeroBookHeroRow>(rows)));
  test::FormulaServiceDouble services;
  ScopedClientServices scope(services);
  EXPECT_EQ(table.getDesc(1, 10), "攻击力：+Formula / Formula");
  EXPECT_EQ(table.getDesc(1, 0), "攻击力：+Formula / Formula");
  // The row has the key 9, but without a formula the bonus is the empty one, key included.
  EXPECT_EQ(table.calValue(1, 10), FormulaBonus{});
  EXPECT_TRUE(services.formulaCalls.empty());
  // Every placeholder in the text is replaced: 4 * 3 = 12 appears twice.
  EXPECT_EQ(table.getDesc(2, 4), "两处：12与12");
  EXPECT_EQ(table.getDesc(3, 4), "无占位");
  // The amount does not depend on the text: row 3 has no placeholder and its formula is still
  // evaluated.
  EXPECT_EQ(table.calValue(3, 4), (FormulaBonus{4, 4}));
}

}  // namespace
}  // namespace cfg
