#pragma once
// JieHunFanPaiConf: the twenty faces of the wedding card-flip game, by id 1 to 20: the figure
// drawn on each face and the name shown under it.
//
// Built once by `build`, published after the last row; `data` and the lookup are available only
// once a build has completed. One thread; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API JieHunFanPaiRow {
  int id = 0;
  int shape = 0;  // bodyId of the figure on the face
  Text desc = {};
};

class CFGTABLES_API JieHunFanPaiConfTable : public KeyedTable<JieHunFanPaiRow> {
 public:
  JieHunFanPaiConfTable() : KeyedTable("JieHunFanPaiConf") {}

  // The module's own twenty faces.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The faces by id.
  const Map& data() const { return builtData(); }
  // The face of `id`, or nullptr.
  const Row* getInfo(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API JieHunFanPaiConfTable JieHunFanPaiConf;

}  // namespace cfg
