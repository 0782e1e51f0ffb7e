/*
 * Keeps five slot positions as constant rows and passes them, or a caller's rows, to the shared
 * build.
 */
#include "cfgtables/config/FirstRechargePosConf.hpp"

namespace cfg {

FirstRechargePosConfTable FirstRechargePosConf;

namespace {

// Rows carry no number; the first, 443 by 247, is slot 1.
constexpr RewardSlotTable::Row kRows[] = {
    {.fx = 443, .fy = 247}, {.fx = 318, .fy = 164}, {.fx = 400, .fy = 164},
    {.fx = 482, .fy = 164}, {.fx = 564, .fy = 164},
};

}  // namespace

RowSource<RewardSlotTable::Row> FirstRechargePosConfTable::moduleRows() {
  return rowsInPlace(kRows);
}

void FirstRechargePosConfTable::build(const RowSource<Row>& source) { buildFrom(source); }

}  // namespace cfg
