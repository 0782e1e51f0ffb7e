#pragma once
// ExtraAttributesConf: the extra attributes that the master phases grant, each a description
// with the placeholder "Formula" and a formula text over "level" that gives the bonus at a level.
//
// The module's rows lie in static storage; the table points at them. Rows are kept by id in
// `data`, published after the last row (a failed build publishes none).
// getExtraAttributeTextById does not need a completed build: it reads whatever `data` holds.
// Built once by `build`; read-only after. One thread; nothing is locked.
#include <string>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API ExtraAttributesConfRow {
  int id = 0;
  Text description = {};  // shown text, holding "Formula" where the bonus goes
  Text formula = {};      // formula text over "level", or a bare number
};

class CFGTABLES_API ExtraAttributesConfTable : public KeyedTable<ExtraAttributesConfRow> {
 public:
  ExtraAttributesConfTable() : KeyedTable("ExtraAttributesConf") {}

  // The module's own 89 rows, ids 1 to 89.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The description of row `id` with the bonus at the player's current level (asked of the
  // client at every call) in place of every "Formula". "" for an id without a row, and for every
  // id while the table has no rows. A formula that gives no value fills in "".
  std::string getExtraAttributeTextById(NumberArg id) const;
};

extern CFGTABLES_API ExtraAttributesConfTable ExtraAttributesConf;

}  // namespace cfg
