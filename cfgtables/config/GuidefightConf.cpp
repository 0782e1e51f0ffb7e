/*
 * Publishes the guided fight of one task under its taskid.
 */
#include "cfgtables/config/GuidefightConf.hpp"

namespace cfg {

GuidefightConfTable GuideFightConf;

namespace {

using Row = GuidefightConfRow;

// The designators must follow the order in which the struct declares its fields; a field left out
// takes its zero or empty default.
constexpr Row kRows[] = {
    {.taskid = 16010,
     .mecmd = 4,
     .meround = list<1>,
     .meid = list<1001, 2201, 3001, 4002, 5201, 6001, 70001, 8001>,
     .metarget = 1,
     .petcmd = 4,
     .petround = list<1>,
     .petid = list<80400>,
     .pettarget = 1},
};

}  // namespace

RowSource<Row> GuidefightConfTable::moduleRows() { return rowsInPlace(kRows); }

void GuidefightConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::taskid); }

}  // namespace cfg
