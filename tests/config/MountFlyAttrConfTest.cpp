/*
 * Checks a table that turns a skill id and a level into a description and a numeric bonus by way
 * of formulas answered by the client services. Each test gets its own table and a service double,
 * installed for the length of the test, that records the calls and can be told what to answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cfgtables/client/ClientServices.hpp"
#include "cfgtables/client/Func.hpp"
#include "cfgtables/config/AbilityKeysConf.hpp"
#include "cfgtables/config/MountFlyAttrConf.hpp"
#include "support/ArgumentRules.hpp"
#include "support/FormulaServiceDouble.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(MountFlyAttrConf.getInfo(a));
CFG_OPTIONAL_NUMBER_KEY(MountFlyAttrConf.getDesc(a, 1));
CFG_OPTIONAL_NUMBER_KEY(MountFlyAttrConf.getDesc(300712, a));
CFG_OPTIONAL_NUMBER_KEY(MountFlyAttrConf.calValue(a, 1));
CFG_OPTIONAL_NUMBER_KEY(MountFlyAttrConf.calValue(300712, a));

class MountFlyAttrConfTest : public ::testing::Test {
 protected:
  void SetUp() override { table.build(); }
  MountFlyAttrConfTable table;
  // Members are built in order and destroyed in reverse, so the double exists before the scope
  // installs it and outlives that scope.
  test::FormulaServiceDouble services;
  ScopedClientServices scope{services};
};

TEST_F(MountFlyAttrConfTest, SixteenSkillsEachOnAnAttribute) {
  AbilityKeysConfTable attributes;
  attributes.build();
  ASSERT_EQ(table.data().size(), 16u);
  std::int64_t expected = 300712;
  for (const auto& [skillId, row] : table.data()) {
    SCOPED_TRACE(skillId);
    // Stepping the expected id along with the map checks an unbroken run from 300712 to 300727.
    EXPECT_EQ(skillId, expected++);
    EXPECT_EQ(row->skillId, skillId);
    EXPECT_EQ(table.getInfo(static_cast<double>(skillId)), row);
    const auto* attribute = attributes.getTbDataByIndex(row->formulaKey);
    ASSERT_NE(attribute, nullptr);
    // The description names its attribute; a percent attribute shows "%" after the bonus.
    EXPECT_EQ(row->skillDesc.find(attribute->name), 0u);
    EXPECT_EQ(row->skillDesc.ends_with("Formula%"), attribute->unit == 1);
    EXPECT_TRUE(Func::doFormulaString(row->descFormula, "Level", 1)) << row->descFormula;
  }
}

TEST_F(MountFlyAttrConfTest, DescriptionsAndBonusesAtALevel) {
  // Level 3 of skill 300712 gives 3 * 3 + 4 * 3 = 21, in both text and bonus. A known skill
  // without a level above 0 keeps its first bonus number, such as 16, with a value of 0; an
  // unknown skill gives empty text and zeros.
  struct Case {
    std::optional<NumberArg> skillId, level;
    const char* desc;
    FormulaBonus bonus;
  } cases[] = {
      {300712, 3, "力量：+21", {0, 21}},
      {300717, 1, "重击概率：+1.2%", {16, (1 * 1 * 2 + 10) / 10.0}},
      {300724, 2, "坚韧度：+93", {12, 93}},
      {300716.0, 10, "命中率：+287", {14, 287}},
      {300717, 0, "重击概率：+0%", {16, 0}},
      {300717, -1, "重击概率：+0%", {16, 0}},
      {300717, std::nullopt, "重击概率：+0%", {16, 0}},
      {300711, 3, "", {0, 0}},
      {300712.5, 3, "", {0, 0}},
      {std::nullopt, 3, "", {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desc);
    EXPECT_EQ(table.getDesc(c.skillId, c.level), c.desc);
    EXPECT_EQ(table.calValue(c.skillId, c.level), c.bonus);
  }
  // Four cases qualify, and getDesc() and calValue() each make one call.
  EXPECT_EQ(services.formulaCalls.size(), 8u);  // two per case with a row and a level above 0
  EXPECT_EQ(services.formulaCalls[0], (test::FormulaCall{"Level*Level+4*Level", "Level", 3}));
}

TEST_F(MountFlyAttrConfTest, AServiceThatGivesNothingRemovesThePlaceholder) {
  services.answer = [](std::string_view, double) { return std::optional<NumberOrText>(); };
  // Only the placeholder goes; the percent sign after it belongs to the description and stays.
  EXPECT_EQ(table.getDesc(300717, 5), "重击概率：+%");
  EXPECT_EQ(table.calValue(300717, 5), (FormulaBonus{16, 0}));
}

}  // namespace
}  // namespace cfg
