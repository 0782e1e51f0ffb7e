#pragma once
// ZhenfaConf: the eight formations: name, icon, book item, experience values and level
// thresholds, the grid cell of each of the five formation positions, and the counter relation
// to every other formation.
//
// Rows are kept by formation id in `data`. The module's rows lie in static storage, made by the
// compiler from what sets each formation apart; the table points at them. Built once by `build`,
// published after the last row (a failed build publishes none); read-only after. One thread builds
// and reads the table; nothing is locked.
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// The counter lists hold formation ids: this formation restrains those of `kz1` by 5 % and
// those of `kz2` by 10 %; it is restrained by those of `kz3` by 5 % and of `kz4` by 10 %.
struct CFGTABLES_API ZhenfaConfRow {
  int id = 0;        // formationId, 1 to 8
  int icon = 0;      // 900000 + id - 1
  Text weight = {};  // a decimal text, "1" to "8"
  Text name = {};
  int itemid = 0;  // the formation's book item, 900 + id - 1
  int bookexp = 0;
  int sheepexp = 0;
  List<int> levelup = {};  // four rising thresholds: five formation levels
  List<int> pos = {};      // entry n: the grid cell (1 to 9) of formation position n
  List<int> kz1 = {};
  List<int> kz2 = {};
  List<int> kz3 = {};
  List<int> kz4 = {};
};

class CFGTABLES_API ZhenfaConfTable : public KeyedTable<ZhenfaConfRow> {
 public:
  ZhenfaConfTable() : KeyedTable("ZhenfaConf") {}

  // The module's own eight rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The formation row, or nullptr.
  const Row* getInfo(NumberArg id) const { return rowByNumber(id); }
  // The grid cell of formation position `index` (from 1), or nothing: no such formation, no
  // such position, or an absent index.
  std::optional<int> getPos(NumberArg id, std::optional<NumberArg> index = std::nullopt) const;
  // The counter text of formation `id` against formation `id2`: the first of kz1 to kz4 that
  // holds `id2` decides. "#green克制 +5%" also when no list holds `id2`, when formation `id`
  // has no row and when an id is absent.
  std::string_view getKZInfo(std::optional<NumberArg> id = std::nullopt,
                             std::optional<NumberArg> id2 = std::nullopt) const;
};

extern CFGTABLES_API ZhenfaConfTable ZhenfaConf;

}  // namespace cfg
