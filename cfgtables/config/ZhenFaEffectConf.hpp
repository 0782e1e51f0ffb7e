#pragma once
// ZhenFaEffectConf: the bonuses and penalties that a formation (ZhenfaConf id) gives to the
// fighter on each of its formation positions, with a value for each of five formation levels.
//
// `data` maps the row numbers, from 1 in source order, to the rows; built once by `build` and
// published after the last row (a failed build publishes none). The module's rows lie in static
// storage; the table points at them and never writes to them. The position cache, the lists of
// rows by formation and position, is built on the first getInfoByPos call and then kept, in the
// table; from that first build on every row has its `addflag` (read through `addflag(row)`).
// One thread builds and reads the table; nothing is locked.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API ZhenFaEffectConfRow {
  int id = 0;             // the formation
  List<int> pos = {};     // the formation positions (1 to 5) the effect applies to
  Text desc = {};         // shown name of the bonus
  Text flag = {};         // "+" raises the value, "-" lowers it
  List<Text> value = {};  // percentage texts for formation levels 1 to 5
};

class CFGTABLES_API ZhenFaEffectConfTable : public KeyedTable<ZhenFaEffectConfRow> {
 public:
  using RowList = std::vector<const Row*>;

  ZhenFaEffectConfTable() : KeyedTable("ZhenFaEffectConf") {}

  // The module's own 25 rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`, the n-th row under row number n; a source that throws
  // leaves no row published. The position cache starts afresh.
  void build(const RowSource<Row>& source = moduleRows());

  // The row with row number `index`, or nullptr.
  const Row* getInfo(NumberArg index) const { return rowByNumber(index); }
  // The rows of formation `id` at formation position `pos`, "+" rows first, or nullptr (also
  // when an argument is absent). The list is the cache's own, the same on every call; each call
  // sorts it again in place by `addflag`, greatest first, an order that is not stable among rows
  // of one `addflag`.
  const RowList* getInfoByPos(std::optional<NumberArg> id = std::nullopt,
                              std::optional<NumberArg> pos = std::nullopt) const;
  // The `addflag` of one of this table's rows: absent until the position cache's first build,
  // then 0 where the row's `flag` is "-" and 1 otherwise (also where it has no flag).
  std::optional<int> addflag(const Row& row) const;

 private:
  void buildPositionCache() const;

  // Under compositeKey(formation, position).
  mutable std::map<std::string, RowList, std::less<>> positionCache_;
  mutable bool positionCacheBuilt_ = false;
};

extern CFGTABLES_API ZhenFaEffectConfTable ZhenFaEffectConf;

}  // namespace cfg
