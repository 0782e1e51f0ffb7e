/*
 * Supplies one event with time windows split by day number, leaving storage and publishing to the
 * shared event table.
 */
#include "cfgtables/config/DayEventEntryConf.hpp"

namespace cfg {

DayEventEntryConfTable DayEventEntryConf;

namespace {

using Row = DayEventEntryRow;

// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .eventId = 10001, .eventName = "开服活动", .uiBeginDateTime = "2015/1/27 0:00",
     .uiEndDateTime = "2015/1/30 0:00", .beginDate = "2015/1/27", .endDate = "2015/1/30",
     .dayTimeStr = texts<"0_10:00:00-11:00:00|19:00:00-20:00:00",
                         "1_10:00:00-11:00:00|19:00:00-20:00:00">},
};
// clang-format on

}  // namespace

RowSource<Row> DayEventEntryConfTable::moduleRows() { return rowsInPlace(kRows); }

// Only `source` is read: the module's own event is absent when a caller passes other rows.
void DayEventEntryConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
