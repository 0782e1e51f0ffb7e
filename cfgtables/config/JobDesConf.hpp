#pragma once
// JobDesConf: the short description of each job. Both jobs of a class share one text; jobs 1 to
// 18 have one, jobs 19 and 20 none.
//
// A value table: `data` maps a job to its text, a view of the entry's own. Built once by
// `build`, published after the last entry (a failed build publishes none); read-only after. The
// module's entries, two jobs to each class's text, are made by the compiler and lie in static
// storage; the table points at them (and keeps entries handed in at run time, so that the texts
// last). One thread builds and reads it; nothing is locked.
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/TextValueTable.hpp"

namespace cfg {

class CFGTABLES_API JobDesConfTable : public TextValueTable {
 public:
  JobDesConfTable() : TextValueTable("JobDesConf") {}

  // The module's own texts, jobs 1 to 18: each entry a job and its text.
  static RowSource<Row> moduleRows();
  void build(const RowSource<Row>& source = moduleRows());

  // The description text of job `id`, or nothing.
  std::optional<std::string_view> getDesByJobId(NumberArg id) const { return textOf(id); }
};

extern CFGTABLES_API JobDesConfTable JobDesConf;

}  // namespace cfg
