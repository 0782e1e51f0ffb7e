#include "cfgtables/config/DateEventEntryConf.hpp"

#include <string_view>

#include "cfgtables/core/Lookup.hpp"

namespace cfg {

DateEventEntryConfTable DateEventEntryConf;

namespace {

// Lists of texts are written "..."sv: g++ 12 cannot build a constant list of views from plain
// literals.
using namespace std::literals;

using Row = DateEventEntryRow;

constexpr Row kRows[] = {
    {.index = 1,
     .eventId = 10001,
     .eventName = "火力PK",
     .uiBeginDateTime = "2015/1/25 0:00",
     .uiEndDateTime = "2015/1/30 0:00",
     .beginDate = "2015/1/25",
     .endDate = "2015/1/30",
     .timeStr = texts<"10:00:00-11:00:00|19:00:00-20:00:00">},
};

}  // namespace

RowSource<Row> DateEventEntryConfTable::moduleRows() { return rowsInPlace(kRows); }

void DateEventEntryConfTable::build(const RowSource<Row>& source) {
  publishFrom(source, &Row::index);
}

const Row* DateEventEntryConfTable::getDataByIndex(NumberArg index) const {
  return rowByNumber(index);
}

const Row* DateEventEntryConfTable::getDataById(NumberArg id) const {
  requireBuilt();
  for (const auto& entry : data_) {
    if (entry.second->eventId == id.value()) return entry.second;
  }
  return nullptr;
}

const Row* DateEventEntryConfTable::getDataById(TextArg) const {
  requireBuilt();
  return nullptr;
}

}  // namespace cfg
