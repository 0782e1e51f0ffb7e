// The two event tables: DateEventEntryConf and DayEventEntryConf.
#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "cfgtables/config/DateEventEntryConf.hpp"
#include "cfgtables/config/DayEventEntryConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
#include "cfgtables/core/Table.hpp"
#include "support/ArgumentRules.hpp"
#include "support/ListCompare.hpp"

namespace cfg {
namespace {

CFG_NUMBER_KEY(cfg::DateEventEntryConf.getDataByIndex(a));
CFG_NUMBER_OR_TEXT_KEY(cfg::DateEventEntryConf.getDataById(a));
CFG_NUMBER_KEY(cfg::DayEventEntryConf.getDataByIndex(a));

TEST(EventEntryConf, DateEventsByIndexAndByEventId) {
  DateEventEntryConfTable t;
  t.build();
  ASSERT_EQ(t.data().size(), 1u);
  const auto* row = t.getDataByIndex(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->eventName, "火力PK");
  EXPECT_EQ(row->uiBeginDateTime, "2015/1/25 0:00");
  EXPECT_EQ(row->endDate, "2015/1/30");
  EXPECT_EQ(row->timeStr, (std::vector<std::string_view>{"10:00:00-11:00:00|19:00:00-20:00:00"}));
  EXPECT_EQ(t.getDataById(10001), row);
  EXPECT_EQ(t.getDataById(10001.0), row);
  EXPECT_EQ(t.getDataById("10001"), nullptr);
  EXPECT_EQ(t.getDataById(10002), nullptr);
  EXPECT_EQ(t.getDataByIndex(2), nullptr);

  // The event id is a field, not the key: found under whatever index holds it.
  std::vector<DateEventEntryConfTable::Row> rows = {*row, *row};
  rows[0].index = 7;
  rows[1].index = 3;
  rows[1].eventId = 20;
  DateEventEntryConfTable fixture;
  fixture.build(rowsFrom(std::span<const DateEventEntryConfTable::Row>(rows)));
  EXPECT_EQ(fixture.getDataById(20), fixture.getDataByIndex(3));
  EXPECT_EQ(fixture.getDataById(10001), fixture.getDataByIndex(7));
  EXPECT_EQ(fixture.getDataById(20.5), nullptr);
}

TEST(EventEntryConf, DayEventsByIndexWithTheWindowsOfEachDay) {
  DayEventEntryConfTable t;
  t.build();
  const auto* row = t.getDataByIndex(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->eventName, "开服活动");
  EXPECT_EQ(row->eventId, 10001);
  EXPECT_EQ(row->beginDate, "2015/1/27");
  EXPECT_EQ(row->uiEndDateTime, "2015/1/30 0:00");
  ASSERT_EQ(row->dayTimeStr.size(), 2u);
  EXPECT_EQ(row->dayTimeStr[0], "0_10:00:00-11:00:00|19:00:00-20:00:00");
  EXPECT_EQ(row->dayTimeStr[1], "1_10:00:00-11:00:00|19:00:00-20:00:00");
  EXPECT_EQ(t.getDataByIndex(2), nullptr);
  EXPECT_EQ(t.getDataByIndex(0.5), nullptr);
}

// Both tables publish after the last row: a source that fails at its second row leaves neither
// the first row nor the lookups.
TEST(EventEntryConf, AFailedBuildPublishesNoEvent) {
  DateEventEntryConfTable date;
  std::vector<DateEventEntryRow> dateRows = {{.index = 1, .eventId = 5}, {.index = 2}};
  EXPECT_THROW(date.build(throwingAt(rowsFrom(dateRows), 2)), std::runtime_error);
  EXPECT_TRUE(date.data().empty());
  EXPECT_THROW(date.getDataByIndex(1), TableUnavailable);
  EXPECT_THROW(date.getDataById(5), TableUnavailable);

  DayEventEntryConfTable day;
  day.build();
  std::vector<DayEventEntryRow> dayRows = {{.index = 1}, {.index = 2}};
  EXPECT_THROW(day.build(throwingAt(rowsFrom(dayRows), 2)), std::runtime_error);
  EXPECT_TRUE(day.data().empty());
  EXPECT_THROW(day.getDataByIndex(1), TableUnavailable);
}

}  // namespace
}  // namespace cfg
