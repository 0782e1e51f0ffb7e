#pragma once
// NpcSelfTalkConf: the idle lines that a few NPCs say by themselves, one text per NPC whose
// lines are joined by "__" (the callers split it at every "__", in stored order).
//
// A value table: `data` maps the npcId to the text, a view of the entry's own. Built once by
// `build`, published after the last entry; read-only after. The module's entries lie in static
// storage; the table points at them (and keeps entries handed in at run time, so that the texts
// last). One thread; nothing is locked.
#include <cstdint>
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

class CFGTABLES_API NpcSelfTalkConfTable : public Table {
 public:
  // One entry as the module writes it.
  struct Row {
    int npcId = 0;
    Text selfTalkLines = {};
  };
  using Map = FlatMap<std::int64_t, std::string_view>;

  NpcSelfTalkConfTable() : Table("NpcSelfTalkConf") {}

  // The module's own eleven entries.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no entry published.
  void build(const RowSource<Row>& source = moduleRows());

  // The texts by npcId; empty until a build completes.
  const Map& data() const noexcept { return data_; }
  // The NPC's idle-lines text, or nothing.
  std::optional<std::string_view> getMsgById(NumberArg id) const;

 private:
  RowStore<Row> rows_;  // what `data` views
  Map data_;
};

extern CFGTABLES_API NpcSelfTalkConfTable NpcSelfTalkConf;

}  // namespace cfg
