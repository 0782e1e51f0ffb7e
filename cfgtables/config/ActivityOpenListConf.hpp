#pragma once
// ActivityOpenListConf: the weekly activity timetable, sixteen time slots in time order (several
// may share one time), each with one cell for each of the seven days of the week naming the
// activity that opens then. A cell holds the activity id (ActivityConf) in decimal digits and
// the activity's name, or, when nothing opens, one empty text.
//
// The build step appends the slots to `data` as it goes (straight style: a build that fails
// keeps the slots appended before the failure). One thread builds and reads it; nothing is
// locked.
#include <string_view>

#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/ListTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

// One time slot.
struct CFGTABLES_API ActivityOpenListConfRow {
  int index = 0;          // 1 to 16, the slot's place in the list
  List<Text> time = {};   // hour and minute, two digits each: {"09", "00"}
  List<Text> day_1 = {};  // {id, name}, or {""} when nothing opens
  List<Text> day_2 = {};
  List<Text> day_3 = {};
  List<Text> day_4 = {};
  List<Text> day_5 = {};
  List<Text> day_6 = {};
  List<Text> day_7 = {};
};

class CFGTABLES_API ActivityOpenListConfTable : public ListTable<ActivityOpenListConfRow> {
 public:
  ActivityOpenListConfTable() : ListTable("ActivityOpenListConf") {}

  // The module's own sixteen slots.
  static RowSource<Row> moduleRows();
  // Empties the list, then appends every slot of `source`.
  void build(const RowSource<Row>& source = moduleRows());

  // The slot list itself: the same object on every call.
  const RowStore<Row>& getData() const { return builtRows(); }
};

extern CFGTABLES_API ActivityOpenListConfTable ActivityOpenListConf;

}  // namespace cfg
