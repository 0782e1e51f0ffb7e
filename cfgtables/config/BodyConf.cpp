#include "cfgtables/config/BodyConf.hpp"

#include <cstdint>

namespace cfg {

BodyConfTable BodyConf;

namespace {

using Row = BodyConfRow;

constexpr Row kRows[] = {
    {.body = 50, .heartY = 60, .headY = 60},
};

}  // namespace

RowSource<Row> BodyConfTable::moduleRows() { return rowsInPlace(kRows); }

void BodyConfTable::build(const RowSource<Row>& source) {
  std::int64_t place = 0;
  publishFrom(source, [&place](const Row&) { return ++place; });
}

}  // namespace cfg
