/*
 * Keeps message texts by id: build replaces the whole map, and getMsgById looks up one text once
 * the table is built.
 */
#include "config/TipsMsgConf.hpp"

#include <utility>

#include "core/Keys.hpp"

namespace cfg {

TipsMsgConfTable TipsMsgConf;

namespace {

const TipsMsgConfTable::Row kRows[] = {
    {.id = 1, .msg = "信息"},
    {.id = 2, .msg = "测试"},
};

}  // namespace

RowSource<TipsMsgConfTable::Row> TipsMsgConfTable::moduleRows() { return rowsFrom<Row>(kRows); }

void TipsMsgConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  std::map<std::int64_t, std::string> rows;
  // When an id repeats, the last row's text wins.
  source([&](Row row) { rows.insert_or_assign(row.id, std::move(row.msg)); });
  data_ = std::move(rows);
  markBuilt();
}

std::optional<std::string_view> TipsMsgConfTable::getMsgById(double Id) const {
  requireBuilt();
  const auto key = wholeKey(Id);
  if (!key) return std::nullopt;
  const auto at = data_.find(*key);
  if (at == data_.end()) return std::nullopt;
  // The view points into data_, so a later build leaves it dangling.
  return at->second;
}

}  // namespace cfg
