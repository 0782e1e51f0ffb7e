#pragma once
// NameListTable: what the three name lists share (BoyNameConf, GirlNameConf, FirstNameConf): a
// list of texts, `data`, positions counted from 1, handed out whole by getData and one entry at a
// time by each table's own by-position lookup. The texts are those of the module's list file,
// one entry a line, each kept byte for byte: nothing is trimmed, deduplicated or checked.
//
// `data` exists, empty, from the start and is filled in place, entry by entry: a build that fails
// keeps the entries taken before the failure and leaves the operations unavailable (they throw
// TableUnavailable). The module's own list is embedded in static storage, with where each line
// starts, and is read where it lies: the build copies nothing. The entries of a source are
// copied. Nothing writes to the list afterwards. One thread; nothing is locked.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/core/Table.hpp"
#include "cfgtables/core/TextLines.hpp"

namespace cfg {

class CFGTABLES_API NameListTable : public Table {
 public:
  using Entries = TextLines;

  // The entries as appended so far (also before and after a failed build).
  const Entries& data() const noexcept { return data_; }

  // The list itself, the same one on every call.
  const Entries& getData() const;

 protected:
  using Table::Table;
  ~NameListTable() = default;

  // The build step: `data` emptied, then the lines of `lines` taken in order, where they lie; or
  // a copy of each entry of `source`.
  void fill(const TextLines& lines);
  void fill(const RowSource<std::string>& source);

  // The entry at `index` (from 1) of the list as it stands: a whole number from 1 to the list's
  // length gives its entry, a whole-valued real the same; a fraction, NaN, anything out of range
  // or no index at all gives nothing.
  std::optional<std::string_view> entryAt(std::optional<NumberArg> index) const;
  // A text is never a position, not even one of digits: nothing.
  std::optional<std::string_view> entryAt(TextArg index) const;

 private:
  Entries data_;
};

}  // namespace cfg
