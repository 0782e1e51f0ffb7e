#pragma once
// TeamConf: the targets a team can be formed for (story quests, dungeons, timed and cross-server
// activities, festival activities, star-graded boss challenges). Each target kind (`mtype`) is a
// folder of sub-targets (`subType`), each offered to a band of character levels.
//
// `data` is the row list in file order; the screen's folder list for a level is built anew from
// it on every call. The module's rows lie in static storage (the boss challenges' star grades
// made by the compiler from a table of kinds); the table points at them. Rows are published
// after the last one (a failed build publishes none); read-only after, nothing is cached. One
// thread; nothing is locked.
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API TeamConfRow {
  int index = 0;    // serial number, ascending in list order; no operation reads it
  int mtype = 0;    // target kind: the rows of one kind make one folder
  int actId = 0;    // activity or event of the target; 0 for none
  int actType = 0;  // 1 on the festival rows, else 0; only callers read it
  Text name = {};   // name of the kind (the folder takes its first qualifying row's)
  int subType = 0;
  Text subName = {};
  int minLevel = 0;  // the target is offered when minLevel <= level <= maxLevel
  int maxLevel = 0;
  Text timeStr = {};  // opening times as shown to the player
};

class CFGTABLES_API TeamConfTable : public Table {
 public:
  using Row = TeamConfRow;

  // One listed sub-target of a folder.
  struct FileInfo {
    Text name = {};  // the row's subName
    int type = 0;    // the row's mtype
    int subType = 0;
  };
  // One folder: a target kind with its sub-targets offered at the level asked for.
  struct FolderInfo {
    int type = 0;  // the kind's mtype
    Text name = {};
    bool bShow = false;  // false when built; the caller's own afterwards
    std::vector<FileInfo> list = {};
  };

  TeamConfTable() : Table("TeamConf") {}

  // The module's own 285 rows, in file order.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows in file order; empty until a build completes.
  const std::vector<const Row*>& data() const noexcept { return data_; }

  // The folders for character level `level`, made anew on every call: one per kind with a row
  // offered at that level, in the order of each kind's first such row; each folder lists those
  // rows in list order (a row with subType 0 makes its folder appear but lists nothing). A level
  // that is no number (NaN) lies in no band and gives an empty list.
  std::vector<FolderInfo> getAllTeamListData(NumberArg level) const;
  // The first row in list order with this mtype and subType, or nullptr. A number never equals
  // a text: a text in either place finds nothing.
  const Row* getTeamInfo(NumberArg type, NumberArg subType) const;
  const Row* getTeamInfo(TextArg, NumberArg) const { return noRow(); }
  const Row* getTeamInfo(NumberArg, TextArg) const { return noRow(); }
  const Row* getTeamInfo(TextArg, TextArg) const { return noRow(); }

 private:
  const Row* noRow() const {
    requireBuilt();
    return nullptr;
  }

  RowStore<Row> rows_;
  std::vector<const Row*> data_;
};

extern CFGTABLES_API TeamConfTable TeamConf;

}  // namespace cfg
