#pragma once
// NpcTalkConf: the talk lines of the non-player characters; asked for an NPC, it answers one of
// that NPC's lines drawn at random.
//
// `data` is the list of rows, one line each, in table order, published after the last row. The
// module's rows lie in static storage, made by the compiler from each NPC's lines; the table
// points at them. The grouping of lines by NPC is built on the first request and kept in the
// table (a first-call cache; rows do not change after the build). Draws go through the client's
// Func.mathRandom. One thread; nothing is locked.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// One talk line.
struct CFGTABLES_API NpcTalkConfRow {
  int npcid = 0;
  Text name = {};  // the NPC's name as shown
  Text msg = {};   // one talk line
};

class CFGTABLES_API NpcTalkConfTable : public Table {
 public:
  using Row = NpcTalkConfRow;

  NpcTalkConfTable() : Table("NpcTalkConf") {}

  // The module's own 560 lines.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published. Drops the
  // grouping built from the rows before.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows in table order; empty until a build completes.
  const RowStore<Row>& data() const noexcept { return data_; }

  // One line of the NPC, or nothing for an NPC without lines. The position is drawn with
  // Func.mathRandom(1, n) over the NPC's n lines; a drawn position that holds no line gives the
  // first line.
  std::optional<std::string_view> getNpcTalkMsg(NumberArg npcid) const;

 private:
  void collectNpcLines() const;

  RowStore<Row> data_;
  // The first-call grouping: every row's line, grouped by NPC in table order, and for each NPC
  // its stretch of them.
  mutable bool init_ = false;
  mutable std::vector<std::string_view> lines_;
  mutable FlatMap<std::int64_t, std::span<const std::string_view>> npcdata_;
};

extern CFGTABLES_API NpcTalkConfTable NpcTalkConf;

}  // namespace cfg
