#pragma once
// The mount equipment table's own range rows, and the rows of their expansion as the build
// writes them (gen/MountEquipExpansionGen.cpp runs expandStarUpgradeRanges over the range rows)
// as constant data.
#include <span>

#include "cfgtables/core/RowSource.hpp"
#include "cfgtables/shared/StarUpgradeRanges.hpp"

namespace cfg::mountequip {

// The 16 range rows: ids 210000 to 210003 in turn, each with the qualities 1 to 4, every one
// covering the star levels 1 to 99 (MountEquipRanges.cpp).
StaticRows<StarUpgradeRangeRow> moduleRows();
// expandStarUpgradeRanges(moduleRows()), as the build wrote it.
std::span<const MountEquipQiangHuaConfRow> writtenExpansion();

}  // namespace cfg::mountequip
