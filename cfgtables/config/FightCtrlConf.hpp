#pragma once
// FightCtrlConf: the fourteen command marks that a team member can put on a fighter to tell the
// others what to do, in two groups: 0, marks aimed at opponents, and 1, marks aimed at one's
// own side.
//
// `data` maps the mark index to the row; built once by `build`, published after the last row (a
// failed build publishes none). The module's rows lie in static storage; the table points at
// them. The group cache `mdata`, held by the table, does not exist until the first group
// request; each group's list is collected on its first request and then kept. One thread builds
// and reads the table; nothing is locked.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API FightCtrlConfRow {
  int index = 0;  // the mark, the key
  int mtype = 0;  // the group
  Text desc = {};
};

class CFGTABLES_API FightCtrlConfTable : public KeyedTable<FightCtrlConfRow> {
 public:
  using RowList = std::vector<const Row*>;
  using GroupCache = std::map<std::int64_t, RowList>;

  FightCtrlConfTable() : KeyedTable("FightCtrlConf") {}

  // The module's own 14 rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published. The group
  // cache is dropped.
  void build(const RowSource<Row>& source = moduleRows());

  // The group cache, or nullptr before the first group request.
  const GroupCache* mdata() const noexcept { return mdata_ ? &*mdata_ : nullptr; }

  // The mark row, or nullptr.
  const Row* getInfo(NumberArg index) const { return rowByNumber(index); }
  // The cached list of group `mtype`, in index order: collected on the group's first request
  // (and kept also when it stays empty), the same list on every later call. An absent group, or
  // one that is not a whole number, gives an empty list that is not cached.
  const RowList& getInfoByType(std::optional<NumberArg> mtype = std::nullopt) const;
  // The number of rows in getInfoByType(mtype).
  std::size_t getCountByType(std::optional<NumberArg> mtype = std::nullopt) const;

 private:
  mutable std::optional<GroupCache> mdata_ = std::nullopt;
};

extern CFGTABLES_API FightCtrlConfTable FightCtrlConf;

}  // namespace cfg
