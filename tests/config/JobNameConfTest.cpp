/*
 * Checks that role types find their rows, that other numbers find nothing and that a failed
 * rebuild leaves the table unavailable.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "cfgtables/config/JobNameConf.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(JobNameConf.getJobName(a));

TEST(JobNameConf, RowsByRoleType) {
  JobNameConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 12u);
  const struct {
    double tp;
    std::string_view name;
  } cases[] = {{1, "剑客"}, {3, "射手"}, {6, "武师"}, {102, "坦克"}, {105, "射手"}, {107, "控制"}};
  for (const auto& c : cases) {
    const auto* row = table.getJobName(c.tp);
    ASSERT_NE(row, nullptr) << c.tp;
    EXPECT_EQ(row, table.data().at(static_cast<std::int64_t>(c.tp)));  // the row, not a copy
    EXPECT_EQ(row->sType, c.tp);
    EXPECT_EQ(row->name, c.name);
  }
  // The whole numbers are types without a row. 105.5 must not be cut to 105, which has one.
  for (double tp : {0.0, 7.0, 101.0, 108.0, 105.5}) EXPECT_EQ(table.getJobName(tp), nullptr) << tp;
}

TEST(JobNameConf, AFailedBuildPublishesNothing) {
  JobNameConfTable table;
  table.build();
  // The exception leaves build() itself, and the twelve rows published before are withdrawn with
  // it.
  EXPECT_THROW(table.build(throwingAt(JobNameConfTable::moduleRows(), 12)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getJobName(1), TableUnavailable);
}

}  // namespace
}  // namespace cfg
