#pragma once
// JobNameConf: the names of the role types, keyed by `sType` (not by job) in two numberings,
// 1 to 6 and 102 to 107.
//
// Built once by `build`, published after the last row (a failed build publishes none);
// read-only after. The names are views of the module's literal data. One thread builds and
// reads it; nothing is locked.
#include <cstdint>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

class CFGTABLES_API JobNameConfTable : public Table {
 public:
  struct Row {
    int sType = 0;  // the role type
    Text name = {};
  };
  using Map = FlatMap<std::int64_t, const Row*>;

  JobNameConfTable() : Table("JobNameConf") {}

  // The module's own 12 rows.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The rows by role type; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The row (not the bare name) of role type `tp`, or nullptr.
  const Row* getJobName(NumberArg tp) const;

 private:
  RowStore<Row> rows_;
  Map data_;
};

extern CFGTABLES_API JobNameConfTable JobNameConf;

}  // namespace cfg
