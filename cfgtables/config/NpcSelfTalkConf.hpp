#pragma once
// NpcSelfTalkConf: the idle lines that a few NPCs say by themselves, one text per NPC whose
// lines are joined by "__" (the callers split it at every "__", in stored order).
//
// A value table: `data` maps the npcId to the text, a view of the entry's own. Built once by
// `build`, published after the last entry (a failed build publishes none); read-only after. The
// module's entries lie in static storage; the table points at them (and keeps entries handed in
// at run time, so that the texts last). One thread; nothing is locked.
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/TextValueTable.hpp"

namespace cfg {

class CFGTABLES_API NpcSelfTalkConfTable : public TextValueTable {
 public:
  NpcSelfTalkConfTable() : TextValueTable("NpcSelfTalkConf") {}

  // The module's own eleven entries: each an npcId and its idle-lines text.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The NPC's idle-lines text, or nothing.
  std::optional<std::string_view> getMsgById(NumberArg id) const { return textOf(id); }
};

extern CFGTABLES_API NpcSelfTalkConfTable NpcSelfTalkConf;

}  // namespace cfg
