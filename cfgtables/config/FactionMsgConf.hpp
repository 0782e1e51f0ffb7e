#pragma once
// FactionMsgConf: the message templates of the guild's event log, by message id 1 to 7. Each
// template holds argument slots ("#p1" to "#p3", each between a colour word and "</color>")
// that the guild screen fills after parsing the markup (RichText.hpp); the table returns the
// templates unchanged.
//
// Built once by `build`, published after the last row; read-only after. The texts are views of
// the module's literal data. One thread; nothing is locked.
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API FactionMsgRow {
  int id = 0;
  Text msg = {};
};

class CFGTABLES_API FactionMsgConfTable : public KeyedTable<FactionMsgRow> {
 public:
  FactionMsgConfTable() : KeyedTable("FactionMsgConf") {}

  // The module's own seven templates.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row of message `id`, or nullptr.
  const Row* getConf(NumberArg id) const { return rowByNumber(id); }
};

extern CFGTABLES_API FactionMsgConfTable FactionMsgConf;

}  // namespace cfg
