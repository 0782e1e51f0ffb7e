/*
 * Holds the slot positions as constant rows and hands them to the shared slot table, which does
 * the building.
 */
#include "cfgtables/config/DanBiChongZhiPosConf.hpp"

namespace cfg {

DanBiChongZhiPosConfTable DanBiChongZhiPosConf;

namespace {

// No slot number is written, so order counts: (253, 131), fourth here, is slot 4.
constexpr RewardSlotTable::Row kRows[] = {
    // The line of three.
    {.fx = 335, .fy = 215},
    {.fx = 417, .fy = 215},
    {.fx = 499, .fy = 215},
    // The line of five.
    {.fx = 253, .fy = 131},
    {.fx = 335, .fy = 131},
    {.fx = 417, .fy = 131},
    {.fx = 499, .fy = 131},
    {.fx = 581, .fy = 131},
};

}  // namespace

RowSource<RewardSlotTable::Row> DanBiChongZhiPosConfTable::moduleRows() {
  return rowsInPlace(kRows);
}

void DanBiChongZhiPosConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
