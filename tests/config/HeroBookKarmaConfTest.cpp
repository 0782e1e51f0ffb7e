/*
 * Tests the table of hero sets, whose rows carry two formulas and so give two amounts for a level.
 * It works like the hero table, through the same kind of service double, but two rules differ:
 * level 0 is evaluated here, and an empty formula blanks its placeholder and keeps its key. The
 * stored rows are also checked against the hero table, which the first test builds for itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/config/HeroBookHeroConf.hpp"
#include "cfgtables/config/HeroBookKarmaConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/FormulaServiceDouble.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(HeroBookKarmaConf.getInfo(a));
CFG_OPTIONAL_NUMBER_KEY(HeroBookKarmaConf.getDesc(a, 10));
CFG_OPTIONAL_NUMBER_KEY(HeroBookKarmaConf.getDesc(300698, a));
CFG_OPTIONAL_NUMBER_KEY(HeroBookKarmaConf.calValue(a, 10));
CFG_OPTIONAL_NUMBER_KEY(HeroBookKarmaConf.calValue(300698, a));

using test::FormulaCall;

class HeroBookKarmaConfTest : public ::testing::Test {
 protected:
  void SetUp() override { table.build(); }
  HeroBookKarmaConfTable table;
  test::FormulaServiceDouble services;
  ScopedClientServices scope{services};
};

TEST_F(HeroBookKarmaConfTest, FiveSetsOfOneHeroPerQuality) {
  HeroBookHeroConfTable heroes;
  heroes.build();
  ASSERT_EQ(table.data().size(), 5u);
  std::map<int, int> setsOfHero;
  for (const auto& [karmaId, row] : table.data()) {
    SCOPED_TRACE(karmaId);
    EXPECT_EQ(row->karmaId, karmaId);
    EXPECT_EQ(table.getInfo(static_cast<double>(karmaId)), row);
    ASSERT_EQ(row->heroId.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      const HeroBookHeroRow* hero = heroes.getInfo(row->heroId[i]);
      ASSERT_NE(hero, nullptr) << row->heroId[i];
      // The position in the list fixes the quality: the first hero has quality 1 and the fourth
      // quality 4.
      EXPECT_EQ(hero->heroQuality, static_cast<int>(i + 1));
      ++setsOfHero[row->heroId[i]];
    }
    const auto lineBreak = row->karmaDesc.find('\n');
    // Must come before the substr calls and the [lineBreak - 1] read, which need a real position.
    // The description has two lines, one for each formula, and each ends in a space.
    ASSERT_NE(lineBreak, std::string_view::npos);
    EXPECT_NE(row->karmaDesc.substr(0, lineBreak).find("Formula1"), std::string_view::npos);
    EXPECT_NE(row->karmaDesc.substr(lineBreak).find("Formula2"), std::string_view::npos);
    EXPECT_EQ(row->karmaDesc.back(), ' ');
    EXPECT_EQ(row->karmaDesc[lineBreak - 1], ' ');
  }
  // Five sets of four name 20 heroes. With 20 different ones counted, no hero belongs to two sets.
  EXPECT_EQ(setsOfHero.size(), 20u);
  for (const auto& [hero, sets] : setsOfHero) EXPECT_EQ(sets, 1) << hero;
  EXPECT_EQ(table.getInfo(300700)->karmaName, "好汉缘·渡");
  EXPECT_EQ(table.getInfo(), nullptr);
  EXPECT_EQ(table.getInfo(1), nullptr);
}

TEST_F(HeroBookKarmaConfTest, DescriptionsAndAmountsAtALevel) {
  struct Case {
    std::optional<NumberArg> karmaId, level;
    const char* desc;
    KarmaBonus bonus;
  } cases[] = {
      {300701, 20, "生命值：+160 \n封印概率：+2% ", {{6, 160}, {18, 0.1 * 20 + 0}}},
      {300699, 3, "物伤加成：+0.3% \n魔伤加成：+0.3% ", {{23, 0.1 * 3}, {25, 0.1 * 3}}},
      {300698, 2.5, "攻击力：+2.5 \n精神力：+2.5 ", {{9, 2.5}, {11, 2.5}}},
      // Level 0 is evaluated; below 0, or no level, shows "0" without evaluating.
      {300698, 0, "攻击力：+0 \n精神力：+0 ", {{9, 0}, {11, 0}}},
      {300698, -1, "攻击力：+0 \n精神力：+0 ", {{9, 0}, {11, 0}}},
      {300698, std::nullopt, "攻击力：+0 \n精神力：+0 ", {{9, 0}, {11, 0}}},
      {300698, std::nan(""), "攻击力：+0 \n精神力：+0 ", {{9, 0}, {11, 0}}},
      {1, 10, "", {}},
      {300698.5, 10, "", {}},
      {std::nullopt, 10, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desc);
    EXPECT_EQ(table.getDesc(c.karmaId, c.level), c.desc);
    EXPECT_EQ(table.calValue(c.karmaId, c.level), c.bonus);
  }
}

TEST_F(HeroBookKarmaConfTest, LevelZeroReachesTheServiceAndLevelMinusOneDoesNot) {
  table.getDesc(300701, 0);
  table.calValue(300701, -1);
  table.getDesc(300701, -1);
  table.calValue(300701, 4);
  // Each evaluated call asks for both formulas, the first before the second. The two calls at
  // level -1 leave no trace, so four records remain, two at level 0 and two at level 4.
  EXPECT_EQ(services.formulaCalls, (std::vector<FormulaCall>{{"8*Level +0", "Level", 0},
                                                             {"0.1*Level +0", "Level", 0},
                                                             {"8*Level +0", "Level", 4},
                                                             {"0.1*Level +0", "Level", 4}}));
}

TEST_F(HeroBookKarmaConfTest, AServiceThatGivesNothingBlanksBothAmounts) {
  services.answer = [](std::string_view, double) { return std::optional<NumberOrText>(); };
  // A blank differs from the "0" shown for a level below zero. The percent sign belongs to the
  // description and stays, and the keys 6 and 18 are kept with an amount of 0.
  EXPECT_EQ(table.getDesc(300701, 20), "生命值：+ \n封印概率：+% ");
  EXPECT_EQ(table.calValue(300701, 20), (KarmaBonus{{6, 0}, {18, 0}}));
}

TEST(HeroBookKarmaConfFixture, AnEmptyFormulaBlanksItsPlaceholderAndKeepsItsKey) {
  const HeroBookKarmaRow rows[] = {
      {.karmaId = 1,
       .karmaDesc = "甲Formula1，Formula1\n乙Formula2",
       .descFormula2 = "Level*2",
       .formulaKey1 = 9,
       .formulaKey2 = 11},
      {.karmaId = 2, .karmaDesc = "Formula1|Formula2", .formulaKey1 = 3, .formulaKey2 = 4},
  };
  HeroBookKarmaConfTable table;
  table.build(rowsFrom(std::span<const HeroBookKarmaRow>(rows)));
  test::FormulaServiceDouble services;
  ScopedClientServices scope(services);
  // The missing first formula blanks both of its placeholders, and the second gives 5 * 2 = 10.
  EXPECT_EQ(table.getDesc(1, 5), "甲，\n乙10");
  EXPECT_EQ(table.calValue(1, 5), (KarmaBonus{{9, 0}, {11, 10}}));
  // Below zero only a formula that exists shows "0"; an empty one stays blank at any level tried
  // here.
  EXPECT_EQ(table.getDesc(1, -1), "甲，\n乙0");
  EXPECT_EQ(table.getDesc(2, 5), "|");
  EXPECT_EQ(table.calValue(2, 5), (KarmaBonus{{3, 0}, {4, 0}}));
  // Both records come from row 1 at level 5, one for its text and one for its amount. Level -1 and
  // row 2 add none.
  EXPECT_EQ(services.formulaCalls.size(), 2u);  // the empty formulas never reach the service
}

}  // namespace
}  // namespace cfg
