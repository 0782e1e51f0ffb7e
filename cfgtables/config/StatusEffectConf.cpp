/*
 * Supplies four constant rows to the base table, keyed by their text code, for getInfo to find
 * once build() has run.
 */
#include "cfgtables/config/StatusEffectConf.hpp"

namespace cfg {

StatusEffectConfTable StatusEffectConf;

namespace {

using Row = StatusEffectConfRow;

// Codes fyfail and qsmiss share effect 111330, so an effect id does not lead back to one code.
constexpr Row kRows[] = {
    {.key = "fyfail", .effectid = 111330, .name = "封印失败"},
    {.key = "qsmiss", .effectid = 111330, .name = "驱散失败"},
    {.key = "reborn", .effectid = 314, .name = "重生"},
    {.key = "fanzhen", .effectid = 111308, .name = "反震特效"},
};

}  // namespace

RowSource<Row> StatusEffectConfTable::moduleRows() { return rowsInPlace(kRows); }

void StatusEffectConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::key); }

}  // namespace cfg
