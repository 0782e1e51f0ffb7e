#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "cfgtables/config/ExpConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_OPTIONAL_NUMBER_KEY(expConf.getMaxExp(a, 1));
CFG_OPTIONAL_NUMBER_KEY(expConf.getMaxExp(1, a));
CFG_NUMBER_OR_TEXT_KEY(expConf.getMaxExp(a, 1));
CFG_NUMBER_OR_TEXT_KEY(expConf.getMaxExp(a, "1"));
CFG_NUMBER_OR_TEXT_KEY(expConf.getMaxExp("30", a));
CFG_NUMBER_OR_TEXT_KEY(expConf.getPlayerMaxExp(a));
CFG_NUMBER_OR_TEXT_KEY(expConf.getPetMaxExp(a));
CFG_NUMBER_OR_TEXT_KEY(expConf.getBabyMaxExp(a));
CFG_OPTIONAL_NUMBER_KEY(expConf.getBabyMaxExp(a));
CFG_OPTIONAL_NUMBER_KEY(expConf.getMaxExp(a, "1"));
CFG_OPTIONAL_NUMBER_KEY(expConf.getMaxExp("30", a));

class ExpConfTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { table.build(); }
  static ExpConfTable table;
};
ExpConfTable ExpConfTest::table;

TEST_F(ExpConfTest, NumbersAndDecimalTextsFormOneKey) {
  const std::string longText(200, '3');
  const struct {
    std::optional<int> got, want;
  } cases[] = {
      {table.getPlayerMaxExp(30), 215000},
      {table.getMaxExp(30, 1), 215000},
      {table.getMaxExp(30.0, 1.0), 215000},
      {table.getMaxExp("30", "1"), 215000},
      {table.getMaxExp(30, "1"), 215000},
      {table.getMaxExp("30", 1), 215000},
      {table.getPlayerMaxExp("30"), 215000},
      {table.getPlayerMaxExp(0), 0},
      {table.getPlayerMaxExp(31), 230000},
      // A fraction, a text that is not a whole number's decimal text, an absent argument.
      {table.getPlayerMaxExp(30.5), std::nullopt},
      {table.getMaxExp(30, 1.5), std::nullopt},
      {table.getMaxExp("30.0", "1"), std::nullopt},
      {table.getMaxExp(" 30", "1"), std::nullopt},
      {table.getMaxExp("30", "01"), std::nullopt},
      {table.getMaxExp("+30", "1"), std::nullopt},
      {table.getMaxExp("-0", "1"), std::nullopt},
      {table.getMaxExp("0", "1"), 0},
      {table.getMaxExp(1e10, 1), std::nullopt},
      {table.getMaxExp("30_1", ""), std::nullopt},
      {table.getMaxExp(longText, "1"), std::nullopt},
      {table.getMaxExp(std::nullopt, 1), std::nullopt},
      {table.getMaxExp(30, std::nullopt), std::nullopt},
      {table.getPlayerMaxExp(std::nullopt), std::nullopt},
      {table.getMaxExp(std::nullopt, "1"), std::nullopt},
      {table.getMaxExp("30", std::nullopt), std::nullopt},
      {table.getMaxExp("30"), std::nullopt},
      {table.getMaxExp(30), std::nullopt},
      {table.getMaxExp(), std::nullopt},
      {table.getPlayerMaxExp(), std::nullopt},
      // No such row.
      {table.getMaxExp(30, 4), std::nullopt},
      {table.getPlayerMaxExp(-1), std::nullopt},
      {table.getPlayerMaxExp(140), std::nullopt},
      {table.getBabyMaxExp(60), std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
  }
  EXPECT_EQ(table.getPetMaxExp(139), table.getMaxExp(139, 2));
  EXPECT_EQ(table.getBabyMaxExp("59"), table.getMaxExp(59, 3));
  EXPECT_NE(table.getBabyMaxExp(59), std::nullopt);
}

TEST_F(ExpConfTest, ThePlayerCurveAndTheAuthoredRows) {
  const int given[] = {0,     140,   210,    340,    560,    900,    1400,   2000,
                       2900,  4000,  5500,   7300,   9500,   12000,  15000,  18000,
                       22000, 27000, 32000,  36000,  40000,  50000,  60000,  70000,
                       80000, 90000, 100000, 110000, 120000, 200000, 215000, 230000};
  for (int level = 0; level <= 31; ++level) {
    EXPECT_EQ(table.getPlayerMaxExp(level), given[level]) << level;
  }
  // Every type's curve runs from level 0 without a gap and rises from level 1 on.
  const struct { int type, lastLevel; } curves[] = {{1, 139}, {2, 139}, {3, 59}};
  std::size_t rows = 0;
  for (const auto& c : curves) {
    EXPECT_EQ(table.getMaxExp(0, c.type), 0);
    for (int level = 1; level <= c.lastLevel; ++level) {
      const auto exp = table.getMaxExp(level, c.type);
      ASSERT_NE(exp, std::nullopt) << c.type << " " << level;
      EXPECT_LT(table.getMaxExp(level - 1, c.type).value(), *exp) << c.type << " " << level;
    }
    rows += static_cast<std::size_t>(c.lastLevel) + 1;
  }
  EXPECT_EQ(table.data().size(), rows);

  // The source's last row is level 59 of type 3.
  ExpConfTable::Row last;
  ExpConfTable::moduleRows()([&](ExpConfTable::Row row) { last = row; });
  EXPECT_EQ(last.level, 59);
  EXPECT_EQ(last.type, 3);
}

TEST(ExpConf, AFailedBuildPublishesNothing) {
  ExpConfTable table;
  table.build();
  EXPECT_THROW(table.build(throwingAt(ExpConfTable::moduleRows(), 100)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getPlayerMaxExp(1), TableUnavailable);
}

}  // namespace
}  // namespace cfg
