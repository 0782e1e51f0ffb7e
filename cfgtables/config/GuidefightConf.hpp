#pragma once
// GuideFightConf: for the tutorial fight of a task, which command, skills (SkillsConf ids) and
// target the player's role and pet are to use in which bouts.
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after. One thread builds and reads the table; nothing is locked.
#include <cstdint>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API GuidefightConfTable : public Table {
 public:
  struct Row {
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
  using Map = FlatMap<std::int64_t, const Row*>;

  GuidefightConfTable() : Table("GuideFightConf") {}

  // The module's own row.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by task id; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The guided fight row of task `taskid`, or nullptr.
  const Row* getFightInfo(NumberArg taskid) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API GuidefightConfTable GuideFightConf;

}  // namespace cfg
