// The two event tables: DateEventEntryConf and DayEventEntryConf.
#include <gtest/gtest.h>

#include <span>
#include <string_view>
#include <vector>

#include "cfgtables/config/DateEventEntryConf.hpp"
#include "cfgtables/config/DayEventEntryConf.hpp"
#include "cfgtables/core/SuppliedRows.hpp"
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

}  // namespace
}  // namespace cfg
