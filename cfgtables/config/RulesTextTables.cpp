/*
 * Builds two kinds of rules-text table, one looked up by text key and one by list position; each
 * lookup checks that the build completed before it reads data_.
 */
#include "cfgtables/config/RulesTextTables.hpp"

#include <utility>

#include "cfgtables/core/ListPositions.hpp"
#include "cfgtables/core/Lookup.hpp"

namespace cfg {

void RulesPageTable::buildFrom(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return r.key; });
  markBuilt();
}

std::optional<std::string_view> RulesPageTable::getDescByKey(TextArg key) const {
  requireBuilt();
  const Row* row = findRow(data_, key);
  if (!row) return std::nullopt;
  return row->desc;
}

void RulesTextListTable::buildFrom(const RowSource<std::string_view>& source) {
  beginBuild();
  data_.clear();
  std::vector<std::string_view> texts;
  // The views gather in a local vector, so a source that throws leaves data_ empty, not half
  // filled. Only views are kept: the characters must outlive the table.
  source([&](std::string_view text) { texts.push_back(text); });
  data_ = std::move(texts);
  markBuilt();
}

std::optional<std::string_view> RulesTextListTable::getDataById(NumberArg id) const {
  requireBuilt();
  const auto index = listIndex(id, data_.size());
  if (!index) return std::nullopt;
  return data_[*index];
}

}  // namespace cfg
