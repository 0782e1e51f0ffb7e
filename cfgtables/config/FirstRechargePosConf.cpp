#include "cfgtables/config/FirstRechargePosConf.hpp"

namespace cfg {

FirstRechargePosConfTable FirstRechargePosConf;

namespace {

constexpr RewardSlotTable::Row kRows[] = {
    {443, 247}, {318, 164}, {400, 164}, {482, 164}, {564, 164},
};

}  // namespace

RowSource<RewardSlotTable::Row> FirstRechargePosConfTable::moduleRows() {
  return rowsInPlace(kRows);
}

}  // namespace cfg
