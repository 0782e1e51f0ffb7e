#pragma once
// StatusEffectConf: the effect ids (EffectConf) of four fight events that are no statuses of
// their own: a failed seal, a failed dispel, a revival and a counter-shock, keyed by event code.
//
// Rows are kept by event code in `data`, published after the last row (a failed build publishes
// none). Built once by `build`; read-only after. Codes compare byte for byte. The module's rows
// lie in static storage and the table points at them. One thread builds and reads the table;
// nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API StatusEffectConfRow {
  Text key = {};  // the event code, the key
  int effectid = 0;
  Text name = {};  // shown label
};

class CFGTABLES_API StatusEffectConfTable
    : public KeyedTable<StatusEffectConfRow, std::string_view> {
 public:
  StatusEffectConfTable() : KeyedTable("StatusEffectConf") {}

  // The module's own four rows.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of event code `key`, or nullptr.
  const Row* getInfo(TextArg key) const { return rowByText(key); }
  // The row's `effectid`; 0 for a code without a row.
  int getEffectInfo(TextArg key) const {
    const Row* row = getInfo(key);
    return row ? row->effectid : 0;
  }
};

extern CFGTABLES_API StatusEffectConfTable StatusEffectConf;

}  // namespace cfg
