#pragma once
// weaponEffQuaConf: for each equipment quality 0 to 4, whether weapons of that quality glow and
// the glow's colour value for a weapon of each job 1 to 20.
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after. One thread builds and reads it; nothing is locked.
#include <cstdint>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/List.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API WeaponeffquaConfTable : public Table {
 public:
  struct Row {
    int index = 0;            // the quality plus one
    int qua = 0;              // the quality, the key
    int isopen = 0;           // 1: weapons of this quality glow
    List<int> effcolor = {};  // by job from 1; empty where isopen is 0
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  WeaponeffquaConfTable() : Table("weaponEffQuaConf") {}

  // The module's own five rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by quality; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The glow row of quality `qua`, or nullptr.
  const Row* getInfo(NumberArg qua) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API WeaponeffquaConfTable weaponEffQuaConf;

}  // namespace cfg
