#include "cfgtables/config/TipsMsgConf.hpp"

#include <utility>

#include "cfgtables/core/Keys.hpp"
#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

TipsMsgConfTable TipsMsgConf;

namespace {

using Row = TipsMsgConfTable::Row;

constexpr Row kRows[] = {
    {.id = 1, .msg = "信息"},
    {.id = 2, .msg = "测试"},
};

}  // namespace

RowSource<Row> TipsMsgConfTable::moduleRows() { return rowsInPlace(kRows); }

void TipsMsgConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return r.id; });
  markBuilt();
}

std::optional<std::string_view> TipsMsgConfTable::getMsgById(NumberArg Id) const {
  requireBuilt();
  const auto key = wholeKey(Id);
  if (!key) return std::nullopt;
  const Row* row = findRow(data_, *key);
  if (!row) return std::nullopt;
  return row->msg;
}

}  // namespace cfg
