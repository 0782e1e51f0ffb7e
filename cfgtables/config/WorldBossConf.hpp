#pragma once
// WorldBossConf: the world boss, with its own skills and the skills listed for the player's role.
//
// `data` keys the row by `id`; published after the last row (a failed build publishes none),
// read-only after. The module's row lies in static storage; the table points at it. The row
// count is counted on the first request and kept in the table. One thread; nothing is locked.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"

namespace cfg {

struct CFGTABLES_API WorldBossRow {
  int id = 0;  // the key
  Text name = {};
  int body = 0;  // bodyId of the figure
  int scale = 0;
  List<int> bossSkill = {};  // the boss's skillIds
  List<int> roleSkill = {};  // the skillIds listed for the player's role
};

class CFGTABLES_API WorldBossConfTable : public KeyedTable<WorldBossRow> {
 public:
  WorldBossConfTable() : KeyedTable("WorldBossConf") {}

  // The module's own row.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row of `id`, or nullptr.
  const Row* getData(NumberArg id) const;
  // The number of rows, counted on the first call and kept.
  std::size_t getMaxNum() const;

 private:
  mutable std::optional<std::size_t> maxNum_;
};

extern CFGTABLES_API WorldBossConfTable WorldBossConf;

}  // namespace cfg
