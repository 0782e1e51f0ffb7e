/*
 * Supplies one glow row for each quality 0 to 4 and publishes them so that getInfo can find a row
 * by its quality.
 */
#include "cfgtables/config/WeaponeffquaConf.hpp"

namespace cfg {

WeaponeffquaConfTable weaponEffQuaConf;

namespace {

using Row = WeaponeffquaConfRow;

// clang-format off
constexpr Row kRows[] = {
    {.index = 1, .qua = 0, .isopen = 0},
    {.index = 2, .qua = 1, .isopen = 0},
    {.index = 3, .qua = 2, .isopen = 1,
     .effcolor = list<160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160, 160,
                      160, 160, 160, 160, 160>},
    {.index = 4, .qua = 3, .isopen = 1,
     .effcolor = list<300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300,
                      300, 300, 300, 260, 260>},
    {.index = 5, .qua = 4, .isopen = 1,
     .effcolor = list<0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 330, 330>},
};
// clang-format on

}  // namespace

RowSource<Row> WeaponeffquaConfTable::moduleRows() { return rowsInPlace(kRows); }

// The key is qua, not index, which runs one ahead: getInfo(2) must give the row with index 3.
// Keyed by index, every lookup would land one quality too low.
void WeaponeffquaConfTable::build(const RowSource<Row>& source) { publishFrom(source, &Row::qua); }

}  // namespace cfg
