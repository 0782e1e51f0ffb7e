#pragma once
// BodyConf: the one body record, stored under key 1: the figure's body value and the vertical
// positions of its heart and head, in the client's units.
//
// The rows are keyed by their place in the source, from 1, and published after the last row (a
// failed build publishes none); read-only after. One thread builds and reads it; nothing is
// locked.
#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"

namespace cfg {

struct CFGTABLES_API BodyConfRow {
  int body = 0;
  int heartY = 0;
  int headY = 0;
};

class CFGTABLES_API BodyConfTable : public KeyedTable<BodyConfRow> {
 public:
  BodyConfTable() : KeyedTable("BodyConf") {}

  // The module's one record.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`, the n-th row under key n; a source that throws leaves no
  // row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The record stored under `body`, or nullptr.
  const Row* getBodyConfById(NumberArg body) const { return rowByNumber(body); }
};

extern CFGTABLES_API BodyConfTable BodyConf;

}  // namespace cfg
