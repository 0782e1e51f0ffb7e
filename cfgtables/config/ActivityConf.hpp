#pragma once
// ActivityConf: the game's activities (daily tasks, team dungeons, timed events), by activity
// id: the texts and numbers the activity screens show, the activeness points an activity gives,
// the jump target that leads the player to it, and the player statuses under which it may be
// joined. The weekly timetable (ActivityOpenListConf) names activities by the same ids.
//
// The build step stores each row in `data` as it goes (straight style: a build that fails keeps
// the rows stored before the failure). One thread builds and reads it; nothing is locked.
#include <variant>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// A player status as a row lists it: a number or a text, never equal to each other.
using ActivityConfStatus = std::variant<double, Text>;

struct CFGTABLES_API ActivityConfRow {
  int index = 0;  // the row's place in the file, from 0
  int id = 0;     // the activity id, the row's key
  Text name = {};
  int type = 0;        // activity kind
  int tuiJianNum = 0;  // recommendation rating, 0 to 5
  Text icon = {};
  int shape = 0;  // display code
  int refreshType = 0;
  int totalCnt = 0;      // completions that count
  int perHyValue = 0;    // activeness points per completion
  int totalHyValue = 0;  // cap of activeness points: perHyValue times totalCnt
  int level = 0;         // required character level
  Text openTime = {};
  Text openDesc = {};
  Text hdsjTxt = {};    // activity time as shown
  int teamType = 0;     // team form: 1 alone, 2 in a team, 3 with the guild
  Text rwxsTxt = {};    // team form as shown
  int factionFlag = 0;  // 1: a guild activity
  Text djxsTxt = {};    // level requirement as shown
  Text descContent = {};
  List<int> reward = {};  // the items the activity can give, shown without counts
  Text dumpUrl = {};      // "npc_" and an NPC id, or "0"
  List<ActivityConfStatus> statusList = {};  // the statuses under which the activity may be joined
  Text tipsDesc1 = "0";  // up to three reminders with their times; "0" and 0: none
  int tipsTime1 = 0;
  Text tipsDesc2 = "0";
  int tipsTime2 = 0;
  Text tipsDesc3 = "0";
  int tipsTime3 = 0;
};

class CFGTABLES_API ActivityConfTable : public KeyedTable<ActivityConfRow> {
 public:
  using Status = ActivityConfStatus;

  ActivityConfTable() : KeyedTable("ActivityConf") {}

  // The module's own rows, the last of them the activity 10182.
  static RowSource<Row> moduleRows();
  // Empties `data`, then stores every row of `source` under its id.
  void build(const RowSource<Row>& source = moduleRows());

  // The activity of an id, or nullptr; the id is not converted, so a text finds nothing.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
  const Row* getDataById(TextArg id) const;

  // Whether the activity `id` may be joined under `status`: true when its status list holds an
  // entry equal to it (a number equals a number of the same value, a text the same bytes; a
  // number never equals a text). False for an id without a row and without a status.
  bool checkJoinStatus(NumberArg id, NumberArg status) const;
  bool checkJoinStatus(NumberArg id, TextArg status) const;
  bool checkJoinStatus(NumberArg id) const;

 private:
  template <class T>
  bool listed(NumberArg id, const T& status) const;
};

extern CFGTABLES_API ActivityConfTable ActivityConf;

}  // namespace cfg
