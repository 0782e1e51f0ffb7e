#include "cfgtables/config/ApkVersionConf.hpp"

#include <utility>

namespace cfg {

ApkVersionConfTable ApkVersionConf;

namespace {

using Row = ApkVersionConfTable::Row;

constexpr Row kRows[] = {
    {.index = 1, .version = "0.90.34.5", .desc = ""},
};

}  // namespace

RowSource<Row> ApkVersionConfTable::moduleRows() { return rowsInPlace(kRows); }

void ApkVersionConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  std::vector<Row> rows;
  source([&](Row row) { rows.push_back(std::move(row)); });
  data_ = std::move(rows);
  markBuilt();
}

const ApkVersionConfTable::Row* ApkVersionConfTable::getLatestVersionInfo() const {
  requireBuilt();
  return data_.empty() ? nullptr : &data_.back();
}

}  // namespace cfg
