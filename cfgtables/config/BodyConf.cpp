#include "cfgtables/config/BodyConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

BodyConfTable BodyConf;

namespace {

using Row = BodyConfTable::Row;

constexpr Row kRows[] = {
    {.body = 50, .heartY = 60, .headY = 60},
};

}  // namespace

RowSource<Row> BodyConfTable::moduleRows() { return rowsInPlace(kRows); }

void BodyConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  std::int64_t key = 0;
  publishRows(source, rows_, data_, [&key](const Row&) { return ++key; });
  markBuilt();
}

const Row* BodyConfTable::getBodyConfById(NumberArg body) const {
  requireBuilt();
  return findRowByNumber(data_, body);
}

}  // namespace cfg
