#include "cfgtables/config/KjLiwuConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

KjLiwuConfTable KjLiwuConf;

namespace {

using Row = KjLiwuConfTable::Row;

// Fields: itemid, count, sex, value.
constexpr Row kRows[] = {
    {201, 1, 0, 1},
    {202, 100, 2, 99},
    {203, 100, 1, 99},
};

}  // namespace

RowSource<Row> KjLiwuConfTable::moduleRows() { return rowsInPlace(kRows); }

void KjLiwuConfTable::build(const RowSource<Row>& source) {
  beginBuild();
  publishRows(source, rows_, data_, [](const Row& r) { return std::int64_t{r.itemid}; });
  markBuilt();
}

const Row* KjLiwuConfTable::getInfo(NumberArg itemid) const {
  requireBuilt();
  return findRowByNumber(data_, itemid);
}

const KjLiwuConfTable::Map& KjLiwuConfTable::getData() const {
  requireBuilt();
  return data_;
}

}  // namespace cfg
