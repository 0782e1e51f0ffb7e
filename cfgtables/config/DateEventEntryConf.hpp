#pragma once
// DateEventEntryConf: events that run between two calendar dates and open in the same daily
// time windows every day. Dates are "2015/1/25", dates with a time "2015/1/25 0:00"; a time
// window list is "10:00:00-11:00:00|19:00:00-20:00:00". The table stores the texts as they are.
//
// Rows are kept by index in `data`, published after the last row (a failed build publishes
// none), as in every event table (EventEntryTable.hpp); this one also finds an event by its
// event id. One thread builds and reads it; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"
#include "cfgtables/shared/EventEntryTable.hpp"

namespace cfg {

struct CFGTABLES_API DateEventEntryRow {
  int index = 0;  // the row's key
  int eventId = 0;
  Text eventName = {};
  Text uiBeginDateTime = {};
  Text uiEndDateTime = {};
  Text beginDate = {};
  Text endDate = {};
  List<Text> timeStr = {};  // one time window list
};

class CFGTABLES_API DateEventEntryConfTable : public EventEntryTable<DateEventEntryRow> {
 public:
  DateEventEntryConfTable() : EventEntryTable("DateEventEntryConf") {}

  // The module's own event.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // An event whose eventId equals `id`, or nullptr; which one when several share an id is not
  // stated. The id is not converted, so a text finds nothing.
  const Row* getDataById(NumberArg id) const;
  const Row* getDataById(TextArg id) const;
};

extern CFGTABLES_API DateEventEntryConfTable DateEventEntryConf;

}  // namespace cfg
