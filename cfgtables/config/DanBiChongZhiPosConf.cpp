#include "cfgtables/config/DanBiChongZhiPosConf.hpp"

namespace cfg {

DanBiChongZhiPosConfTable DanBiChongZhiPosConf;

namespace {

constexpr RewardSlotTable::Row kRows[] = {
    {335, 215}, {417, 215}, {499, 215}, {253, 131}, {335, 131}, {417, 131}, {499, 131}, {581, 131},
};

}  // namespace

RowSource<RewardSlotTable::Row> DanBiChongZhiPosConfTable::moduleRows() {
  return rowsInPlace(kRows);
}

}  // namespace cfg
