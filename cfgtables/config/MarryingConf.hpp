#pragma once
// MarryingConf: the staging of the wedding ceremony: where the groom, the bride and the
// matchmaker appear, where the two walk to, what the matchmaker calls out, and where the
// decorations stand. Four rows by text key ("boyinfo", "girlinfo", "npcinfo", "object").
//
// Built once by `build`, published after the last row; `data` and the lookup are available only
// once a build has completed. One thread; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API MarryingRow {
  Text key = {};
  int id = 0;   // the figure placed; 0 on the decoration row
  int dir = 0;  // the direction the figure first stands in
  Text name = {};
  // A person's point, x then y; on the decoration row a placement list of (x, y, kind)
  // triples.
  List<int> addpos = {};
  List<int> movetopos = {};    // the point walked to, x then y; empty when the figure stays
  List<int> movespeed = {};    // one number, or empty
  List<int> enddir = {};       // the direction at the end of the walk, or empty
  List<Text> npctalk = {};     // the calls, in order; one empty text: nothing is said
  List<int> npctalktime = {};  // one number, or empty
};

class CFGTABLES_API MarryingConfTable : public KeyedTable<MarryingRow, std::string_view> {
 public:
  MarryingConfTable() : KeyedTable("MarryingConf") {}

  // The module's own four rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by key.
  const Map& data() const { return builtData(); }
  // The row of `key`, or nullptr.
  const Row* getInfo(TextArg key) const { return rowByText(key); }
};

extern CFGTABLES_API MarryingConfTable MarryingConf;

}  // namespace cfg
