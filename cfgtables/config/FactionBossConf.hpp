#pragma once
// FactionBossConf: the seven guild bosses with their figures, skills and rewards.
//
// `data` keys the rows by `id`; published after the last row (a failed build publishes none),
// read-only after. The module's rows lie in static storage; the table points at them. The row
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

struct CFGTABLES_API FactionBossRow {
  int id = 0;  // the key
  Text name = {};
  int body = 0;            // bodyId of the figure
  int scale = 0;           // the figure's scale: 100 or 150
  List<int> skill = {};    // skillIds, in list order
  List<int> rewards = {};  // item id, count, ... (10000 is money)
};

class CFGTABLES_API FactionBossConfTable : public KeyedTable<FactionBossRow> {
 public:
  FactionBossConfTable() : KeyedTable("FactionBossConf") {}

  // The module's own seven bosses.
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

extern CFGTABLES_API FactionBossConfTable FactionBossConf;

}  // namespace cfg
