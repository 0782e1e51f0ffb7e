#pragma once
// TipsMsgConf: short message texts by number.
//
// Rows are kept by number in `data`, published after the last row (a failed build publishes
// none). Built once by `build`; read-only after. The module's rows lie in static storage and the
// table points at them. One thread; nothing is locked.
#include <cstdint>
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API TipsMsgConfRow {
  std::int64_t id = 0;
  Text msg = {};
};

class CFGTABLES_API TipsMsgConfTable : public KeyedTable<TipsMsgConfRow> {
 public:
  TipsMsgConfTable() : KeyedTable("TipsMsgConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The text under `Id`, or nothing (also for a fraction).
  std::optional<std::string_view> getMsgById(NumberArg Id) const {
    const Row* row = rowByNumber(Id);
    if (!row) return std::nullopt;
    return row->msg;
  }
};

extern CFGTABLES_API TipsMsgConfTable TipsMsgConf;

}  // namespace cfg
