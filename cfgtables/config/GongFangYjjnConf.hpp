#pragma once
// GongFangYjjnConf: the levels of the workshop's research items: for each item and level the
// workshop level needed, the costs, the research time and the attribute gained.
//
// Rows are kept in `data` under the composite key id_level ("301695_1") and in `xgData` by
// `xgId`, where each row is stored as it is built, so every `xgId` keeps the row built last for
// it. Both are filled straight (a build that fails keeps the rows stored before the failure).
// Built once by `build`; read-only after. The module's rows are literal data in static storage.
// One thread; nothing is locked.
#include <cstdint>
#include <optional>
#include <string>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/KeyedLookups.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API ResearchLevelRow {
  int id = 0;     // the research item (a skill id); first key part
  int level = 0;  // second key part
  int xgId = 0;   // the key in xgData
  int type = 0;
  int gongFangLv = 0;     // workshop level needed
  int yanJiuDianCnt = 0;  // research points paid
  int jinBiCnt = 0;       // gold coins paid
  int itemId = 0;         // the material paid
  int itemCnt = 0;
  int time = 0;            // research time in seconds
  List<int> shuXing = {};  // the attribute gain: 0, abilityIndex, amount
};

class CFGTABLES_API GongFangYjjnConfTable : public KeyedTable<ResearchLevelRow, std::string> {
 public:
  using XgMap = FlatMap<std::int64_t, const Row*>;

  GongFangYjjnConfTable() : KeyedTable("GongFangYjjnConf") {}

  // The module's own rows: research item 301695 at levels 1 to 9.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws keeps the rows stored before it.
  void build(const RowSource<Row>& source = moduleRows());

  // The field `xgData`; like `data` it tests no flag.
  const XgMap& xgData() const noexcept { return xgData_; }

  // The rows by composite key: the table's own map.
  const Map& getData() const { return builtData(); }
  // The row of an item and level, or nullptr (also when either is absent or a fraction). A
  // part may be given as its decimal text.
  const Row* getDataByIdLevel(std::optional<KeyPart> id = std::nullopt,
                              std::optional<KeyPart> level = std::nullopt) const {
    return rowByParts({id, level});
  }
  // The rows by xgId: the table's own map.
  const XgMap& getXgData() const;
  // The row built last for `xgId`, or nullptr.
  const Row* getXgDataById(NumberArg xgId) const;

 private:
  XgMap xgData_;
};

extern CFGTABLES_API GongFangYjjnConfTable GongFangYjjnConf;

}  // namespace cfg
