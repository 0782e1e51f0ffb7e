#pragma once
// The mount equipment's expanded star-upgrade rows: one per star level of each of the module's
// range rows, in their order, as the library's build wrote them (gen/MountEquipExpansionGen.cpp
// runs the table's own expansion).
#include <span>

#include "cfgtables/config/MountEquipQiangHuaConf.hpp"

namespace cfg::mountequip {

std::span<const MountEquipQiangHuaConfTable::Row> moduleExpansion();

}  // namespace cfg::mountequip
