#pragma once
// TeamCopyConf: the team dungeons by difficulty (keys 6 to 11), each with its figure, the level
// at which it opens and a line of flavour text.
//
// `data` keys the rows by `index`; published after the last row (a failed build publishes none),
// read-only after. The module's rows lie in static storage and the table points at them. One
// thread; nothing is locked.
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API TeamCopyConfRow {
  int index = 0;  // the key
  int hard = 0;   // difficulty: 1 or 2
  Text name = {};
  int body = 0;    // bodyId of the figure shown for the dungeon
  int level = 0;   // the character level at which the dungeon opens
  Text desc = {};  // flavour text, the same for both difficulties
};

class CFGTABLES_API TeamCopyConfTable : public KeyedTable<TeamCopyConfRow> {
 public:
  TeamCopyConfTable() : KeyedTable("TeamCopyConf") {}

  // The module's own six rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row keyed `index`, or nullptr; a text finds nothing.
  const Row* getTeamCopyByIndex(NumberArg index) const { return rowByNumber(index); }
  const Row* getTeamCopyByIndex(TextArg) const {
    requireBuilt();
    return nullptr;
  }
  // A new list of the rows of difficulty `hard`, in no defined order (here: by index); empty when
  // there are none.
  std::vector<const Row*> getTeamCopyInfoArr(NumberArg hard) const;
  std::vector<const Row*> getTeamCopyInfoArr(TextArg hard) const;  // a text: an empty list
};

extern CFGTABLES_API TeamCopyConfTable TeamCopyConf;

}  // namespace cfg
