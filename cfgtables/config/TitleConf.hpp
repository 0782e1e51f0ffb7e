#pragma once
// titleConf: the titles that a character can carry and show under its name (guild posts,
// teacher titles, special titles), found by index and by the shown name they belong to.
//
// Rows are kept by index in `data`, published after the last row (a build that fails publishes
// none); neither lookup builds a cache. Built once by `build`; read-only after. The module's
// rows are literal data in static storage. One thread; nothing is locked.
#include <optional>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/KeyedTable.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Text.hpp"

namespace cfg {

struct CFGTABLES_API TitleRow {
  int index = 0;  // the key
  int mtype = 0;  // 0 hiding, 1 guild posts, 2 teacher titles, 3 special titles
  int effectid = 0;
  int addtext = 0;
  int tid = 0;  // the sub-kind inside a type
  Text name = {};
  Text desc = {};
  Text get = {};  // how the title is obtained
};

class CFGTABLES_API TitleConfTable : public KeyedTable<TitleRow> {
 public:
  TitleConfTable() : KeyedTable("titleConf") {}

  // The module's own rows, indexes 1 to 13.
  static RowSource<Row> moduleRows();
  // Builds the table from `source`; a source that throws leaves no row published.
  void build(const RowSource<Row>& source = moduleRows());

  // The row of an index, or nullptr.
  const Row* getInfo(NumberArg index) const { return rowByNumber(index); }
  // The row of type `mtype` that belongs to the shown text `name`, or nullptr (also without a
  // name). Type 3 wants a row whose name is the whole text; `tid` is not compared. Any other
  // type wants a row of that type and sub-kind (an absent `tid` counts as 0) whose name ends
  // the text, byte for byte; the row "帮主" never answers a text ending in "副帮主". Of several
  // rows that pass, the first in index order is returned.
  const Row* getInfoByName(NumberArg mtype, std::optional<TextArg> name = std::nullopt,
                           std::optional<NumberArg> tid = std::nullopt) const;
};

extern CFGTABLES_API TitleConfTable titleConf;

}  // namespace cfg
