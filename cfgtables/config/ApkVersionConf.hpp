#pragma once
// ApkVersionConf: the client package versions, oldest first. The module's rows lie in static
// storage; the table points at them. Rows are published only when the build completes. One
// thread; nothing is locked.
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/ListTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API ApkVersionConfRow {
  int index = 0;      // the row's position, from 1
  Text version = {};  // four dotted numbers, "0.90.34.5"
  Text desc = {};
};

class CFGTABLES_API ApkVersionConfTable : public ListTable<ApkVersionConfRow> {
 public:
  ApkVersionConfTable() : ListTable("ApkVersionConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row at the last position; nullptr when the list is empty.
  const Row* getLatestVersionInfo() const { return lastRow(); }
};

extern CFGTABLES_API ApkVersionConfTable ApkVersionConf;

}  // namespace cfg
