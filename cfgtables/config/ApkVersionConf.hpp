#pragma once
// ApkVersionConf: the client package versions, oldest first. Rows are published only when the
// build completes. One thread; nothing is locked.
#include <string_view>
#include <vector>

#include "cfgtables/core/Text.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Table.hpp"

namespace cfg {

class CFGTABLES_API ApkVersionConfTable : public Table {
 public:
  struct Row {
    int index = 0;             // the row's position, from 1
    Text version;  // four dotted numbers, "0.90.34.5"
    Text desc;
  };

  ApkVersionConfTable() : Table("ApkVersionConf") {}

  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The row at the last position; nullptr when the list is empty.
  const Row* getLatestVersionInfo() const;

  // The rows as published (empty until a build completes).
  const std::vector<Row>& data() const noexcept { return data_; }

 private:
  std::vector<Row> data_;
};

extern CFGTABLES_API ApkVersionConfTable ApkVersionConf;

}  // namespace cfg
