/*
 * Supplies eight item-and-count rewards as constant data and publishes them as a list. A row
 * carries no position of its own, so array order decides it: item 10010 is position 1, item 5001
 * position 8.
 */
#include "cfgtables/config/RechargeConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

RechargeConfTable RechargeConf;

namespace {

using Row = RechargeConfTable::Row;

constexpr Row kRows[] = {
    {.itemId = 10010, .count = 1}, {.itemId = 4001, .count = 10}, {.itemId = 101, .count = 5},
    {.itemId = 103, .count = 5},   {.itemId = 8000, .count = 2},  {.itemId = 600, .count = 1},
    {.itemId = 601, .count = 1},   {.itemId = 5001, .count = 10},
};

}  // namespace

RowSource<Row> RechargeConfTable::moduleRows() { return rowsInPlace(kRows); }

void RechargeConfTable::build(const RowSource<Row>& source) { publishFrom(source); }

}  // namespace cfg
