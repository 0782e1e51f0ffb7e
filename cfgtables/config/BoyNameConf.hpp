#pragma once
// BoyNameConf: the male given names (data/BoyNameConf.txt, one entry a line): two-character
// names, then each character that they use, once. Read whole by getData or by position by
// getBoyNameByIndex; the list's form and its fill are those of every name list
// (NameListTable.hpp).
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/NameListTable.hpp"

namespace cfg {

class CFGTABLES_API BoyNameConfTable : public NameListTable {
 public:
  BoyNameConfTable() : NameListTable("BoyNameConf") {}

  // The module's own list, the lines of data/BoyNameConf.txt.
  static TextLines moduleRows();
  void build(const TextLines& lines = moduleRows());
  void build(const RowSource<std::string>& source);

  // The entry at position `index` (from 1), or nothing; a text or no index gives nothing.
  std::optional<std::string_view> getBoyNameByIndex(
      std::optional<NumberArg> index = std::nullopt) const {
    return entryAt(index);
  }
  std::optional<std::string_view> getBoyNameByIndex(TextArg index) const { return entryAt(index); }
};

extern CFGTABLES_API BoyNameConfTable BoyNameConf;

}  // namespace cfg
