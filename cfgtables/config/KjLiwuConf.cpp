/*
 * Supplies three literal gift rows and files them under itemid; getInfo(202), for one, gives the
 * row with count 100, sex 2 and value 99.
 */
#include "cfgtables/config/KjLiwuConf.hpp"

namespace cfg {

KjLiwuConfTable KjLiwuConf;

namespace {

using Row = KjLiwuConfTable::Row;

constexpr Row kRows[] = {
    {.itemid = 201, .count = 1, .sex = 0, .value = 1},
    {.itemid = 202, .count = 100, .sex = 2, .value = 99},
    {.itemid = 203, .count = 100, .sex = 1, .value = 99},
};

}  // namespace

RowSource<Row> KjLiwuConfTable::moduleRows() { return rowsInPlace(kRows); }

void KjLiwuConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::itemid); }

}  // namespace cfg
