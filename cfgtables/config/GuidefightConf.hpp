#pragma once
// GuideFightConf: for the tutorial fight of a task, which command, skills (SkillsConf ids) and
// target the player's role and pet are to use in which bouts.
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after. One thread builds and reads the table; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API GuidefightConfRow {
  int taskid = 0;          // the task, the key
  int mecmd = 0;           // the role's command code
  List<int> meround = {};  // bouts in which the role is guided
  List<int> meid = {};     // skills for the role
  int metarget = 0;
  int petcmd = 0;           // the pet's command code
  List<int> petround = {};  // bouts in which the pet is guided
  List<int> petid = {};     // skills for the pet
  int pettarget = 0;
};

class CFGTABLES_API GuidefightConfTable : public KeyedTable<GuidefightConfRow> {
 public:
  GuidefightConfTable() : KeyedTable("GuideFightConf") {}

  // The module's own row.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The guided fight row of task `taskid`, or nullptr.
  const Row* getFightInfo(NumberArg taskid) const { return rowByNumber(taskid); }
};

extern CFGTABLES_API GuidefightConfTable GuideFightConf;

}  // namespace cfg
