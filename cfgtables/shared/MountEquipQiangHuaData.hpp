#pragma once
// The mount equipment table's own range rows, and the rows of their expansion as the build
// writes them (gen/MountEquipExpansionGen.cpp runs expandStarUpgradeRanges over the range rows)
// as constant data.
#include <span>

#include "cfgtables/shared/StarUpgradeRanges.hpp"

namespace cfg::mountequip {

// The 16 range rows: ids 210000 to 210003 in turn, each with the qualities 1 to 4, every one
// covering the star levels 1 to 99 (MountEquipRanges.cpp). An array, so that the table points
// at it as at rows of its own (rowsInPlace).
extern const StarUpgradeRangeRow kModuleRows[16];
// expandStarUpgradeRanges(kModuleRows), as the build wrote it.
std::span<const MountEquipQiangHuaConfRow> writtenExpansion();

}  // namespace cfg::mountequip
