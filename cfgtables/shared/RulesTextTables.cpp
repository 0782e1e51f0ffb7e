#include "cfgtables/shared/RulesTextTables.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

void RulesTextListTable::buildFrom(const RowSource<std::string_view>& source) {
  beginBuild();
  publishList(source, data_);
  markBuilt();
}

std::optional<std::string_view> RulesTextListTable::getDataById(NumberArg id) const {
  requireBuilt();
  const std::string_view* text = findAt(data_, id);
  if (!text) return std::nullopt;
  return *text;
}

}  // namespace cfg
