#pragma once
// weaponEffQuaConf: for each equipment quality 0 to 4, whether weapons of that quality glow and
// the glow's colour value for a weapon of each job 1 to 20.
//
// Rows are kept by quality in `data`, published after the last row (a failed build publishes
// none). Built once by `build`; read-only after. The module's rows lie in static storage and the
// table points at them. One thread builds and reads it; nothing is locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API WeaponeffquaConfRow {
  int index = 0;            // the quality plus one
  int qua = 0;              // the quality, the key
  int isopen = 0;           // 1: weapons of this quality glow
  List<int> effcolor = {};  // by job from 1; empty where isopen is 0
};

class CFGTABLES_API WeaponeffquaConfTable : public KeyedTable<WeaponeffquaConfRow> {
 public:
  WeaponeffquaConfTable() : KeyedTable("weaponEffQuaConf") {}

  // The module's own five rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The glow row of quality `qua`, or nullptr.
  const Row* getInfo(NumberArg qua) const { return rowByNumber(qua); }
};

extern CFGTABLES_API WeaponeffquaConfTable weaponEffQuaConf;

}  // namespace cfg
