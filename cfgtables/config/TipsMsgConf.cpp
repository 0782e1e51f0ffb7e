/*
 * Holds two message rows as constants and hands them to the base table, which publishes them under
 * their `id`.
 */
#include "cfgtables/config/TipsMsgConf.hpp"

namespace cfg {

TipsMsgConfTable TipsMsgConf;

namespace {

using Row = TipsMsgConfRow;

constexpr Row kRows[] = {
    {.id = 1, .msg = "信息"},
    {.id = 2, .msg = "测试"},
};

}  // namespace

RowSource<Row> TipsMsgConfTable::moduleRows() { return rowsInPlace(kRows); }

void TipsMsgConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::id); }

}  // namespace cfg
