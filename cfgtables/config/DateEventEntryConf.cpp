/*
 * Supplies one event as a constant row and adds a search by event id to the shared, index-keyed
 * event table.
 */
#include "cfgtables/config/DateEventEntryConf.hpp"

namespace cfg {

DateEventEntryConfTable DateEventEntryConf;

namespace {

using Row = DateEventEntryRow;

// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .eventId = 10001, .eventName = "火力PK", .uiBeginDateTime = "2015/1/25 0:00",
     .uiEndDateTime = "2015/1/30 0:00", .beginDate = "2015/1/25", .endDate = "2015/1/30",
     .timeStr = texts<"10:00:00-11:00:00|19:00:00-20:00:00">},
};
// clang-format on

}  // namespace

RowSource<Row> DateEventEntryConfTable::moduleRows() { return rowsInPlace(kRows); }

void DateEventEntryConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

// Walks the rows because data_ is keyed by index, not eventId: 10001 finds the row under index 1.
const Row* DateEventEntryConfTable::getDataById(NumberArg id) const {
  requireBuilt();
  for (const auto& [index, row] : data_) {
    if (row->eventId == id.value()) return row;
  }
  return nullptr;
}

// Even "10001" as text gives nullptr, after the same requireBuilt() call.
const Row* DateEventEntryConfTable::getDataById(TextArg) const {
  requireBuilt();
  return nullptr;
}

}  // namespace cfg
