/*
 * Supplies the single world boss row, which getData then finds by its id, 1.
 */
#include "cfgtables/config/WorldBossConf.hpp"

namespace cfg {

WorldBossConfTable WorldBossConf;

namespace {

using Row = WorldBossRow;

constexpr Row kRows[] = {
    {.id = 1,
     .name = "魔神蚩尤",
     .body = 1117,
     .scale = 100,
     .bossSkill = list<300166, 300164, 300165, 300228, 300327, 1002>,
     .roleSkill = list<300340, 300341>},
};

}  // namespace

RowSource<Row> WorldBossConfTable::moduleRows() { return rowsInPlace(kRows); }

// No key is passed here, unlike with publishFrom in the keyed tables; BossTable takes care of it.
void WorldBossConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
