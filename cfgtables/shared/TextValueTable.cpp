/*
 * Fills the key-to-text map in one pass over a row source and answers lookups once the build is
 * marked complete.
 */
#include "cfgtables/shared/TextValueTable.hpp"

#include <utility>
#include <vector>

#include "cfgtables/core/Keys.hpp"

namespace cfg {

void TextValueTable::buildFrom(const RowSource<Row>& source) {
  beginBuild();
  // The views go before the rows whose storage they may point into.
  data_.clear();
  rows_.clear();
  RowStore<Row> rows;
  std::vector<Map::value_type> entries;
  entries.reserve(source.rows().size());
  rows.take(source, [&](const Row& row) { entries.emplace_back(row.key, row.text); });
  rows_ = std::move(rows);
  data_.assign(std::move(entries));
  markBuilt();
}

std::optional<std::string_view> TextValueTable::textOf(NumberArg key) const {
  requireBuilt();
  const auto at = wholeKey(key);
  if (!at) return std::nullopt;
  const auto it = data_.find(*at);
  if (it == data_.end()) return std::nullopt;
  return it->second;
}

}  // namespace cfg
