/*
 * Supplies the world map's one row and publishes it as a list.
 */
#include "cfgtables/config/WorldMapConf.hpp"

#include "cfgtables/core/Lookup.hpp"
#include "cfgtables/core/Publish.hpp"

namespace cfg {

WorldMapConfTable WorldMapConf;

namespace {

using Row = WorldMapConfTable::Row;

constexpr Row kRows[] = {
    {.mapId = 1001, .posX = 100, .posY = 100},
};

}  // namespace

RowSource<Row> WorldMapConfTable::moduleRows() { return rowsInPlace(kRows); }

// Without a key, rows are found by place: position 1 gives map 1001, while 1001 finds nothing.
void WorldMapConfTable::build(const RowSource<Row>& source) { publishFrom(source); }

}  // namespace cfg
