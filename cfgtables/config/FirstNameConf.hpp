#pragma once
// FirstNameConf: the first parts of names (data/FirstNameConf.txt, one entry a line): surnames at
// positions 1 to 99, then nickname-style words; nothing in the list marks where one range ends.
// Read whole by getData or by position by getFirstNameByIndex; the list's form and its fill are
// those of every name list (NameListTable.hpp).
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/NameListTable.hpp"

namespace cfg {

class CFGTABLES_API FirstNameConfTable : public NameListTable {
 public:
  FirstNameConfTable() : NameListTable("FirstNameConf") {}

  // The module's own list, the lines of data/FirstNameConf.txt.
  static TextLines moduleRows();
  void build(const TextLines& lines = moduleRows());
  void build(const RowSource<std::string>& source);

  // The entry at position `index` (from 1), or nothing; a text or no index gives nothing.
  std::optional<std::string_view> getFirstNameByIndex(
      std::optional<NumberArg> index = std::nullopt) const {
    return entryAt(index);
  }
  std::optional<std::string_view> getFirstNameByIndex(TextArg index) const {
    return entryAt(index);
  }
};

extern CFGTABLES_API FirstNameConfTable FirstNameConf;

}  // namespace cfg
