/*
 * Covers three tables: packages found by id and source, lines drawn at random, and goals found by
 * key. Each test builds a local table from the module's rows, and two of them build it again from
 * a few rows written in the test. Lookups return pointers to the table's rows, so most checks
 * compare addresses, and a miss is nullptr or an empty list. Random draws pass through the
 * recording services, which hand out preset results and keep the bounds they were asked for.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cfgtables/config/HongBaoConf.hpp"
#include "cfgtables/config/HongBaoMsgConf.hpp"
#include "cfgtables/config/ShiTuLearnAwardConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "support/ArgumentRules.hpp"
#include "support/RecordingServices.hpp"

namespace cfg {
namespace {

CFG_NUMBER_OR_TEXT_KEY(cfg::HongBaoConf.getInfo(a, 0));
CFG_NUMBER_OR_TEXT_KEY(cfg::HongBaoConf.getInfo(1, a));
CFG_NUMBER_OR_TEXT_KEY(cfg::HongBaoConf.getInfo("1", a));
CFG_NUMBER_KEY(cfg::HongBaoConf.getInfoBySouce(a));
CFG_NUMBER_KEY(cfg::HongBaoMsgConf.getInfo(a));
CFG_NUMBER_KEY(cfg::ShiTuLearnAwardConf.getDataBy(a));

using Bounds = std::vector<std::pair<std::int64_t, std::int64_t>>;

TEST(HongBaoConf, PackagesByIdAndSource) {
  HongBaoConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 12u);
  const auto* last = table.getInfo(12, 0);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->desc, "900元宝30个红包");
  EXPECT_EQ(table.data().at(std::string("12_0")), last);
  // Both parts become decimal texts: numbers and texts find the same package.
  const auto* third = table.getInfo(3, 0);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(table.getInfo("3", "0"), third);
  EXPECT_EQ(table.getInfo(3.0, "0"), third);
  EXPECT_EQ(table.getInfo("3", 0), third);
  EXPECT_EQ(table.getInfo(std::string("3"), std::string("0")), third);
  // Texts are matched as written, not by their numeric value: "3.0" and "03" both miss the package
  // that "3" finds. The last pair puts a whole joined key into the first part, which must not
  // match either.
  const struct {
    const HongBaoConfTable::Row* got;
    const char* what;
  } missing[] = {
      {table.getInfo(13, 0), "13, 0"},       {table.getInfo(1, 1), "1, 1"},
      {table.getInfo(3.5, 0), "3.5, 0"},     {table.getInfo("3.0", "0"), "\"3.0\", \"0\""},
      {table.getInfo("03", 0), "\"03\", 0"}, {table.getInfo("3_0", ""), "\"3_0\", \"\""},
  };
  for (const auto& m : missing) EXPECT_EQ(m.got, nullptr) << m.what;
  // The price is five or thirty a share.
  for (const auto& [key, row] : table.data()) {
    // For id 12 this gives 30 shares at 30 each, so 900, the figure that also opens its text.
    EXPECT_EQ(row->costvalue, row->playercount * (row->id <= 6 ? 5 : 30)) << key;
    EXPECT_EQ(row->desc, std::to_string(row->costvalue) + "元宝" +
                             std::to_string(row->playercount) + "个红包");
  }
}

TEST(HongBaoConf, PackagesOfASourceSortedAnew) {
  HongBaoConfTable table;
  table.build();
  const auto all = table.getInfoBySouce(0);
  ASSERT_EQ(all.size(), 12u);
  for (std::size_t i = 0; i < all.size(); ++i) {
    // The map is keyed by text, where "10_0" comes before "2_0", so ids running 1 to 12 show that
    // the list gets its own order.
    EXPECT_EQ(all[i]->id, static_cast<int>(i + 1));
    EXPECT_EQ(table.getInfo(all[i]->id, 0), all[i]);
  }
  EXPECT_TRUE(table.getInfoBySouce(1).empty());
  EXPECT_TRUE(table.getInfoBySouce(0.5).empty());

  // Sorted by id whatever the key order: "10_1" sorts before "2_1" as text.
  using Row = HongBaoConfTable::Row;
  // The fifth value is the source. Id 7 has source 2 and lies between the two wanted ids, so it
  // has to be filtered out and not merely sorted.
  const std::vector<Row> rows = {{10, 0, 1, 1, 1, "a"}, {2, 0, 1, 1, 1, "b"}, {7, 0, 1, 1, 2, "c"}};
  table.build(rowsFrom(std::span(rows)));
  const auto one = table.getInfoBySouce(1);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0]->id, 2);
  EXPECT_EQ(one[1]->id, 10);
}

TEST(HongBaoMsgConf, ThankYouLinesDrawnAtRandom) {
  test::RecordingServices services;
  // Draws go to whichever services are installed, so the scope has to be open before getRandom is
  // called. It is declared after the services and therefore ends before they do.
  ScopedClientServices scope(services);
  HongBaoMsgConfTable table;
  table.build();
  ASSERT_EQ(table.data().size(), 10u);
  for (const auto& [index, row] : table.data()) {
    EXPECT_EQ(row->index, index);
    // 12 to 15 characters of three bytes each.
    EXPECT_EQ(row->msg.size() % 3, 0u) << row->msg;
    EXPECT_GE(row->msg.size(), 36u) << row->msg;
    EXPECT_LE(row->msg.size(), 45u) << row->msg;
  }
  // Results are handed out in this order. 1 and 10 are the two ends of the range, which shows that
  // both bounds are inclusive.
  services.draws = {1, 10, 4};
  EXPECT_EQ(table.getRandom(), table.getInfo(1));
  EXPECT_EQ(table.getRandom(), table.getInfo(10));
  EXPECT_EQ(table.getRandom(), table.getInfo(4));
  EXPECT_EQ(services.randomCalls, (Bounds{{1, 10}, {1, 10}, {1, 10}}));
  EXPECT_EQ(table.getInfo(0), nullptr);
  EXPECT_EQ(table.getInfo(11), nullptr);

  // The draw runs over the lines from 1 without a gap; none, no draw.
  using Row = HongBaoMsgConfTable::Row;
  const std::vector<Row> rows = {{1, "甲"}, {2, "乙"}, {4, "丁"}};
  table.build(rowsFrom(std::span(rows)));
  services.randomCalls.clear();
  services.draws = {2};
  EXPECT_EQ(table.getRandom()->msg, "乙");
  EXPECT_EQ(services.randomCalls, (Bounds{{1, 2}}));
  table.build(rowsFrom(std::span(rows).subspan(2)));
  EXPECT_EQ(table.getRandom(), nullptr);
  EXPECT_EQ(services.randomCalls.size(), 1u);
}

TEST(ShiTuLearnAwardConf, GoalsByKey) {
  ShiTuLearnAwardConfTable table;
  table.build();
  const auto& goals = table.getData();
  EXPECT_EQ(&goals, &table.data());
  ASSERT_EQ(goals.size(), 9u);
  EXPECT_EQ(table.getDataBy(2), nullptr);
  EXPECT_EQ(table.getDataBy(9), nullptr);
  EXPECT_EQ(table.getDataBy(12), nullptr);
  EXPECT_EQ(table.getDataBy(11)->level, 45);
  EXPECT_EQ(table.getDataBy(6)->desc, "完成10个惩凶除恶任务");
  // Starting from 0 also requires the first goal's level to be positive. The comparison relies on
  // the map being walked in ascending key order.
  int level = 0;
  for (const auto& [key, goal] : goals) {
    EXPECT_EQ(table.getDataBy(static_cast<double>(key)), goal);
    EXPECT_GT(goal->level, level);  // levels rise with the key
    level = goal->level;
    EXPECT_NE(goal->desc.find(std::to_string(goal->totalCnt)), std::string_view::npos);
  }
}

}  // namespace
}  // namespace cfg
