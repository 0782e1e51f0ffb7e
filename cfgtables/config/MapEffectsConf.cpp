#include "cfgtables/config/MapEffectsConf.hpp"

namespace cfg {

MapEffectsConfTable MapEffectsConf;

namespace {

using Row = MapEffectsConfTable::Row;

// The capital's effects: its great effect, the fountain and two windmills, and the banners and
// torches along its streets (10035 at four places). No effect is full-screen.
constexpr Row kRows[] = {
    {.id = 1001, .x = 118, .y = 62, .type = 1, .name = "66"},
    {.id = 1001, .x = 96, .y = 44, .type = 3, .name = "fx"},
    {.id = 1001, .x = 38, .y = 78, .type = 3, .name = "fengche2"},
    {.id = 1001, .x = 50, .y = 90, .type = 3, .name = "fengche"},
    {.id = 1001, .x = 142, .y = 30, .type = 2, .name = "10031"},
    {.id = 1001, .x = 150, .y = 34, .type = 2, .name = "10032"},
    {.id = 1001, .x = 74, .y = 56, .type = 2, .name = "10033"},
    {.id = 1001, .x = 80, .y = 60, .type = 2, .name = "10034"},
    {.id = 1001, .x = 160, .y = 72, .type = 2, .name = "10035"},
    {.id = 1001, .x = 166, .y = 76, .type = 2, .name = "10035"},
    {.id = 1001, .x = 172, .y = 80, .type = 2, .name = "10035"},
    {.id = 1001, .x = 178, .y = 84, .type = 2, .name = "10035"},
    {.id = 1001, .x = 128, .y = 96, .type = 2, .name = "10036"},
};

}  // namespace

RowSource<Row> MapEffectsConfTable::moduleRows() { return rowsInPlace(kRows); }

void MapEffectsConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
