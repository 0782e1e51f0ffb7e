#include "cfgtables/config/DayEventEntryConf.hpp"

#include <string_view>

#include "cfgtables/core/Lookup.hpp"

namespace cfg {

DayEventEntryConfTable DayEventEntryConf;

namespace {

// Lists of texts are written "..."sv: g++ 12 cannot build a constant list of views from plain
// literals.
using namespace std::literals;

using Row = DayEventEntryRow;

constexpr Row kRows[] = {
    {.index = 1,
     .eventId = 10001,
     .eventName = "开服活动",
     .uiBeginDateTime = "2015/1/27 0:00",
     .uiEndDateTime = "2015/1/30 0:00",
     .beginDate = "2015/1/27",
     .endDate = "2015/1/30",
     .dayTimeStr =
         texts<"0_10:00:00-11:00:00|19:00:00-20:00:00", "1_10:00:00-11:00:00|19:00:00-20:00:00">},
};

}  // namespace

RowSource<Row> DayEventEntryConfTable::moduleRows() { return rowsInPlace(kRows); }

void DayEventEntryConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::index);
}

const Row* DayEventEntryConfTable::getDataByIndex(NumberArg index) const {
  return rowByNumber(index);
}

}  // namespace cfg
