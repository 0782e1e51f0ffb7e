#pragma once
// GirlNameConf: the female given names, two characters each (data/GirlNameConf.txt, one entry a
// line). Read whole by getData or by position by getGirlNameByIndex; the list's form and its fill
// are those of every name list (NameListTable.hpp).
#include <optional>
#include <string>
#include <string_view>

#include "cfgtables/core/Arguments.hpp"
#include "cfgtables/core/Export.hpp"
#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/NameListTable.hpp"

namespace cfg {

class CFGTABLES_API GirlNameConfTable : public NameListTable {
 public:
  GirlNameConfTable() : NameListTable("GirlNameConf") {}

  // The module's own list, the lines of data/GirlNameConf.txt.
  static TextLines moduleRows();
  void build(const TextLines& lines = moduleRows());
  void build(const RowSource<std::string>& source);

  // The entry at position `index` (from 1), or nothing; a text or no index gives nothing.
  std::optional<std::string_view> getGirlNameByIndex(
      std::optional<NumberArg> index = std::nullopt) const {
    return entryAt(index);
  }
  std::optional<std::string_view> getGirlNameByIndex(TextArg index) const { return entryAt(index); }
};

extern CFGTABLES_API GirlNameConfTable GirlNameConf;

}  // namespace cfg
