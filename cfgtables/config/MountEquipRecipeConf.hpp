#pragma once
// MountEquipRecipeConf: the making terms and attribute ranges of the four mount equipment
// pieces (210000 crown, 210001 necklace, 210002 armour, 210003 boots), whose star steps
// MountEquipQiangHuaConf gives.
//
// Each row goes at once into `data` (by id) and `tbData` (in build order), the one record in
// both (straight style: a build that fails keeps the rows stored before the failure). The
// module's rows are literal data in static storage. Built once by `build`; read-only after.
// One thread; nothing is locked.
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

// One piece. The attribute lists are triples: abilityIndex, lower bound, upper bound.
struct CFGTABLES_API MountEquipRecipeConfRow {
  int id = 0;
  Text name = {};
  int sortIndex = 0;
  List<int> stuffId_1 = {};  // {0}: no material
  List<int> stuffId_2 = {};
  List<int> stuffId_3 = {};
  List<int> stuffId_4 = {};  // pair: item id, count
  int cost = 0;
  // Two triples per quality, each quality's bounds going on from the last.
  List<int> quality_0 = {};
  List<int> quality_1 = {};
  List<int> quality_2 = {};
  List<int> quality_3 = {};
  List<int> quality_4 = {};
  List<int> qualityTs_0 = {};  // empty
  List<int> qualityTs_1 = {};  // eleven triples, for the indexes 16 to 21, 23 to 26 and 30
  List<int> qualityTs_2 = {};
  List<int> qualityTs_3 = {};
  List<int> qualityTs_4 = {};
  List<int> lingShiSubType = {};
  List<int> lingShiTypeId = {};
  int maxLingShiLv = 0;
  Text lingShiXqDesc = {};
};

class CFGTABLES_API MountEquipRecipeConfTable : public ListedKeyedTable<MountEquipRecipeConfRow> {
 public:
  MountEquipRecipeConfTable() : ListedKeyedTable("MountEquipRecipeConf") {}

  // The field `tbData`, the rows in build order; like `data` it tests no flag.
  using ListedKeyedTable::tbData;

  // The module's own 4 rows, ids 210000 to 210003.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of an id, or nullptr.
  const Row* getDataById(NumberArg id) const { return rowByNumber(id); }
  // The row at 1-based build position `index`, or nullptr.
  const Row* getTbDataByIndex(NumberArg index) const { return rowAtPlace(index); }
  // The rows in build order (the table's own list).
  const std::vector<const Row*>& getTbData() const { return builtList(); }
};

extern CFGTABLES_API MountEquipRecipeConfTable MountEquipRecipeConf;

}  // namespace cfg
