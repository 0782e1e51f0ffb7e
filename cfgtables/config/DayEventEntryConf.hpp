#pragma once
// DayEventEntryConf: events whose daily time windows are given per day number of the event
// (from 0): "0_10:00:00-11:00:00|19:00:00-20:00:00". Dates are "2015/1/27", dates with a time
// "2015/1/27 0:00". The table stores the texts as they are; it numbers its events apart from
// DateEventEntryConf and has no lookup by event id.
//
// Rows are kept by index in `data`, published after the last row (a failed build publishes
// none), as in every event table (EventEntryTable.hpp). One thread builds and reads it; nothing
// is locked.
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/EventEntryTable.hpp"

namespace cfg {

struct CFGTABLES_API DayEventEntryRow {
  int index = 0;  // the row's key
  int eventId = 0;
  Text eventName = {};
  Text uiBeginDateTime = {};
  Text uiEndDateTime = {};
  Text beginDate = {};
  Text endDate = {};
  List<Text> dayTimeStr = {};  // the windows of each day number, in day order
};

class CFGTABLES_API DayEventEntryConfTable : public EventEntryTable<DayEventEntryRow> {
 public:
  DayEventEntryConfTable() : EventEntryTable("DayEventEntryConf") {}

  // The module's own event.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());
};

extern CFGTABLES_API DayEventEntryConfTable DayEventEntryConf;

}  // namespace cfg
