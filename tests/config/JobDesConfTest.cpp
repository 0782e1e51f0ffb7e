/*
 * Checks the table that maps a job number to a descriptive text, returned as an optional that is
 * empty for an unknown job. Further tests cover the lifetime of texts supplied at run time,
 * repeated keys and a failed build.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cfgtables/config/JobDesConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(JobDesConf.getDesByJobId(a));

TEST(JobDesConf, TextsByJob) {
  JobDesConfTable table;
  table.build();
  const struct {
    double job;
    std::optional<std::string_view> want;
  } cases[] = {
      {1, "物理单攻、守护"},   {4, "法术群攻、分身"},  {4.0, "法术群攻、分身"},
      {9, "封印、诅咒、吸血"}, {18, "物理群攻、强身"}, {19, std::nullopt},
      {20, std::nullopt},      {0, std::nullopt},      {4.5, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(table.getDesByJobId(c.job), c.want) << c.job;
  ASSERT_EQ(table.data().size(), 18u);
  // Jobs come in pairs with one text: 1 with 2, 3 with 4, up to 17 with 18.
  for (int job = 1; job <= 17; job += 2) {
    EXPECT_EQ(table.getDesByJobId(job), table.getDesByJobId(job + 1)) << job;
  }
}

TEST(JobDesConf, TextsHandedInAtRunTimeLastAsLongAsTheTable) {
  JobDesConfTable table;
  {
    std::string read = "物理单攻、守护";
    SuppliedRows<JobDesConfTable::Row> rows;
    rows.add({1, rows.text(read)});
    rows.add({2, rows.text(read)});
    // Overwriting the source and then leaving the block shows that the table depends on neither.
    // text() has to store its own copy, and moving the rows into build() hands that storage to the
    // table.
    read.assign(read.size(), 'x');
    table.build(std::move(rows));
  }
  EXPECT_EQ(table.getDesByJobId(1), "物理单攻、守护");
  EXPECT_EQ(table.getDesByJobId(2), "物理单攻、守护");
}

TEST(JobDesConf, OfTwoTextsUnderOneJobTheLaterStays) {
  // Key 2 occurs twice, so three rows give two entries, and the later text replaces the earlier
  // one.
  const JobDesConfTable::Row rows[] = {
      {.key = 2, .text = "旧"}, {.key = 1, .text = "一"}, {.key = 2, .text = "新"}};
  JobDesConfTable table;
  table.build(rowsFrom<JobDesConfTable::Row>(rows));
  EXPECT_EQ(table.data().size(), 2u);
  EXPECT_EQ(table.getDesByJobId(2), "新");
  EXPECT_EQ(table.getDesByJobId(1), "一");
}

TEST(JobDesConf, AFailedBuildPublishesNothing) {
  JobDesConfTable table;
  table.build();
  // Without guardedBuild the exception reaches the caller. The rows of the successful build are
  // gone as well.
  EXPECT_THROW(table.build(throwingAt(JobDesConfTable::moduleRows(), 5)), std::runtime_error);
  EXPECT_TRUE(table.data().empty());
  EXPECT_THROW(table.getDesByJobId(1), TableUnavailable);
}

}  // namespace
}  // namespace cfg
