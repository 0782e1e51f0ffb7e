#include "cfgtables/config/ApkVersionConf.hpp"

#include "cfgtables/core/Publish.hpp"

namespace cfg {

ApkVersionConfTable ApkVersionConf;

namespace {

using Row = ApkVersionConfRow;

constexpr Row kRows[] = {
    {.index = 1, .version = "0.90.34.5", .desc = ""},
};

}  // namespace

RowSource<Row> ApkVersionConfTable::moduleRows() { return rowsInPlace(kRows); }

void ApkVersionConfTable::build(const RowSource<Row>& source) { publishFrom(source); }

}  // namespace cfg
