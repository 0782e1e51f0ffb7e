#pragma once
// expConf: the experience that fills each level of a player (type 1), a pet (type 2) and a baby
// (type 3), keyed by level and type.
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after. The module's rows are made by the compiler from the three experience curves
// and lie in static storage; the table points at them. One thread builds and reads it; nothing
// is locked.
//
// A lookup finds the row whose composite key, level "_" type ("30_1"), the arguments form. An
// argument may be a number or a text: a whole number stands for its decimal text (30 and 30.0
// give "30"; 30.5 finds nothing), a text for itself, so "30" finds the row and "30.0", "030" or
// " 30" do not. The rows are held by (level, type) pairs rather than by the joined texts, which
// would cost the build a sort of strings; every lookup answers as the text key would.
#include <compare>
#include <optional>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API ExpConfRow {
  int level = 0;  // from 0
  int type = 0;   // unitKind: 1 player, 2 pet, 3 baby
  int exp = 0;    // the experience that fills the level
};

// The key of a row: its level and type, in that order.
struct CFGTABLES_API ExpConfKey {
  int level = 0;
  int type = 0;
  friend auto operator<=>(const ExpConfKey&, const ExpConfKey&) = default;
};

class CFGTABLES_API ExpConfTable : public KeyedTable<ExpConfRow, ExpConfKey> {
 public:
  ExpConfTable() : KeyedTable("expConf") {}

  // The module's own rows: players and pets at levels 0 to 139, then babies at levels 0 to 59.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The `exp` of the row of `level` and `type`, or nothing (no such row, or an absent argument).
  std::optional<int> getMaxExp(std::optional<KeyPart> level = std::nullopt,
                               std::optional<KeyPart> type = std::nullopt) const;
  // getMaxExp with type 1, 2 and 3.
  std::optional<int> getPlayerMaxExp(std::optional<KeyPart> level = std::nullopt) const {
    return getMaxExp(level, 1);
  }
  std::optional<int> getPetMaxExp(std::optional<KeyPart> level = std::nullopt) const {
    return getMaxExp(level, 2);
  }
  std::optional<int> getBabyMaxExp(std::optional<KeyPart> level = std::nullopt) const {
    return getMaxExp(level, 3);
  }
};

extern CFGTABLES_API ExpConfTable expConf;

}  // namespace cfg
