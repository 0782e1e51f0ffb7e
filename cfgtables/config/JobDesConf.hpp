#pragma once
// JobDesConf: the short description of each job. Both jobs of a class share one text; jobs 1 to
// 18 have one, jobs 19 and 20 none.
//
// A value table: `data` maps a job to its text, a view of the row's own. Built once by `build`,
// published after the last row (a failed build publishes none); read-only after. The module's
// rows, two jobs to each class's text, are made by the compiler and lie in static storage; the
// table points at them (and keeps rows handed in at run time, so that the texts last). One
// thread builds and reads it; nothing is locked.
#include <cstdint>
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/FlatMap.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/RowStore.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

class CFGTABLES_API JobDesConfTable : public Table {
 public:
  // What a row source hands the build step: a job and its text.
  struct Row {
    int job = 0;
    Text des = {};
  };
  using Map = FlatMap<std::int64_t, std::string_view>;

  JobDesConfTable() : Table("JobDesConf") {}

  // The module's own texts, jobs 1 to 18.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no text published.
  void build(const RowSource<Row>& source = moduleRows());

  // The texts by job; empty until a build completes.
  const Map& data() const noexcept { return data_; }

  // The description text of job `id`, or nothing.
  std::optional<std::string_view> getDesByJobId(NumberArg id) const;

 private:
  RowStore<Row> rows_;  // what `data` views
  Map data_;
};

extern CFGTABLES_API JobDesConfTable JobDesConf;

}  // namespace cfg
