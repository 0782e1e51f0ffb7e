#pragma once
// The star-upgrade table's own rows and the plan of their index, written by the build
// (gen/StarUpgradeRowsGen.cpp runs the row groups' descriptors) as constant data.
#include <cstddef>
#include <span>

#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/StarUpgradeIndex.hpp"
#include "cfgtables/shared/StarUpgradeRow.hpp"

namespace cfg::starup {

// Row groups 7 to 16, in order.
StaticRows<StarUpgradeRow> moduleRows();
// Where each group's rows start in moduleRows(), groups 7 to 16, and the end.
std::span<const std::size_t> groupStarts();
// The index plan of moduleRows() (as StarUpgradePlanData would make it).
const StarUpgradePlan& modulePlan();
// The rows of the row groups `first` to `last`, appended in group order (groups 7 to 16, see
// gen/starup/EquipShengXingRows.hpp; std::out_of_range outside them): moduleRows() is
// rowGroups(7, 16), and a range of groups builds the table as far as those groups reach.
RowSource<StarUpgradeRow> rowGroups(int first = 7, int last = 16);

}  // namespace cfg::starup
