#pragma once
// MountEquipRecipeConf: the making terms and attribute ranges of the four mount equipment
// pieces (210000 crown, 210001 necklace, 210002 armour, 210003 boots), whose star steps
// MountEquipQiangHuaConf gives.
//
// Each row goes at once into `data` (by id) and `tbData` (in build order), the one record in
// both (straight style: a build that fails keeps the rows stored before the failure). The
// module's rows are literal data in static storage. Built once by `build`; read-only after.
// One thread; nothing is locked.
#include <cstdint>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API MountEquipRecipeConfTable : public Table {
 public:
  // The attribute lists are triples: abilityIndex, lower bound, upper bound.
  struct Row {
    int id = 0;
    Text name = {};
    int sortIndex = 0;
    List<int> stuffId_1 = {};  // {0}: no material
    List<int> stuffId_2 = {};
    List<int> stuffId_3 = {};
    List<int> stuffId_4 = {};  // pair: item id, count
    int cost = 0;
    List<int> quality_0 =
        {};  // two triples per quality, each quality's bounds going on from the last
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
  using Map = FlatMap<std::int64_t, const Row*>;

  MountEquipRecipeConfTable() : Table("MountEquipRecipeConf") {}

  // The module's own 4 rows, ids 210000 to 210003.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`, storing each row in `data` and `tbData` as it comes.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows stored so far, by id and in build order (no flag is tested).
  const Map& data() const noexcept { return data_; }
  const std::vector<const Row*>& tbData() const noexcept { return tbData_; }

  // The row of an id, or nullptr.
  const Row* getDataById(NumberArg id) const;
  // The row at 1-based build position `index`, or nullptr.
  const Row* getTbDataByIndex(NumberArg index) const;
  // The rows in build order (the table's own list).
  const std::vector<const Row*>& getTbData() const;

 private:
  RowStore<Row> rows_;
  Map data_;
  std::vector<const Row*> tbData_;
};

extern CFGTABLES_API MountEquipRecipeConfTable MountEquipRecipeConf;

}  // namespace cfg
